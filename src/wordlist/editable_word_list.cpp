#include "wordlist/editable_word_list.h"

#include "platform/sentence_list.h"
#include "wordlist/line_count.h"
#include "wordlist/line_reader.h"

#include <QCoreApplication>
#include <vector>

namespace wordlist {

using platform::TextEncoding;

namespace {
// A text box gives a no-break space back as a plain space; a line that only
// went through the box is still the loaded line.
QString lineKeys(QString text)
{
    if (text.contains(QChar(QChar::Nbsp)))
        text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return text;
}

QStringView lineIn(const QString &text, const std::vector<int> &starts, qsizetype line)
{
    const int start = starts[size_t(line)];
    return QStringView(text).mid(start, starts[size_t(line) + 1] - 1 - start);
}

QString lineList(const QList<int> &lines)
{
    constexpr int shown = 5;
    QStringList numbers;
    for (int i = 0; i < lines.size() && i < shown; ++i)
        numbers.append(QString::number(lines.at(i)));
    // A list cut short ends in "and others", so its numbers take no "and"
    // of their own.
    const QString numbersText = lines.size() > shown
                                    ? numbers.join(QCoreApplication::translate("WordList", "、"))
                                    : platform::listInSentence(numbers);
    QString text = QCoreApplication::translate("WordList", "%1行目", nullptr, int(lines.size())).arg(numbersText);
    if (lines.size() > shown)
        text += QCoreApplication::translate("WordList", "ほか（全%1行）").arg(lines.size());
    return text;
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::ShiftJis ? QStringLiteral("Shift_JIS") : QStringLiteral("UTF-8");
}
}  // namespace

EditableWordList::EditableWordList(const QByteArray &loaded)
    : m_encoding(platform::detectEncoding(loaded))
{
    // The mark belongs to the file, not to line 1: a save puts it first again.
    const bool mark = m_encoding == TextEncoding::Utf8WithMark;
    LineReader reader(loaded);
    platform::LineDecoder decoder(m_encoding);
    // Room for every line at once: a list of a million empty lines would
    // otherwise pass through copies of its tables as they grow.
    const int lines = countLines(loaded);
    m_textStarts.reserve(size_t(lines) + 1);
    m_byteStarts.reserve(size_t(lines) + 1);
    m_text.reserve(loaded.size() + lines);
    m_bytes.reserve(loaded.size());
    QByteArray bytes;
    while (reader.next(&bytes)) {
        if (mark && reader.linesRead() == 1)
            bytes.remove(0, platform::kUtf8Mark.size());
        const platform::DecodeResult line = decoder.decode(bytes);
        if (!line.complete)
            m_undecodable.append(reader.linesRead());
        m_textStarts.push_back(int(m_text.size()));
        m_byteStarts.push_back(int(m_bytes.size()));
        m_text.append(line.text).append(QLatin1Char('\n'));
        m_bytes.append(bytes);
    }
    m_textStarts.push_back(int(m_text.size()));
    m_byteStarts.push_back(int(m_bytes.size()));
    m_keys = lineKeys(m_text);
}

QStringView EditableWordList::keyOf(int line) const
{
    return lineIn(m_keys, m_textStarts, line);
}

QByteArrayView EditableWordList::bytesOf(int line) const
{
    const int start = m_byteStarts[size_t(line)];
    return QByteArrayView(m_bytes.constData() + start, m_byteStarts[size_t(line) + 1] - start);
}

QString EditableWordList::undecodableNote() const
{
    if (m_undecodable.isEmpty())
        return {};
    return QCoreApplication::translate("WordList", "%1に、文字として読み込めないバイトがあります（「%2」の所）。\n"
                          "「%2」を消すか書き換えるまで、保存はできません。")
        .arg(lineList(m_undecodable), QChar(platform::kUndecodable));
}

// The lines the teacher kept are found as a diff finds them: the longest
// common run of lines, in order, between the loaded and the edited text. So
// of two loaded lines with the same text but different bytes (ED 40 and
// FA 5C, or two different damaged bytes), the one that was not changed keeps
// its own bytes. A kept line that moved, or was copied, takes the bytes of a
// loaded line with its text.
QList<int> EditableWordList::matchLoadedLines(const QString &editedText, const std::vector<int> &editedStarts) const
{
    const qsizetype n = lineCount();
    const qsizetype m = qsizetype(editedStarts.size()) - 1;
    const auto edited = [&](qsizetype j) { return lineIn(editedText, editedStarts, j); };
    QList<int> match(m, -1);
    std::vector<bool> used(size_t(n), false);
    auto pair = [&](qsizetype edited, qsizetype loaded) {
        match[edited] = int(loaded);
        used[size_t(loaded)] = true;
    };

    // Most edits change a few lines in one place: the lines before and after stay.
    qsizetype head = 0;
    while (head < n && head < m && keyOf(int(head)) == edited(head)) {
        pair(head, head);
        ++head;
    }
    qsizetype tail = 0;
    while (tail < n - head && tail < m - head && keyOf(int(n - 1 - tail)) == edited(m - 1 - tail)) {
        pair(m - 1 - tail, n - 1 - tail);
        ++tail;
    }

    // Lines rewritten in place leave as many lines between as there were: a
    // kept line is the one at its own place (of two look-alikes, the longest
    // common subsequence could pair either). Otherwise the rest by the
    // longest common subsequence, while its table stays small.
    const qsizetype rows = n - head - tail;
    const qsizetype cols = m - head - tail;
    constexpr qsizetype kMaxCells = 4 * 1000 * 1000;
    if (rows > 0 && rows == cols) {
        for (qsizetype k = head; k < head + rows; ++k)
            if (keyOf(int(k)) == edited(k))
                pair(k, k);
    } else if (rows > 0 && cols > 0 && rows * cols <= kMaxCells && qMin(rows, cols) < 65535) {
        std::vector<quint16> length(size_t((rows + 1) * (cols + 1)), 0);
        auto at = [&](qsizetype i, qsizetype j) -> quint16 & { return length[size_t(i * (cols + 1) + j)]; };
        for (qsizetype i = rows - 1; i >= 0; --i)
            for (qsizetype j = cols - 1; j >= 0; --j)
                at(i, j) = keyOf(int(head + i)) == edited(head + j) ? quint16(at(i + 1, j + 1) + 1)
                                                                              : qMax(at(i + 1, j), at(i, j + 1));
        for (qsizetype i = 0, j = 0; i < rows && j < cols;) {
            if (keyOf(int(head + i)) == edited(head + j)) {
                pair(head + j, head + i);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }

    // Moved or copied lines: a loaded line of that text not kept in place, in
    // file order, or else the last loaded line of that text.
    QHash<QStringView, QList<int>> byKey;
    for (qsizetype j = 0; j < m; ++j)
        if (match.at(j) < 0)
            byKey.insert(edited(j), {});
    if (byKey.isEmpty())
        return match;
    for (qsizetype i = 0; i < n; ++i) {
        const auto wanted = byKey.find(keyOf(int(i)));
        if (wanted != byKey.end())
            wanted->append(int(i));
    }
    for (qsizetype j = 0; j < m; ++j) {
        if (match.at(j) >= 0)
            continue;
        const auto found = byKey.constFind(edited(j));
        if (found->isEmpty())
            continue;
        int chosen = found->last();
        for (int i : *found) {
            if (!used[size_t(i)]) {
                chosen = i;
                break;
            }
        }
        pair(j, chosen);
    }
    return match;
}

SaveBytes EditableWordList::bytesToSave(const QString &editedText) const
{
    SaveBytes result;
    QString text = editedText;
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // Where each edited line starts, and one past the last line's end; the
    // final line end ends the last line and starts none.
    std::vector<int> starts;
    starts.reserve(size_t(text.count(QLatin1Char('\n'))) + 2);
    starts.push_back(0);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\n'))
            starts.push_back(int(i + 1));
    if (!text.endsWith(QLatin1Char('\n')))
        starts.push_back(int(text.size() + 1));
    const qsizetype lines = qsizetype(starts.size()) - 1;
    const QString keys = lineKeys(text);
    const QList<int> loaded = matchLoadedLines(keys, starts);

    const TextEncoding lineEncoding =
        m_encoding == TextEncoding::Utf8WithMark ? TextEncoding::Utf8 : m_encoding;
    QByteArray out;
    out.reserve(m_bytes.size() + 2 * lines);
    if (m_encoding == TextEncoding::Utf8WithMark)
        out.append(platform::kUtf8Mark);
    for (int i = 0; i < lines; ++i) {
        // A damaged place is refused even on a line the teacher did not
        // touch: what those bytes meant cannot be shown, so it is not saved
        // as if the teacher had checked it.
        const QStringView line = lineIn(text, starts, i);
        if (!m_undecodable.isEmpty() && line.contains(QChar(platform::kUndecodable))) {
            result.line = i + 1;
            result.refusal = QCoreApplication::translate("WordList", "%1行目に、読み込めなかったバイト（「%2」の所）が残っています。\n"
                                            "「%2」を消すか書き換えてから保存してください。ファイルは保存していません。")
                                 .arg(result.line)
                                 .arg(QChar(platform::kUndecodable));
            return result;
        }
        if (loaded.at(i) >= 0) {
            const QByteArrayView bytes = bytesOf(loaded.at(i));
            out.append(bytes.data(), bytes.size()).append(kCrLf);
            continue;
        }
        const platform::EncodeResult encoded = platform::encodeText(line.toString(), lineEncoding);
        if (!encoded.ok) {
            result.line = i + 1;
            result.refusal = QCoreApplication::translate("WordList", "%1行目の「%2」は %3 で保存できない文字です。\n"
                                            "この文字を消すか書き換えてから保存してください。ファイルは保存していません。")
                                 .arg(result.line)
                                 .arg(encoded.badCharacter, encodingName(m_encoding));
            return result;
        }
        out.append(encoded.bytes).append(kCrLf);
    }
    result.bytes = std::move(out);
    result.ok = true;
    return result;
}

}  // namespace wordlist
