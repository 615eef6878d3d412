/*
 * Counts lines by running a LineReader to its end, and words the note for a list whose count is
 * not kWordListLines.
 */
#include "wordlist/line_count.h"
#include <QCoreApplication>

#include "wordlist/line_reader.h"
#include "wordlist/reordering.h"

namespace wordlist {

int countLines(const QByteArray &data)
{
    LineReader reader(data);
    QByteArray line;
    while (reader.next(&line)) {
    }
    return reader.linesRead();
}

QString lineCountNote(int lines)
{
    if (lines == kWordListLines)
        return {};
    // The count also picks the translation's plural form.
    return QCoreApplication::translate("WordList", "%1行ではありません（%2行）", nullptr, lines).arg(kWordListLines).arg(lines);
}

}  // namespace wordlist
