/*
 * Qt Test cases for the byte-level line handling: splitLines, withCrLfLineEnds and countLines are
 * checked against one shared table, LineReader is stepped past its end, lineCountNote is checked
 * against the 23-line rule, and JoinDir is checked for separator handling. Each data-driven pair
 * follows the QtTest pattern: a _data slot adds named columns and rows, and the matching slot
 * fetches them by those names, so names and types must agree between the two.
 */
#include "wordlist/line_count.h"
#include "wordlist/line_reader.h"
#include "wordlist/paths.h"

#include <QtTest>

using namespace wordlist;

class TestLineReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void readingPastTheEndFails();
    void crLfTextKeepsItsBytes();
    void lineCountNote_data();
    void lineCountNote();
    void joinDir_data();
    void joinDir();
};

// Each row gives raw bytes, the lines splitLines must return and the text withCrLfLineEnds must
// return, and the same row fixes countLines as the size of the line list. CR, LF and CR LF each
// end one line, and a final end is optional. In every row but the empty one, the CR LF text ends
// with CR LF.
void TestLineReader::splitsLines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("crLfText");

    using L = QList<QByteArray>;
    // An empty file has no lines and stays empty rather than becoming a single CR LF.
    QTest::newRow("empty file") << QByteArray() << L{} << QByteArray();
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("final CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR only") << QByteArray("a\rb\r") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    // Trace: 'a\r' ends 'a', the following '\r\n' ends an empty line, 'b\n' ends 'b', and 'c' is a
    // last line without an end, giving four lines.
    QTest::newRow("mixed ends") << QByteArray("a\r\r\nb\nc") << L{"a", "", "b", "c"}
                                << QByteArray("a\r\n\r\nb\r\nc\r\n");
    // LF followed by CR is not one end: the LF ends 'a' and the CR ends an empty line, so three
    // lines.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << L{"a", "", "b"} << QByteArray("a\r\n\r\nb\r\n");
    // A lone CR LF is one empty line, not zero lines, so countLines gives 1.
    QTest::newRow("one empty line") << QByteArray("\r\n") << L{""} << QByteArray("\r\n");
    QTest::newRow("trailing empty line") << QByteArray("a\r\n\r\n") << L{"a", ""} << QByteArray("a\r\n\r\n");
    QTest::newRow("lone CR at the end") << QByteArray("a\r\nb\r") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    // Mixed ends in files that already end in CR LF: the shape check must
    // look inside the file, not only at its last two bytes.
    QTest::newRow("lone CR, final CR LF") << QByteArray("a\rb\r\n") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone LF, final CR LF") << QByteArray("a\nb\r\n") << L{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR, LF and CR LF, final CR LF")
        << QByteArray("a\r\nb\rc\nd\r\n") << L{"a", "b", "c", "d"} << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    QTest::newRow("CR, LF and CR LF, no final end")
        << QByteArray("a\nb\r\nc\rd") << L{"a", "b", "c", "d"} << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    QTest::newRow("CR, LF and CR LF, final LF")
        << QByteArray("a\rb\r\nc\n") << L{"a", "b", "c"} << QByteArray("a\r\nb\r\nc\r\n");
    // The lone CR between two CR LF pairs ends its own empty line: 'a', then '' from the CR, then
    // '' from the last CR LF.
    QTest::newRow("CR LF CR LF with a lone CR between") << QByteArray("a\r\n\r\r\n") << L{"a", "", ""}
                                                        << QByteArray("a\r\n\r\n\r\n");
    // Bytes that are not valid Shift_JIS (a lead byte with no trail, 0xFF,
    // a NUL) pass through unchanged.
    QTest::newRow("not Shift_JIS")
        << QByteArray("\x82\r\n\xff\xfe\0x", 7) << L{"\x82", QByteArray("\xff\xfe\0x", 4)}
        << QByteArray("\x82\r\n\xff\xfe\0x\r\n", 9);
    // Double-byte characters whose bytes are neither CR nor LF are kept byte for byte in both the
    // lines and the CR LF text.
    QTest::newRow("Shift_JIS text") << QByteArray("\x89\x70\x8c\xea\r\n\x82\xa0") << L{"\x89\x70\x8c\xea", "\x82\xa0"}
                                    << QByteArray("\x89\x70\x8c\xea\r\n\x82\xa0\r\n");
}

// All three functions run on the same input, so for each row the count must match the number of
// split lines.
void TestLineReader::splitsLines()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, crLfText);
    QCOMPARE(splitLines(data), lines);
    QCOMPARE(withCrLfLineEnds(data), crLfText);
    QCOMPARE(countLines(data), lines.size());
}

// Only exactly 23 lines gives an empty note; any other count, zero included, gives a note that
// names the count found.
void TestLineReader::lineCountNote_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("note");
    QTest::newRow("23 lines") << 23 << QString();
    QTest::newRow("22 lines") << 22 << "23行ではありません（22行）";
    QTest::newRow("24 lines") << 24 << "23行ではありません（24行）";
    QTest::newRow("empty") << 0 << "23行ではありません（0行）";
}

void TestLineReader::lineCountNote()
{
    QFETCH(int, lines);
    QFETCH(QString, note);
    QCOMPARE(wordlist::lineCountNote(lines), note);
}

// LineReader hands out one line per next call, each without its line end. Once atEnd is true, next
// returns false, and linesRead stays at 2 after the failing third call.
void TestLineReader::readingPastTheEndFails()
{
    LineReader reader("one\r\ntwo");
    QByteArray line = "untouched";
    QVERIFY(reader.next(&line));
    QCOMPARE(line, QByteArray("one"));
    QVERIFY(reader.next(&line));
    QCOMPARE(line, QByteArray("two"));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.next(&line));
    QCOMPARE(reader.linesRead(), 2);
}

void TestLineReader::crLfTextKeepsItsBytes()
{
    // A list already in shape is handed on without a copy (the 50 MB load
    // depends on it).
    const QByteArray data("a\r\nb\r\n");
    const QByteArray text = withCrLfLineEnds(data);
    // Comparing constData pointers rather than contents shows that the returned QByteArray shares
    // the input's buffer instead of holding a fresh copy.
    QCOMPARE(text.constData(), data.constData());
}

// JoinDir adds a separator only when the folder does not already end in one, so the root and a
// trailing slash give no doubled slash; kMainWorkingCopy is the name vela.da1, as these rows show.
void TestLineReader::joinDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root") << "/" << "/vela.da1";
    QTest::newRow("folder") << "/home/t" << "/home/t/vela.da1";
    QTest::newRow("folder with separator") << "/home/t/" << "/home/t/vela.da1";
}

void TestLineReader::joinDir()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(JoinDir(folder, kMainWorkingCopy), expected);
}

QTEST_APPLESS_MAIN(TestLineReader)
#include "tst_line_reader.moc"
