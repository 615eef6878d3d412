// mirovela-print with several lists is all or nothing: every PDF is written
// and synced before any replaces its old one, under real faults (a small
// tmpfs, a file-size limit, a rename that fails), and the order of syncs and
// renames is watched from outside through an LD_PRELOAD shim.
#include "common/run_program.h"
#include "common/small_disk.h"
#include "common/test_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace testfiles;

namespace {

// Checks that one run over several word lists replaces their PDFs all or nothing. A first run
// makes the old PDFs. A second run, whose options change every PDF, then meets a fault: a full
// small tmpfs, a file-size limit set in the child, or a rename the preloaded shim is told to fail.
// Afterwards the old bytes, the folder listing and the tool's message are compared. Through the
// environment variables set in runWatched, the shim logs lines such as "rename <from> <to>",
// "fsync file <path>" and "fsync folder <path>". The last test reads that log to check that each
// PDF is synced before its rename and the folder after it.
Run printTool(const QStringList &args, const std::function<void()> &inChild = {})
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args, QString(), inChild);
}

// Hidden and System entries are included so a dot-named temporary left behind would show. Sorting
// by name lets two listings be compared directly.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Gives −1 when pdfinfo fails or prints no Pages line, so a missing PDF fails a page-count
// comparison instead of counting as zero.
int pdfPages(const QString &pdf)
{
    const Run info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info.out);
    return info.exitCode == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A list of 23 lines; a long one has lines of many different kanji, so that
// its PDF carries many more glyphs.
QByteArray wordList(bool long_)
{
    // Lines at indexes 3 to 22 become 12 kanji each. Each line starts 0x100 code points after the
    // last (index 3 at U+4E00, index 4 at U+4F00) and steps by 7, reaching at most 77 < 256. So
    // all 240 characters differ, and each needs its own glyph.
    QList<QByteArray> lines = taggedLines(23);
    if (long_)
        for (int n = 3; n < 23; ++n) {
            QString text;
            for (int i = 0; i < 12; ++i)
                text += QChar(0x4E00 + 0x100 * (n - 3) + 7 * i);
            lines[n] = text.toUtf8();
        }
    // CR LF line ends.
    return joinLines(lines, "\r\n");
}

qint64 sizeOf(const QString &path)
{
    // A missing file gives 0.
    return QFileInfo(path).size();
}

// The arguments of a second run, whose PDFs differ from the first run's.
const QStringList kSecondRun{"--answers", "page", "--practice-sheet"};

// Runs the tool with the shim loaded; what the shim noted, line by line.
QStringList runWatched(const QStringList &args, Run *r, const QByteArray &failRenameOnto = {})
{
    // The log lives only for this call; it is read before logDir is removed at return.
    QTemporaryDir logDir;
    const QString log = logDir.filePath("sync.log");
    // Set in this process so the child inherits them, and cleared afterwards so later runs in the
    // same test are not watched.
    qputenv("LD_PRELOAD", SYNC_ORDER_SHIM);
    qputenv("MIROVELA_SYNC_LOG", QFile::encodeName(log));
    // Without a name the variable stays unset, and no rename is made to fail.
    if (!failRenameOnto.isEmpty())
        qputenv("MIROVELA_FAIL_RENAME_ONTO", failRenameOnto);
    *r = printTool(args);
    qunsetenv("LD_PRELOAD");
    qunsetenv("MIROVELA_SYNC_LOG");
    qunsetenv("MIROVELA_FAIL_RENAME_ONTO");
    // An empty or missing log gives an empty list, and the callers' searches then fail.
    return QString::fromUtf8(readBytes(log)).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

// The test object is created without any QCoreApplication; see QTEST_APPLESS_MAIN at the end.
class TestPrintBatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faultBeforeTheRenamesChangesNoPdf_data();
    void faultBeforeTheRenamesChangesNoPdf();
    void renameFailingPartWayNamesTheNewPdfs();
    void syncedBeforeRenamedFolderSyncedAfter_data();
    void syncedBeforeRenamedFolderSyncedAfter();
};

void TestPrintBatch::faultBeforeTheRenamesChangesNoPdf_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the disk fills at a later PDF") << "full disk";
    QTest::newRow("the fourth PDF is over the file-size limit") << "size limit";
}

void TestPrintBatch::faultBeforeTheRenamesChangesNoPdf()
{
    QFETCH(QString, fault);
    // Made for both rows but used only for the full disk. When mounting fails, that row skips and
    // the size-limit row runs on an ordinary folder.
    SmallDisk disk("1m");
    QTemporaryDir base;
    QString folder = base.path();
    if (fault == "full disk") {
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root with the right to mount");
        folder = disk.path();
    }
    // How big the second run's PDFs are, measured on an ordinary disk.
    QTemporaryDir scratch;
    writeBytes(scratch.filePath("short.dat"), wordList(false));
    writeBytes(scratch.filePath("long.dat"), wordList(true));
    QCOMPARE(printTool(kSecondRun + QStringList{"-o", scratch.filePath("short.pdf"), scratch.filePath("short.dat")}).exitCode, 0);
    QCOMPARE(printTool(kSecondRun + QStringList{"-o", scratch.filePath("long.pdf"), scratch.filePath("long.dat")}).exitCode, 0);
    const qint64 shortPdf = sizeOf(scratch.filePath("short.pdf"));
    const qint64 longPdf = sizeOf(scratch.filePath("long.pdf"));
    // A gap of more than 8192 bytes leaves room for a limit that lets the short PDFs through but
    // stops the long one.
    QVERIFY2(longPdf > shortPdf + 8192, qPrintable(QString("the long list's PDF (%1 bytes) is not clearly bigger than "
                                                           "the short one's (%2): the fixture shows nothing")
                                                       .arg(longPdf)
                                                       .arg(shortPdf)));

    QStringList lists, pdfs;
    for (const char *name : {"a", "b", "c", "d"}) {
        lists << folder + "/" + name + ".dat";
        pdfs << folder + "/" + name + ".pdf";
        // Only the size-limit row makes a long list, and only for d, the fourth (lists.size() is 4
        // once d is appended).
        writeBytes(lists.last(), wordList(fault == "size limit" && lists.size() == 4));
    }
    // The first run, without kSecondRun, writes one page per PDF. Those bytes are kept as the old
    // ones.
    const Run first = printTool(lists);
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    QList<QByteArray> old;
    for (const QString &pdf : pdfs)
        old << readBytes(pdf);

    std::function<void()> inChild;
    if (fault == "full disk") {
        // Room for two and a half of the new PDFs: the third cannot be written.
        struct statvfs fs;
        QCOMPARE(::statvfs(QFile::encodeName(folder).constData(), &fs), 0);
        // Free space is f_bavail blocks times f_frsize bytes. The filler leaves room for 2.5 short
        // PDFs, so two new ones fit and the third runs out. The check above keeps the filler's
        // size positive.
        const qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        QVERIFY(free > 3 * shortPdf);
        writeBytes(folder + "/filler", QByteArray(free - shortPdf * 5 / 2, 'x'));
    } else {
        // The limit sits halfway between a short and a long PDF: a, b and c fit, and d goes over.
        const rlim_t bytes = rlim_t((shortPdf + longPdf) / 2);
        inChild = [bytes] {
            // Ignoring SIGXFSZ makes an oversized write fail with an error the tool can report,
            // instead of killing it. Both are set only in the child.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    }
    // Taken after the filler is written, so only files the tool leaves behind would differ.
    const QStringList before = entries(folder);

    const Run r = printTool(kSecondRun + lists, inChild);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("印刷を中止しました") && r.err.contains("どの PDF も変更していません"), qPrintable(r.err));
    for (int i = 0; i < pdfs.size(); ++i)
        QVERIFY2(readBytes(pdfs.at(i)) == old.at(i),
                 qPrintable(pdfs.at(i) + " changed in a run that stopped: a run of many lists must be all or nothing"));
    QCOMPARE(entries(folder), before);  // no temporary left behind

    // With room again, the same run replaces every PDF.
    QFile::remove(folder + "/filler");
    const Run again = printTool(kSecondRun + lists);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    for (const QString &pdf : pdfs)
        QCOMPARE(pdfPages(pdf), 3);
}

void TestPrintBatch::renameFailingPartWayNamesTheNewPdfs()
{
    QTemporaryDir dir;
    QStringList lists, pdfs;
    for (const char *name : {"a", "b", "c", "d"}) {
        lists << dir.filePath(QString(name) + ".dat");
        pdfs << dir.filePath(QString(name) + ".pdf");
        writeBytes(lists.last(), wordList(false));
    }
    QCOMPARE(printTool(lists).exitCode, 0);
    const QByteArray old = readBytes(pdfs.at(2));
    const QStringList before = entries(dir.path());

    Run r;
    // The renames run a, b, c, d. Here a and b are renamed, the one onto c.pdf fails, and d is
    // never reached.
    runWatched(kSecondRun + lists, &r, "c.pdf");
    QCOMPARE(r.exitCode, 1);
    // The message names exactly the PDFs that are new and those that are not.
    const QString expected = QString("mirovela-print: 新しくなった PDF:\nmirovela-print:   %1\nmirovela-print:   %2\n"
                                     "mirovela-print: 元のままの PDF:\nmirovela-print:   %3\nmirovela-print:   %4\n")
                                 .arg(pdfs.at(0), pdfs.at(1), pdfs.at(2), pdfs.at(3));
    QVERIFY2(r.err.contains(pdfs.at(2)) && r.err.contains(expected),
             qPrintable("a rename that fails part-way must name which PDFs are new:\n" + r.err));
    QCOMPARE(pdfPages(pdfs.at(0)), 3);
    QCOMPARE(pdfPages(pdfs.at(1)), 3);
    QVERIFY2(readBytes(pdfs.at(2)) == old, "the PDF whose rename failed changed");
    // d keeps its one-page PDF from the first run.
    QCOMPARE(pdfPages(pdfs.at(3)), 1);
    // The temporaries made for c and d are gone.
    QCOMPARE(entries(dir.path()), before);  // the temporaries that were not renamed are gone
}

void TestPrintBatch::syncedBeforeRenamedFolderSyncedAfter_data()
{
    QTest::addColumn<bool>("oneOutput");
    QTest::newRow("one PDF named with -o") << true;
    QTest::newRow("a PDF beside each of three lists") << false;
}

void TestPrintBatch::syncedBeforeRenamedFolderSyncedAfter()
{
    QFETCH(bool, oneOutput);
    QTemporaryDir dir;
    // Log lines are matched as text, so the folder is taken in its canonical form.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    QStringList lists, outputs;
    for (const char *name : {"a", "b", "c"}) {
        lists << folder + "/" + name + ".dat";
        writeBytes(lists.last(), wordList(false));
        if (!oneOutput)
            outputs << QString(name) + ".pdf";
    }
    QStringList args = lists;
    if (oneOutput) {
        outputs << "all.pdf";
        args << "-o" << folder + "/all.pdf";
    }
    Run r;
    const QStringList log = runWatched(args, &r);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    for (const QString &pdf : outputs) {
        // The target field must equal the bare name exactly; the source (\S+) is the temporary
        // that was written.
        const int renamed = log.indexOf(QRegularExpression("^rename \\S+ " + QRegularExpression::escape(pdf) + "$"));
        QVERIFY2(renamed >= 0, qPrintable(pdf + " was never renamed into place:\n" + log.join('\n')));
        const QString file = log.at(renamed).section(' ', 1, 1);
        // The temporary, named by the rename's second field, must have been synced by an earlier
        // log line.
        const int synced = log.indexOf("fsync file " + file);
        QVERIFY2(synced >= 0 && synced < renamed,
                 qPrintable(pdf + ": the new file must be synced before it is renamed over the old one:\n" + log.join('\n')));
        // The folder's sync is searched for only from the rename onward, so a sync made before it
        // does not count.
        const int folderSynced = log.indexOf("fsync folder " + folder, renamed);
        QVERIFY2(folderSynced > renamed,
                 qPrintable(pdf + ": the folder must be synced after the rename:\n" + log.join('\n')));
    }
}

// Runs without any QCoreApplication object.
QTEST_APPLESS_MAIN(TestPrintBatch)
#include "tst_print_batch.moc"
