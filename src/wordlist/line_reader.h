#pragma once

#include <QByteArray>
#include <QList>

namespace wordlist {

// Reads the lines of a word list as bytes. CR LF, a lone LF and a lone CR
// all end a line; the end of the data ends the last line, so "a\r\n" and
// "a" both hold one line. Bytes are never decoded or changed.
class LineReader
{
public:
    explicit LineReader(QByteArray data = {});

    // Stores the next line in *line and returns true, or returns false when
    // the end has been reached (reading past the end is the caller's failure).
    bool next(QByteArray *line);
    bool atEnd() const { return m_pos >= m_data.size(); }
    int linesRead() const { return m_linesRead; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_linesRead = 0;
};

QList<QByteArray> splitLines(const QByteArray &data);

// The text a load builds: every line followed by CR LF. Data that already
// has that shape comes back as it is, without a copy.
QByteArray withCrLfLineEnds(const QByteArray &data);

inline const QByteArray kCrLf = QByteArrayLiteral("\r\n");

}  // namespace wordlist
