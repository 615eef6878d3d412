/*
 * Splits byte data into lines at CR LF, LF or a lone CR, and rewrites data so every line ends in
 * CR LF. LineReader holds the data, a read position and a count of lines read. splitLines and
 * withCrLfLineEnds both drive a reader to its end. withCrLfLineEnds first checks whether the data
 * already has the CR LF shape, so that it can return the data unchanged.
 */
#include "wordlist/line_reader.h"

#include <cstring>

namespace wordlist {

LineReader::LineReader(QByteArray data) : m_data(std::move(data)) {}

bool LineReader::next(QByteArray *line)
{
    if (atEnd())
        return false;
    const char *begin = m_data.constData() + m_pos;
    const qsizetype left = m_data.size() - m_pos;
    qsizetype len = 0;
    while (len < left && begin[len] != '\r' && begin[len] != '\n')
        ++len;
    *line = QByteArray(begin, len);
    m_pos += len;
    // At the end of the data no line end follows, so "a" and "a\r\n" each give one line, and a
    // final line end starts no empty line.
    if (m_pos < m_data.size()) {
        const char end = m_data.at(m_pos);
        ++m_pos;
        // CR followed by LF is one line end, but "\r\r" ends two lines, the second of them empty.
        if (end == '\r' && m_pos < m_data.size() && m_data.at(m_pos) == '\n')
            ++m_pos;
    }
    ++m_linesRead;
    return true;
}

QList<QByteArray> splitLines(const QByteArray &data)
{
    QList<QByteArray> lines;
    LineReader reader(data);
    QByteArray line;
    while (reader.next(&line))
        lines.append(line);
    return lines;
}

static bool hasCrLfShape(const QByteArray &data)
{
    const char *p = data.constData();
    const qsizetype n = data.size();
    // Empty data holds no lines, so it already has the shape.
    if (n == 0)
        return true;
    if (n < 2 || p[n - 2] != '\r' || p[n - 1] != '\n')
        return false;
    qsizetype i = 0;
    while (i < n) {
        const void *cr = std::memchr(p + i, '\r', size_t(n - i));
        const void *lf = std::memchr(p + i, '\n', size_t(n - i));
        if (!cr && !lf)
            return true;
        // For "a\nb\r\n" the last two bytes pass, but the first scan finds LF at 1 before CR at 3,
        // so the answer is false.
        if (!cr || (lf && lf < cr))
            return false;  // a lone LF
        const qsizetype at = static_cast<const char *>(cr) - p;
        if (at + 1 >= n || p[at + 1] != '\n')
            return false;  // a lone CR
        i = at + 2;
    }
    return true;
}

QByteArray withCrLfLineEnds(const QByteArray &data)
{
    if (hasCrLfShape(data))
        return data;
    QByteArray text;
    text.reserve(data.size() + data.size() / 16 + 2);
    LineReader reader(data);
    QByteArray line;
    while (reader.next(&line)) {
        text.append(line);
        text.append(kCrLf);
    }
    return text;
}

}  // namespace wordlist
