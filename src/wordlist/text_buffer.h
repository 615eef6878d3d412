#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace wordlist {

// The text of an edit box as one string and the places where its lines
// start, with the box's undo history; no widget. A list of a million empty
// lines costs two bytes a character and four a line, and an edit moves the
// text after it once, so that a box that draws only the lines in view
// stays quick on the largest list.
class TextBuffer
{
public:
    // What kind of edit a step is: typing and deleting one character at a
    // time join the step before, as the teacher expects one undo to take back
    // a typed word, not a letter.
    enum class EditKind { Other, Typing, Backspace, Delete };

    // Where an undo or redo left the text: the changed place and the length
    // of what now stands there.
    struct Change
    {
        qsizetype position = 0;
        qsizetype length = 0;
    };

    TextBuffer();

    // The whole text, with every line end as "\n": "\r\n", "\r" and the
    // paragraph and line separators become "\n". Forgets the undo history
    // and counts as unmodified.
    void setText(const QString &text);
    const QString &text() const { return m_text; }
    qsizetype length() const { return m_text.size(); }

    // Lines counted from 0; the text after the last line end is a line too,
    // so an empty text has one line and "a\n" two.
    int lineCount() const { return int(m_starts.size()); }
    qsizetype lineStart(int line) const { return m_starts[size_t(line)]; }
    qsizetype lineLength(int line) const;  // without its line end
    QStringView lineText(int line) const { return QStringView(m_text).mid(lineStart(line), lineLength(line)); }
    int lineAt(qsizetype position) const;  // the line holding the position (a line end belongs to its line)

    // Replaces `length` characters at `position` by `text` (line ends made
    // "\n"); positions are clamped to the text. One undo step, joined with the
    // step before when both are typing, or deleting in the same direction.
    void replace(qsizetype position, qsizetype length, const QString &text, EditKind kind = EditKind::Other);
    // The next edit starts a step of its own (after the caret moved away).
    void closeStep() { m_joinable = false; }

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    Change undo();
    Change redo();

    // Whether the text differs from what was set or last marked saved; an
    // undo back to that state makes it unmodified again.
    bool isModified() const { return m_clean != m_done; }
    void setModified(bool modified);

private:
    struct Step
    {
        qsizetype position;
        QString removed;
        QString added;
        EditKind kind;
    };

    void apply(qsizetype position, qsizetype length, const QString &text);
    bool joins(const Step &last, qsizetype position, qsizetype length, const QString &text, EditKind kind) const;

    QString m_text;
    std::vector<int> m_starts;  // where each line starts; m_starts[0] is 0
    std::vector<Step> m_steps;
    size_t m_done = 0;                 // steps applied; those after it can be redone
    size_t m_clean = 0;                // the step count of the unmodified text; SIZE_MAX when gone
    bool m_joinable = false;
};

// "\r\n", "\r", U+2028 and U+2029 made "\n", as a box keeps its line ends.
QString withNewlines(QString text);

}  // namespace wordlist
