// mirovela-print's PDF on disk: a failed write keeps the old one, the mode
// and links are kept, a kill mid-job leaves a whole file, and a PDF never
// reaches the print system.
#include "printing/print_cli_test.h"
#include "common/small_disk.h"
#include "common/test_files.h"
#include "platform/system_reason.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRectF>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;
using namespace printcli;

class TestPrintCliFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void failedWriteKeepsTheOldPdf_data();
    void failedWriteKeepsTheOldPdf();
    void pdfKeepsItsModeAndFollowsLinks();
    void killedMidJob();
    void onlyAPrinterReachesThePrintSystem_data();
    void onlyAPrinterReachesThePrintSystem();

private:
    QTemporaryDir m_dir;
    QString m_list;
};

void TestPrintCliFiles::initTestCase()
{
    m_list = copyExampleList(m_dir);
    QVERIFY(!m_list.isEmpty());
}

void TestPrintCliFiles::failedWriteKeepsTheOldPdf_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");  // in the interface's words, as the tool reports it
    QTest::newRow("full disk") << "full disk" << platform::systemReason(ENOSPC);
    QTest::newRow("file-size limit, SIGXFSZ ignored") << "size limit" << platform::systemReason(EFBIG);
    QTest::newRow("the PDF's name is a folder") << "folder" << platform::systemReason(EISDIR);
    QTest::newRow("the folder is missing") << "missing" << platform::systemReason(ENOENT);
}

void TestPrintCliFiles::failedWriteKeepsTheOldPdf()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // A one-page PDF of about 12 KB is there; the new job, three pages, is
    // bigger than the 16 KB disk or the 8 KB limit leaves room for.
    SmallDisk disk("16k");
    QTemporaryDir base;
    QString folder = base.path();
    if (fault == "full disk") {
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root with the right to mount");
        folder = disk.path();
    }
    const QString list = folder + "/animals.dat";
    QVERIFY(QFile::copy(m_list, list));
    QString pdf = folder + "/animals.pdf";
    if (fault == "folder")
        QVERIFY(QDir(folder).mkdir("animals.pdf"));
    else
        QCOMPARE(printTool({list}).exitCode, 0);
    const QString oldPdf = pdf;
    const QByteArray old = QFileInfo(pdf).isFile() ? readBytes(pdf) : QByteArray();
    if (fault == "missing")
        pdf = folder + "/gone/animals.pdf";
    const QStringList before = entries(folder);

    std::function<void()> inChild;
    if (fault == "size limit")
        inChild = [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{8 * 1024, 8 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    const Run r = printTool({"--practice-sheet", "--answers", "page", "-o", pdf, list}, QString(), inChild);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("印刷を中止しました") && r.err.contains(pdf) && r.err.contains(reason), qPrintable(r.err));
    if (!old.isEmpty()) {
        QVERIFY2(readBytes(oldPdf) == old, "the old PDF changed");
        QCOMPARE(pdfPages(oldPdf), 1);
    }
    QCOMPARE(entries(folder), before);
}

void TestPrintCliFiles::pdfKeepsItsModeAndFollowsLinks()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("real");
    QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("linked")));
    const QString pdf = dir.filePath("real/sheet.pdf");

    // A new PDF gets the usual mode; an existing one keeps its own.
    const mode_t mask = ::umask(027);
    const Run created = printTool({"-o", pdf, m_list});
    ::umask(mask);
    QVERIFY2(created.exitCode == 0, qPrintable(created.err));
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("640"));
    QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), 0600), 0);
    const Run replaced = printTool({"--answers", "page", "-o", pdf, m_list});
    QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("600"));
    QCOMPARE(pdfPages(pdf), 2);

    // Through a linked folder, and onto a link: the file it names is
    // replaced, the links stay links.
    QVERIFY(QFile::link("real/sheet.pdf", dir.filePath("link.pdf")));
    const Run throughFolder = printTool({"--practice-sheet", "--answers", "page", "-o", dir.filePath("linked/sheet.pdf"), m_list});
    QVERIFY2(throughFolder.exitCode == 0, qPrintable(throughFolder.err));
    QCOMPARE(pdfPages(pdf), 3);
    const Run ontoLink = printTool({"-o", dir.filePath("link.pdf"), m_list});
    QVERIFY2(ontoLink.exitCode == 0, qPrintable(ontoLink.err));
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(QFileInfo(dir.filePath("link.pdf")).isSymLink());
    QVERIFY(QFileInfo(dir.filePath("linked")).isSymLink());
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("600"));
    QCOMPARE(entries(dir.filePath("real")), QStringList{"sheet.pdf"});
}

void TestPrintCliFiles::killedMidJob()
{
    // kill -9 at a random moment of a job of 150 pages: the old PDF is
    // whole or the new one is, and nothing else is left in the folder.
    QTemporaryDir dir;
    const QString list = dir.filePath("animals.dat");
    QVERIFY(QFile::copy(m_list, list));
    const QString pdf = dir.filePath("animals.pdf");
    QCOMPARE(printTool({list}).exitCode, 0);
    const QByteArray old = readBytes(pdf);
    int replaced = 0;
    const int trials = 20;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess tool;
        tool.start(QStringLiteral(MIROVELA_PRINT_EXE), {"--copies", "50", "--practice-sheet", "--answers", "page", list});
        QVERIFY(tool.waitForStarted());
        QThread::usleep(QRandomGenerator::global()->bounded(400000));
        tool.kill();  // SIGKILL
        QVERIFY(tool.waitForFinished(20000));
        const int pages = pdfPages(pdf);
        const bool isOld = readBytes(pdf) == old;
        QVERIFY2(isOld || pages == 150, qPrintable(QString("trial %1: %2 pages").arg(trial).arg(pages)));
        QCOMPARE(entries(dir.path()), QStringList({"animals.dat", "animals.pdf"}));
        replaced += !isOld;
        if (!isOld)
            writeBytes(pdf, old);
    }
    qInfo("%d of %d jobs finished before the kill", replaced, trials);
}

void TestPrintCliFiles::onlyAPrinterReachesThePrintSystem_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("reachesIt");
    QTest::newRow("-o") << QStringList{"--practice-sheet", "--answers", "page", "-o", "out.pdf"} << false;
    QTest::newRow("beside the list") << QStringList{"--copies", "2"} << false;
    // The trace sees the print system when it is asked: a printer is looked up.
    QTest::newRow("-P") << QStringList{"-P", "no-such-printer"} << true;
}

// A PDF is written without the print system: libcups is not even loaded, and
// no connection goes to a scheduler, by its socket or its port.
void TestPrintCliFiles::onlyAPrinterReachesThePrintSystem()
{
    QFETCH(QStringList, args);
    QFETCH(bool, reachesIt);
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(m_list, dir.filePath("list.dat")));
    const QString trace = dir.filePath("trace.txt");
    const Run r = run("strace", QStringList{"-f", "-e", "trace=connect,openat", "-o", trace, MIROVELA_PRINT_EXE} + args
                                    + QStringList{"list.dat"},
                      dir.path());
    QCOMPARE(r.exitCode, reachesIt ? 1 : 0);
    QStringList contacts;
    for (const QString &line : QString::fromUtf8(readBytes(trace)).split('\n'))
        if ((line.contains("connect(") && (line.contains("cups") || line.contains("htons(631)")))
            || (line.contains("openat(") && line.contains("libcups")))
            contacts << line;
    QVERIFY2(contacts.isEmpty() != reachesIt, qPrintable(contacts.join('\n')));
}

QTEST_APPLESS_MAIN(TestPrintCliFiles)
#include "tst_print_cli_files.moc"
