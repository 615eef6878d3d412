/*
 * Holds an edit box's text with a sorted vector of line-start offsets and a linear undo history.
 * replace makes line ends "\n", records a Step or extends the last one through joins, then has
 * apply change the text and line starts in one pass. undo and redo call apply with a step's
 * removed and added texts swapped. m_done splits the history into applied and redoable steps,
 * m_clean records the step count of the saved text, and m_joinable lets successive typing merge
 * until something closes the step.
 */
#include "wordlist/text_buffer.h"

#include <algorithm>
#include <limits>

namespace wordlist {

QString withNewlines(QString text)
{
    const auto isEnd = [](QChar c) {
        return c == QLatin1Char('\r') || c == QChar(QChar::ParagraphSeparator) || c == QChar(QChar::LineSeparator);
    };
    // Text with no line end to convert is returned as it came, with no rewrite.
    if (std::none_of(text.cbegin(), text.cend(), isEnd))
        return text;
    // "\r\n" is joined first; otherwise its "\r" would become a second line end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : text)
        if (isEnd(c))
            c = QLatin1Char('\n');
    return text;
}

TextBuffer::TextBuffer() : m_starts{0} {}

void TextBuffer::setText(const QString &text)
{
    m_text = withNewlines(text);
    m_starts.clear();
    m_starts.reserve(size_t(m_text.count(QLatin1Char('\n'))) + 1);
    m_starts.push_back(0);
    const QChar *data = m_text.constData();
    for (qsizetype i = 0, n = m_text.size(); i < n; ++i)
        if (data[i] == QLatin1Char('\n'))
            m_starts.push_back(int(i + 1));
    m_steps.clear();
    // shrink_to_fit also frees the old history's memory, not only its elements.
    m_steps.shrink_to_fit();
    m_done = 0;
    m_clean = 0;
    m_joinable = false;
}

qsizetype TextBuffer::lineLength(int line) const
{
    const size_t next = size_t(line) + 1;
    const qsizetype end = next < m_starts.size() ? m_starts[next] - 1 : m_text.size();
    return end - m_starts[size_t(line)];
}

int TextBuffer::lineAt(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), position);
    return int(after - m_starts.cbegin()) - 1;
}

// The text and the line starts after it change once; the line starts in the
// replaced part go, those of the new line ends come in.
void TextBuffer::apply(qsizetype position, qsizetype length, const QString &text)
{
    const int first = lineAt(position);
    const int last = lineAt(position + length);
    m_text.replace(position, length, text);
    const qsizetype shift = text.size() - length;
    // Starts of lines first + 1 to last follow a "\n" inside the replaced range, so they are the
    // ones replaced by the starts after the new text's "\n"s.
    auto begin = m_starts.begin() + first + 1;
    auto end = m_starts.begin() + last + 1;
    std::vector<int> added;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\n'))
            added.push_back(int(position + i + 1));
    // Slots that still exist are overwritten in place; the rest are then erased or inserted.
    // Replacing "\nb\n" at 1 in "a\nb\nc" (starts {0, 2, 4}) by "X" overwrites none, erases both,
    // and leaves {0} for "aXc".
    const ptrdiff_t kept = std::min<ptrdiff_t>(end - begin, ptrdiff_t(added.size()));
    std::copy(added.cbegin(), added.cbegin() + kept, begin);
    auto rest = begin + kept;
    if (rest < end)
        rest = m_starts.erase(rest, end);
    else
        rest = m_starts.insert(rest, added.cbegin() + kept, added.cend()) + (ptrdiff_t(added.size()) - kept);
    if (shift != 0)
        for (auto it = rest; it != m_starts.end(); ++it)
            *it += int(shift);
}

bool TextBuffer::joins(const Step &last, qsizetype position, qsizetype length, const QString &text,
                       EditKind kind) const
{
    // A step that ends exactly at the saved text is never extended, so that an undo can land on
    // the saved state again.
    if (!m_joinable || kind == EditKind::Other || last.kind != kind || m_clean == m_done)
        return false;
    if (text.contains(QLatin1Char('\n')) || last.added.endsWith(QLatin1Char('\n')))
        return false;  // a new line starts a new step, as in a word processor
    switch (kind) {
    case EditKind::Typing:
        // Typing joins only a pure insertion right after what the last step added.
        return length == 0 && last.position + last.added.size() == position;
    case EditKind::Backspace:
        // Backspace joins a deletion that ends where the last one began, so the step grows to the
        // left.
        return text.isEmpty() && last.added.isEmpty() && position + length == last.position;
    case EditKind::Delete:
        // Delete joins a deletion at the same place, which removes the characters that moved up
        // into it.
        return text.isEmpty() && last.added.isEmpty() && position == last.position;
    case EditKind::Other:
        break;
    }
    return false;
}

void TextBuffer::replace(qsizetype position, qsizetype length, const QString &text, EditKind kind)
{
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    length = std::clamp<qsizetype>(length, 0, m_text.size() - position);
    const QString added = withNewlines(text);
    // An edit that changes nothing leaves the history and m_joinable as they were.
    if (length == 0 && added.isEmpty())
        return;
    QString removed = m_text.mid(position, length);
    // A new edit drops the steps that could have been redone.
    m_steps.erase(m_steps.begin() + ptrdiff_t(m_done), m_steps.end());
    if (m_clean > m_done)
        m_clean = std::numeric_limits<size_t>::max();  // the saved text can no longer be reached
    if (m_done > 0 && joins(m_steps.back(), position, length, added, kind)) {
        Step &last = m_steps.back();
        if (kind == EditKind::Typing)
            last.added += added;
        else if (kind == EditKind::Backspace) {
            last.position = position;
            // The step moves left and keeps the whole run in text order: two backspaces after
            // typing "ab" record "b" at 1, then "ab" at 0.
            last.removed.prepend(removed);
        } else {
            last.removed += removed;
        }
    } else {
        m_steps.push_back({position, std::move(removed), added, kind});
        ++m_done;
    }
    // The step is recorded first, because `removed` was read from the text before this change.
    apply(position, length, added);
    m_joinable = kind != EditKind::Other;
}

TextBuffer::Change TextBuffer::undo()
{
    if (!canUndo())
        return {};
    const Step &step = m_steps[--m_done];
    // The text the step added is replaced by what it removed; the returned length is that of the
    // restored text, for the caller's caret.
    apply(step.position, step.added.size(), step.removed);
    m_joinable = false;
    return {step.position, step.removed.size()};
}

TextBuffer::Change TextBuffer::redo()
{
    if (!canRedo())
        return {};
    const Step &step = m_steps[m_done++];
    apply(step.position, step.removed.size(), step.added);
    m_joinable = false;
    return {step.position, step.added.size()};
}

void TextBuffer::setModified(bool modified)
{
    // SIZE_MAX is never reached by m_done, so the text counts as modified until the next save or
    // setText.
    m_clean = modified ? std::numeric_limits<size_t>::max() : m_done;
    m_joinable = false;
}

}  // namespace wordlist
