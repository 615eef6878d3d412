/*
 * Tests readWordListFile, which reads a list only when the path leads to a regular file within a
 * byte limit, and how loadWordList handles its refusals. make builds each kind of path named in a
 * row: plain files of a given size, FIFOs, sockets, folders, devices and symbolic links. Each row
 * then states how many bytes must come back, or which reason the error must name. A refused read
 * must leave the caller's buffer as it was and, through loadWordList, leave the old working copy
 * untouched.
 */
#include "common/test_files.h"
#include "wordlist/loading.h"
#include "wordlist/reading.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <cstring>
#include <unistd.h>

using namespace wordlist;
using namespace testfiles;

class TestReading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsOnlyRegularFilesOfAListsSize_data();
    void readsOnlyRegularFilesOfAListsSize();
    void workingCopyLimit();
    void loadingRefusesAFifoAndKeepsTheWorkingCopy_data();
    void loadingRefusesAFifoAndKeepsTheWorkingCopy();
};

// Makes the thing a row names at `path`; returns the path to read.
static QString make(const QString &kind, const QString &path)
{
    if (kind == "list") {
        writeBytes(path, joinLines(taggedLines(23), "\r\n"));
    } else if (kind.startsWith("bytes ")) {
        // 'bytes N' makes a file of N 'x' bytes, where N is the text after the six characters of
        // 'bytes '.
        writeBytes(path, QByteArray(kind.mid(6).toLongLong(), 'x'));
    } else if (kind == "FIFO") {
        // No writer ever opens it: a blocking open would wait forever.
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("mkfifo failed");
    } else if (kind == "socket") {
        // Binding a UNIX socket leaves a socket file at the path; the name must fit in the zeroed
        // sun_path with room for its final NUL, hence the >= check.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            qFatal("no socket");
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            qFatal("bind failed");
        ::close(fd);  // the name stays in the folder
    } else if (kind == "folder") {
        QDir().mkdir(path);
    } else if (kind.startsWith("/dev/")) {
        // Device paths are used as given, and nothing is made in the folder.
        return kind;
    } else if (kind == "link to a list") {
        writeBytes(path + ".target", "x\r\n");
        QFile::link(path + ".target", path);
    } else if (kind == "link to a FIFO") {
        ::mkfifo(QFile::encodeName(path + ".fifo").constData(), 0600);
        // The path is a symbolic link, so a read that follows it must still see the FIFO at its
        // end.
        QFile::link(path + ".fifo", path);
    }
    return path;  // "missing": nothing made
}

void TestReading::readsOnlyRegularFilesOfAListsSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");     // bytes read, or -1 when refused
    QTest::addColumn<QString>("reason");  // what the message says besides the path

    // The rows fix the boundary: a file of exactly the limit is read, and one byte more is
    // refused.
    const qint64 limit = kWordListByteLimit;
    QTest::newRow("word list") << "list" << qint64(joinLines(taggedLines(23), "\r\n").size()) << QString();
    QTest::newRow("empty file") << "bytes 0" << qint64(0) << QString();
    QTest::newRow("one byte under the limit") << QString("bytes %1").arg(limit - 1) << limit - 1 << QString();
    QTest::newRow("at the limit") << QString("bytes %1").arg(limit) << limit << QString();
    QTest::newRow("one byte over the limit") << QString("bytes %1").arg(limit + 1) << qint64(-1) << "大きすぎる";
    QTest::newRow("50 MB") << QString("bytes %1").arg(50 * 1000 * 1000) << qint64(-1) << "大きすぎる";
    // The link is followed, and the 3 bytes of 'x\r\n' in its target are read.
    QTest::newRow("symbolic link to a list") << "link to a list" << qint64(3) << QString();
    QTest::newRow("FIFO without a writer") << "FIFO" << qint64(-1) << "名前付きパイプ";
    QTest::newRow("symbolic link to a FIFO") << "link to a FIFO" << qint64(-1) << "名前付きパイプ";
    QTest::newRow("/dev/zero") << "/dev/zero" << qint64(-1) << "デバイス";
    QTest::newRow("/dev/null") << "/dev/null" << qint64(-1) << "デバイス";
    QTest::newRow("socket") << "socket" << qint64(-1) << "ソケット";
    QTest::newRow("folder") << "folder" << qint64(-1) << "フォルダ";
    QTest::newRow("missing") << "missing" << qint64(-1) << "開けません";
}

void TestReading::readsOnlyRegularFilesOfAListsSize()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = make(kind, dir.filePath("words.dat"));
    QByteArray data = "untouched";
    QString error;
    const bool ok = readWordListFile(path, &data, &error);
    // ok must match whether the row expects a size; the error is printed if it does not.
    QVERIFY2(ok == (size >= 0), qPrintable(error));
    if (ok) {
        QCOMPARE(data.size(), size);
        QVERIFY(error.isEmpty());
    } else {
        // On refusal the buffer still holds 'untouched', so the caller's data is not cleared.
        QCOMPARE(data, QByteArray("untouched"));
        QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
        QCOMPARE(error.count(QLatin1Char('\n')), 1);  // the path's line and the reason's
    }
}

void TestReading::workingCopyLimit()
{
    // A list of lone LFs just under the limit becomes a working copy of
    // twice its size; the print job reads it with the larger limit.
    QTemporaryDir dir;
    // kWordListByteLimit LF bytes are as many empty lines. Each LF becomes CR LF, and the extra CR
    // LF brings the copy to 2 × limit + 2 bytes, which the last check requires to equal
    // kWorkingCopyByteLimit.
    writeBytes(dir.filePath("lf.dat"), QByteArray(kWordListByteLimit, '\n'));
    QVERIFY(loadWordList(dir.path(), "lf.dat", WorkingCopy::Main).ok);
    QByteArray data;
    QString error;
    // With the default limit the copy is refused, because it is larger than a list may be.
    QVERIFY(!readWordListFile(dir.filePath("vela.da1"), &data, &error));
    QVERIFY2(readWordListFile(dir.filePath("vela.da1"), &data, &error, kWorkingCopyByteLimit), qPrintable(error));
    QCOMPARE(data.size(), kWorkingCopyByteLimit);
}

void TestReading::loadingRefusesAFifoAndKeepsTheWorkingCopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("over the limit") << QString("bytes %1").arg(kWordListByteLimit + 1);
}

void TestReading::loadingRefusesAFifoAndKeepsTheWorkingCopy()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    make(kind, dir.filePath("words.dat"));
    writeBytes(dir.filePath("vela.da1"), "old\r\n\r\n");
    const LoadResult result = loadWordList(dir.path(), "words.dat", WorkingCopy::Main);
    QVERIFY(!result.ok);
    // read is false because the refusal comes before any bytes are read, unlike the
    // unwritable-copy case, where read is true.
    QVERIFY(!result.read);
    QVERIFY2(result.error.contains(dir.filePath("words.dat")), qPrintable(result.error));
    // The working copy from before the refused load is unchanged.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("old\r\n\r\n"));
}

QTEST_APPLESS_MAIN(TestReading)
#include "tst_reading.moc"
