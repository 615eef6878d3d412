#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace wordlist {

struct SaveBytes
{
    bool ok = false;
    QByteArray bytes;  // what the save writes; empty when refused
    QString refusal;   // why it is not saved: a Japanese message naming the line
    int line = 0;      // the refused line of the edited text, counted from 1
};

// A word list as the editor edits it, without any widget. It decodes the
// loaded bytes for the edit box and, on a save, gives back the loaded bytes
// of every line whose text the teacher did not change: code page 932 has
// several byte forms for some characters (ED 40 and FA 5C are both 纊), and
// a damaged list holds bytes that decode to nothing, so only the loaded
// bytes make an unchanged load-and-save give back the same file. Changed
// lines are encoded in the loaded encoding. Every line is saved with CR LF.
class EditableWordList
{
public:
    // A new list: nothing loaded, saved as Shift_JIS.
    EditableWordList() = default;
    // The bytes of a loaded list (the file, or the text a load or
    // re-ordering gives, which holds the same lines).
    explicit EditableWordList(const QByteArray &loaded);

    platform::TextEncoding encoding() const { return m_encoding; }
    // The text for the edit box: every line followed by "\n".
    const QString &text() const { return m_text; }
    int lineCount() const { return int(m_textStarts.size()) - 1; }
    // The lines (counted from 1) holding bytes that do not decode; they are
    // shown with platform::kUndecodable in their places.
    const QList<int> &undecodableLines() const { return m_undecodable; }
    // What the editor says after loading such a list; empty when every byte decoded.
    QString undecodableNote() const;

    // The bytes a save of the edited text writes, or a refusal: a changed line
    // that still holds an undecodable place, or a character the encoding
    // cannot hold. Line ends may be "\n", "\r\n" or "\r"; each becomes CR LF,
    // and a final CR LF is added only when the text does not end in one.
    SaveBytes bytesToSave(const QString &editedText) const;

private:
    // For each edited line, the loaded line it is an unchanged copy of, or -1.
    QList<int> matchLoadedLines(const QString &editedKeys, const std::vector<int> &editedStarts) const;
    QStringView keyOf(int line) const;
    QByteArrayView bytesOf(int line) const;

    platform::TextEncoding m_encoding = platform::TextEncoding::ShiftJis;
    QString m_text;
    QList<int> m_undecodable;
    // The loaded lines, in file order, kept whole rather than line by line:
    // a list of a million short lines costs eight bytes a line. A line's key
    // is its text as the edit box gives it back; keys stand where the text
    // does, so both share the line starts.
    QString m_keys;
    std::vector<int> m_textStarts;  // a line's start in m_text and m_keys, and one after the last
    QByteArray m_bytes;
    std::vector<int> m_byteStarts;  // a line's start in m_bytes, and one after the last
};

}  // namespace wordlist
