#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist {

// The number of lines of a word list as every reader counts them (CR LF,
// LF or CR ends a line; the end of the data ends the last one).
int countLines(const QByteArray &data);

// The note shown where the teacher looks when a list does not have its 23
// lines, such as "23行ではありません（20行）"; empty for a list of 23 lines.
QString lineCountNote(int lines);

}  // namespace wordlist
