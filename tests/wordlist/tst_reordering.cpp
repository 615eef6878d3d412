#include "common/test_files.h"
#include "wordlist/line_reader.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace wordlist;
using namespace testfiles;

class TestReordering : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resultKeepsPairsTogether_data();
    void resultKeepsPairsTogether();
    void startsFromTheFileNotTheWorkingCopy();
    void leftoverScratchNeverLeaks();
    void failureKeepsWorkingCopy_data();
    void failureKeepsWorkingCopy();
    void scratchWriteFailingPartWayChangesNothing();
    void readOnlyFolderReordersInTheCache();
    void everyQuestionLandsEverywhereEquallyOften();
};

static void checkShape(const QList<QByteArray> &result, const QList<QByteArray> &source)
{
    QCOMPARE(result.size(), 23);
    QCOMPARE(result.mid(0, 3), source.mid(0, 3));
    QSet<QByteArray> questions;
    for (int k = 1; k <= 10; ++k) {
        const QByteArray question = result.at(2 + k);
        const int sourceLine = source.indexOf(question) + 1;
        QVERIFY2(sourceLine >= 4 && sourceLine <= 13, question.constData());
        QCOMPARE(result.at(12 + k), source.at(sourceLine + 10 - 1));
        questions.insert(question);
    }
    // Ten distinct questions means none was repeated and none lost.
    QCOMPARE(questions.size(), 10);
}

void TestReordering::resultKeepsPairsTogether_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("main window, 23 lines") << int(WorkingCopy::Main) << 23;
    QTest::newRow("editor, 23 lines") << int(WorkingCopy::Editor) << 23;
    QTest::newRow("main window, 30 lines: the rest is dropped") << int(WorkingCopy::Main) << 30;
}

void TestReordering::resultKeepsPairsTogether()
{
    QFETCH(int, which);
    QFETCH(int, lineCount);
    const WorkingCopy copy = WorkingCopy(which);
    QTemporaryDir dir;
    const QList<QByteArray> source = taggedLines(lineCount);
    const QByteArray file = joinLines(source, "\n");
    writeBytes(dir.filePath("list.txt"), file);
    QVERIFY(loadWordList(dir.path(), "list.txt", copy).ok);

    // A fixed seed makes the order the same on every run.
    RandomEngine engine(7);
    const ReorderResult result = reorderWordList(dir.path(), "list.txt", copy, engine);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.fileName, QString("list.txt"));

    const QByteArray written = readBytes(dir.filePath(workingCopyName(copy)));
    QCOMPARE(written, result.text + "\r\n");  // 23 lines and one empty line 24
    QVERIFY(written.endsWith("\r\n\r\n"));
    checkShape(splitLines(result.text), source);
    // The source file is not rewritten, and the scratch file is gone after success.
    QCOMPARE(readBytes(dir.filePath("list.txt")), file);
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
}

void TestReordering::startsFromTheFileNotTheWorkingCopy()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("list.dat"), joinLines(taggedLines(23), "\r\n"));
    QVERIFY(loadWordList(dir.path(), "list.dat", WorkingCopy::Main).ok);
    RandomEngine first(99);
    const QByteArray once = reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, first).text;
    RandomEngine second(99);
    const QByteArray twice = reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, second).text;
    // The same draws give the same result only if both runs start from the file.
    QCOMPARE(twice, once);
    // The shuffle must actually move lines, or the equality above would hold trivially.
    QVERIFY(once != joinLines(taggedLines(23), "\r\n"));
}

void TestReordering::leftoverScratchNeverLeaks()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("list.dat"), joinLines(taggedLines(23), "\r\n"));
    QVERIFY(loadWordList(dir.path(), "list.dat", WorkingCopy::Main).ok);
    // A stale scratch file is planted before the run; none of its contents may reach the working
    // copy.
    writeBytes(dir.filePath("mirovela.da0"), "Q4\r\nA14\r\nstale\r\n");
    RandomEngine engine(3);
    const ReorderResult result = reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, engine);
    QVERIFY(result.ok);
    QVERIFY(!readBytes(dir.filePath("vela.da1")).contains("stale"));
    // 24 lines: the 23 reordered lines and the empty line made by the extra CR LF.
    QCOMPARE(splitLines(readBytes(dir.filePath("vela.da1"))).size(), 24);
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
}

void TestReordering::failureKeepsWorkingCopy_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("selected");
    // Each row sets up one reason the reorder must fail: nothing loaded, nothing selected, too few
    // lines, too few lines with a stale scratch file, a missing file, or a folder selected.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("scratchLeftOver");
    QTest::addColumn<QString>("detail");  // the second line the user sees; empty: the fixed text alone

    const QByteArray list23 = joinLines(taggedLines(23), "\r\n");
    // With no working copy, the run fails even though list.dat has 23 lines.
    QTest::newRow("nothing loaded in the folder") << list23 << "list.dat" << false << false << QString();
    // An empty selection fails with only the fixed message, although a working copy is loaded.
    QTest::newRow("no file selected") << list23 << "" << true << false << QString();
    QTest::newRow("20 lines") << joinLines(taggedLines(20), "\r\n") << "list.dat" << true << false
                              << "list.dat: 23行ではありません（20行）";
    QTest::newRow("20 lines, scratch left over") << joinLines(taggedLines(20), "\r\n") << "list.dat" << true << true
                                                 << "list.dat: 23行ではありません（20行）";
    QTest::newRow("selected file gone") << list23 << "other.dat" << true << false << "ファイルを開けません: ";
    QTest::newRow("selected file is a folder") << list23 << "sub" << true << false << "フォルダーです";
}

void TestReordering::failureKeepsWorkingCopy()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, selected);
    QFETCH(bool, loaded);
    QFETCH(bool, scratchLeftOver);
    QFETCH(QString, detail);

    QTemporaryDir dir;
    writeBytes(dir.filePath("list.dat"), file);
    // 'sub' is made in every run so that the folder row can select it.
    QDir(dir.path()).mkdir("sub");
    const QByteArray printable = "earlier list\r\n\r\n";
    if (loaded)
        writeBytes(dir.filePath("vela.da1"), printable);
    if (scratchLeftOver)
        writeBytes(dir.filePath("mirovela.da0"), "stale\r\n");

    RandomEngine engine(1);
    const ReorderResult result = reorderWordList(dir.path(), selected, WorkingCopy::Main, engine);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(platform::translated(kReorderFailureMessage), QString("並べ替えるデータが読み込まれていません"));
    if (detail.isEmpty()) {
        QCOMPARE(result.message(), platform::translated(kReorderFailureMessage));
    } else {
        // A detail sits on its own line after the fixed text and names a path inside the list's
        // folder.
        QVERIFY2(result.message().startsWith(platform::translated(kReorderFailureMessage) + "\n") && result.message().contains(detail)
                     && result.message().contains(dir.path() + "/"),
                 qPrintable(result.message()));
    }
    // A failure leaves a loaded working copy byte for byte, and creates none when none existed.
    if (loaded)
        QCOMPARE(readBytes(dir.filePath("vela.da1")), printable);
    else
        QVERIFY(!QFile::exists(dir.filePath("vela.da1")));
    // The scratch file is removed on failure too, including a stale one from before the run.
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
    QCOMPARE(readBytes(dir.filePath("list.dat")), file);
}

void TestReordering::scratchWriteFailingPartWayChangesNothing()
{
    // The disk "fills up" part-way through the scratch file: the file-size
    // limit lets the first 60 bytes through and fails the rest.
    QTemporaryDir dir;
    const QByteArray file = joinLines(taggedLines(23), "\r\n");
    QVERIFY(file.size() > 60);
    writeBytes(dir.filePath("list.dat"), file);
    QVERIFY(loadWordList(dir.path(), "list.dat", WorkingCopy::Main).ok);
    const QByteArray workingCopy = readBytes(dir.filePath("vela.da1"));

    // A write past the size limit raises SIGXFSZ, which would end the process; ignoring the signal
    // makes the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    // The old limit is saved and restored right after the call, so the test's later reads and any
    // other writes are not cut off.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered and the hard limit stays, so raising it back is allowed.
    small.rlim_cur = 60;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    RandomEngine engine(5);
    const ReorderResult result = reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, engine);
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!result.ok);
    // A failed write yields no text, not a partial list.
    QVERIFY(result.text.isEmpty());
    QVERIFY2(result.message().startsWith(platform::translated(kReorderFailureMessage) + "\nファイルを書き込めません: " + dir.filePath("mirovela.da0")),
             qPrintable(result.message()));
    // The working copy from the load is untouched, and the half-written scratch file is removed.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), workingCopy);
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
    QCOMPARE(readBytes(dir.filePath("list.dat")), file);
}

// As in the loading tests, with the folder read-only, the load and the reorder both work in the
// cache folder, and the list's folder keeps only list.dat. Permissions are restored before any
// check.
void TestReordering::readOnlyFolderReordersInTheCache()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QTemporaryDir dir;
    const QList<QByteArray> source = taggedLines(23);
    writeBytes(dir.filePath("list.dat"), joinLines(source, "\r\n"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool loaded = loadWordList(dir.path(), "list.dat", WorkingCopy::Main).ok;
    RandomEngine engine(5);
    const ReorderResult result = reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, engine);
    const QStringList inFolder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(loaded);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(inFolder, QStringList{"list.dat"});
    const QString copies = cacheFolderFor(dir.path());
    // Only the first 23 lines of the cache copy are checked for shape; the 24th is the empty line
    // from the extra CR LF.
    checkShape(splitLines(readBytes(copies + "/vela.da1")).mid(0, 23), source);
    QCOMPARE(readBytes(copies + "/vela.da1"), result.text + "\r\n");
    QVERIFY(!QFile::exists(copies + "/mirovela.da0"));
    qunsetenv("XDG_CACHE_HOME");
}

void TestReordering::everyQuestionLandsEverywhereEquallyOften()
{
    // 50,000 orders: each (question, position) cell expects 5,000 with a
    // standard deviation of about 67. A biased shuffle (such as swapping each
    // place with any place) is off by several hundred in some cells.
    constexpr int runs = 50000;
    // counts[q][p] counts how often question line q+4 was drawn for position p.
    int counts[10][10] = {};
    RandomEngine engine(20261212);
    for (int run = 0; run < runs; ++run) {
        const auto order = drawQuestionOrder(engine);
        QSet<int> seen;
        for (int position = 0; position < 10; ++position) {
            // Every entry is a question line from 4 to 13, and the seen set then requires all ten
            // to differ.
            QVERIFY(order[position] >= 4 && order[position] <= 13);
            seen.insert(order[position]);
            ++counts[order[position] - 4][position];
        }
        QCOMPARE(seen.size(), 10);
    }
    // The bound of 300 is about 4.5 standard deviations of 67, so a fair shuffle fails it only
    // with very small odds, while the bias described above exceeds it.
    for (int q = 0; q < 10; ++q)
        for (int p = 0; p < 10; ++p)
            QVERIFY2(qAbs(counts[q][p] - runs / 10) < 300,
                     qPrintable(QString("question %1 at position %2: %3").arg(q + 4).arg(p + 1).arg(counts[q][p])));
}

QTEST_APPLESS_MAIN(TestReordering)
#include "tst_reordering.moc"
