#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtTest>

#include <unistd.h>

namespace testfiles {

inline void writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(data), data.size());
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// A word list whose lines say what they are: "H1".."H3", "Q4".."Q13" and
// "A14".."A23" (the answer to the question on line n is on line n + 10);
// lines past 23 read "X24", "X25" ….
inline QList<QByteArray> taggedLines(int count)
{
    QList<QByteArray> lines;
    for (int n = 1; n <= count; ++n) {
        const char tag = n <= 3 ? 'H' : n <= 13 ? 'Q' : n <= 23 ? 'A' : 'X';
        lines.append(QByteArray(1, tag) + QByteArray::number(n));
    }
    return lines;
}

inline QByteArray joinLines(const QList<QByteArray> &lines, const QByteArray &eol, bool finalEol = true)
{
    QByteArray out = lines.join(eol);
    if (finalEol && !lines.isEmpty())
        out += eol;
    return out;
}

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

}  // namespace testfiles
