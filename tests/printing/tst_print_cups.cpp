// mirovela-print on a real CUPS scheduler, the tests' own: the job arrives as
// a PDF of the right pages and paper, and nothing stays in the queue.
#include "common/private_cups.h"
#include "common/run_program.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

using testfiles::Run;
using testfiles::run;

// Every call prints the example animals list, appended after the given options. So it is always
// the last, or only, list.
Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args + QStringList{QStringLiteral(MIROVELA_EXAMPLES "/animals.dat")});
}

}  // namespace

// Prints through the tests' own CUPS scheduler in m_cups, started once for all tests. Each test
// counts a queue's documents first, so earlier jobs do not count.
class TestPrintCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void jobArrivesWhole_data();
    void jobArrivesWhole();
    void queueThatCannotPrint_data();
    void queueThatCannotPrint();
    void copiesAreTheQueues();

private:
    // Started in initTestCase and stopped in cleanupTestCase. The tests share its queues and their
    // documents.
    PrivateCups m_cups;
};

void TestPrintCups::initTestCase()
{
    // Skips the test case when the scheduler cannot start. Per the rows, "capture" and "paused"
    // are raw queues, "margins" has a PPD and "capture" is the default.
    START_PRIVATE_CUPS_OR_SKIP(m_cups, {"capture", "paused"}, {"margins"}, "capture");
    // The tool inherits this environment, so CUPS_SERVER must name the private scheduler for its
    // jobs to land here.
    QCOMPARE(qgetenv("CUPS_SERVER"), QFile::encodeName(m_cups.server()));
    QString out;
    // lpstat -d prints the default destination, which must be capture.
    QCOMPARE(m_cups.client("lpstat", {"-d"}, &out), 0);
    QVERIFY2(out.contains("capture"), qPrintable(out));
}

void TestPrintCups::cleanupTestCase()
{
    // The pid file's path is taken before stopping. Once stopped, the file must be gone.
    const QString pidFile = m_cups.folder() + "/cupsd.pid";
    m_cups.stop();
    QVERIFY2(!QFile::exists(pidFile), "the scheduler was not stopped");
}

void TestPrintCups::jobArrivesWhole_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");   // as pdfinfo prints it
    QTest::addColumn<QString>("media");  // as the queue was asked
    QTest::addColumn<QString>("title");  // the job's, after its lists
    QTest::newRow("raw queue, defaults: one A4 page") << "capture" << QStringList{} << 1 << "595 x 842 pts (A4)"
                                                      << "media=A4" << "animals";
    QTest::newRow("raw queue, A5 with the answer page")
        << "capture" << QStringList{"--paper", "A5", "--answers", "page"} << 2 << "420 x 595 pts (A5)" << "media=A5"
        << "animals";
    QTest::newRow("queue with a PPD, JIS B5, three pages")
        << "margins" << QStringList{"--paper", "B5", "--practice-sheet", "--answers", "practice"} << 3
        << "516 x 729 pts" << "PageSize=JISB5" << "animals";
    // Two lists × 3 forms × (sheet + answer page) = 12 pages. fruits comes first because printTool
    // appends animals last, so the title counts one more list.
    QTest::newRow("raw queue, two lists in three forms with their keys: one job")
        << "capture"
        << QStringList{"--forms", "3", "--answers", "page", QStringLiteral(MIROVELA_EXAMPLES "/fruits.txt")} << 12
        << "595 x 842 pts (A4)" << "media=A4" << "fruits ほか 1 件";
}

void TestPrintCups::jobArrivesWhole()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, args);
    QFETCH(int, pages);
    QFETCH(QString, size);
    QFETCH(QString, media);
    QFETCH(QString, title);
    // Documents from earlier rows stay in the queue, so the new one must be number before + 1.
    const int before = m_cups.documents(queue).size();
    const Run r = printTool(QStringList{"-P", queue} + args);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    const QStringList documents = m_cups.waitForDocuments(queue, before + 1);
    QVERIFY2(documents.size() == before + 1, qPrintable("no document reached the queue\n" + m_cups.errorLog()));
    const QString document = documents.last();
    const Run info = run("pdfinfo", {document});
    QVERIFY2(info.exitCode == 0, qPrintable("the queue did not get a PDF: " + info.err));
    QVERIFY2(info.out.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))), qPrintable(info.out));
    QVERIFY2(info.out.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(size))),
             qPrintable(info.out));
    const auto arguments = PrivateCups::jobArguments(document);
    // One copy unless --copies is given, and the title is the one the tool gives the job.
    QCOMPARE(arguments.value("copies"), QString("1"));
    QCOMPARE(arguments.value("title"), title);
    // The options are space-separated; the one naming the paper must be among them.
    QVERIFY2(arguments.value("options").split(' ').contains(media), qPrintable(arguments.value("options")));
    // After the job is done, no job may remain queued.
    QCOMPARE(m_cups.jobsLeft(), QStringList{});
}

void TestPrintCups::queueThatCannotPrint_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("prepare");  // a CUPS command run on the queue first
    QTest::addColumn<QString>("says");
    QTest::newRow("no such queue") << "nosuch" << QStringList{} << "nosuch という名前のプリンターはありません";
    // The queue's state reason, given with -r, must show in parentheses after the state.
    QTest::newRow("stopped (cupsdisable)") << "paused" << QStringList{"cupsdisable"} << "the printer paused is stopped";
    QTest::newRow("stopped, with a reason") << "paused" << QStringList{"cupsdisable", "-r", "paper jam in tray 2"}
                                            << "is stopped (paper jam in tray 2)";
    QTest::newRow("not accepting jobs (cupsreject)")
        << "paused" << QStringList{"cupsreject"} << "the printer paused does not accept jobs";
    QTest::newRow("not accepting jobs, with a reason")
        << "paused" << QStringList{"cupsreject", "-r", "toner is out"} << "does not accept jobs (toner is out)";
}

// Puts the queue in the row's state, runs the tool on it and checks that the tool refuses without
// sending anything.
void TestPrintCups::queueThatCannotPrint()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, prepare);
    QFETCH(QString, says);
    if (!prepare.isEmpty())
        QCOMPARE(m_cups.client(prepare.first(), prepare.mid(1) + QStringList{queue}), 0);
    // Runs on every exit, failed checks included. It cancels any job and re-enables "paused" for
    // the next row.
    auto restore = qScopeGuard([&] {
        m_cups.client("cancel", {"-a", queue});
        m_cups.client("cupsaccept", {queue});
        m_cups.client("cupsenable", {queue});
    });
    const Run r = printTool({"-P", queue});
    // Nothing is sent: a job for a stopped queue would wait there unprinted
    // and one for a refusing queue would be lost, both called printed.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("印刷を中止しました") && r.err.contains(says), qPrintable(r.err));
    QCOMPARE(m_cups.documents(queue), QStringList{});
    QCOMPARE(m_cups.jobsLeft(queue, 0), QStringList{});
}

// Asks for 3 copies of a sheet with its answer page. Only one two-page document may reach the
// queue, with copies=3.
void TestPrintCups::copiesAreTheQueues()
{
    // One document of the job's pages; the queue is told how many copies.
    const int before = m_cups.documents("capture").size();
    const Run r = printTool({"-P", "capture", "--copies", "3", "--answers", "page"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList documents = m_cups.waitForDocuments("capture", before + 1);
    QCOMPARE(documents.size(), before + 1);
    QCOMPARE(PrivateCups::jobArguments(documents.last()).value("copies"), QString("3"));
    const Run info = run("pdfinfo", {documents.last()});
    QVERIFY2(info.out.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info.out));
    QCOMPARE(m_cups.jobsLeft(), QStringList{});
}

QTEST_APPLESS_MAIN(TestPrintCups)
#include "tst_print_cups.moc"
