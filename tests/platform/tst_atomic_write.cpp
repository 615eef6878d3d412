// The file-replacing write against real faults: a full disk, a file-size
// limit, a read-only folder, links, modes and kill -9 in the middle.
#include "common/small_disk.h"
#include "common/test_files.h"
#include "platform/atomic_write.h"
#include "platform/system_reason.h"
#include "platform/pdf_check.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace testfiles;

namespace {

// Selects the path writeVia takes: writeFileAtomically with an unnamed or a named temporary, or
// replaceThroughScratch through scratch.da0 beside the target.
enum class Via { Unnamed, Named, Scratch };
// Each value is one way faultsLeaveTheOldFile makes the write fail; the test builds that condition
// before the write and afterwards checks that the old file and the folder are unchanged.
enum class Fault { FullDisk, FileSizeLimit, TargetIsFolder, TargetIsFifo, MissingFolder, CheckRejects };

// Always puts the scratch file in the target's folder under a fixed name, so a message naming it
// can be predicted; "/t/x/list.dat" gives "/t/x/scratch.da0".
QString scratchBeside(const QString &path)
{
    return QFileInfo(path).dir().filePath("scratch.da0");
}

// The content check reaches only writeFileAtomically; replaceThroughScratch gets none, which is
// why no check-rejects row is made for the scratch way.
bool writeVia(Via via, const QString &path, const QByteArray &data, QString *error, ContentCheck check = {})
{
    if (via == Via::Scratch)
        return replaceThroughScratch(scratchBeside(path), path, data, error);
    AtomicWriteOptions options;
    options.unnamedTemporary = via == Via::Unnamed;
    options.check = std::move(check);
    return writeFileAtomically(path, data, error, options);
}

// Lists hidden and system entries too, without . and .., sorted by name, so a dot-named temporary
// left behind makes a one-item comparison fail.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps only the permission bits (07777 drops the file-type bits); a failed stat gives mode_t(-1),
// which matches no expected mode.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// readlink returns the stored text without following it and without a terminating NUL, so the
// length n builds the string; a non-link gives a placeholder that equals no link text.
QString linkText(const QString &path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QStringLiteral("<not a link>") : QFile::decodeName(QByteArray(text, int(n)));
}

// Callers test with contains(), so this text only needs to appear somewhere in the error.
QString systemText(int err)
{
    return platform::systemReason(err);  // as the program says it, in the interface's language
}


// A file-size limit for as long as it lives.
class FileSizeLimit
{
public:
    // Lowers only the soft limit and keeps the hard one, so the saved values can be set back;
    // writes past the limit then fail, the data rows expecting EFBIG's reason.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restoring at scope end lets later writes in the same process run without the limit.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved {};
};

// umask returns the previous mask, which is kept and put back when the object is destroyed.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) { }
    ~Umask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

// Makes a real PDF in memory with Qt's writer. The inner braces end the painter and writer before
// buffer.data() is read, which is what completes the document.
QByteArray qtPdf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            // A new page only between pages, so a call with 3 gives exactly three pages.
            if (page > 1)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("page %1").arg(page));
        }
    }
    return buffer.data();
}

// The two contents atomic_write_loop alternates between.
const QByteArray kFirst(300 * 1024, 'a');
// These must equal atomic_write_loop's two contents, so killedMidWrite can tell a whole old or
// whole new file from any torn mix.
const QByteArray kSecond(700 * 1024, 'b');

}  // namespace

// Registering the enums lets them be data-table columns read with QFETCH.
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Fault)

class TestAtomicWrite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs each slot once per row that its _data slot adds.
    void replacesOrCreatesWithItsMode_data();
    void replacesOrCreatesWithItsMode();
    void faultsLeaveTheOldFile_data();
    void faultsLeaveTheOldFile();
    void followsSymbolicLinks_data();
    void followsSymbolicLinks();
    void readOnlyFolder();
    void killedMidWrite_data();
    void killedMidWrite();
    void onlyTemporariesOfDeadRunsAreRemoved();
    void syncedBeforeRenamedFolderSyncedAfter_data();
    void syncedBeforeRenamedFolderSyncedAfter();
    void pdfCheck_data();
    void pdfCheck();
    void pdfCheckGuardsTheWrite();
};

void TestAtomicWrite::replacesOrCreatesWithItsMode_data()
{
    QTest::addColumn<Via>("via");
    // -1 means no file exists before the write, so the mode then comes from the umask.
    QTest::addColumn<int>("oldMode");  // -1: no file yet
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::newRow("unnamed, 0600 kept") << Via::Unnamed << 0600 << 022 << 0600;
    QTest::newRow("unnamed, 0640 kept") << Via::Unnamed << 0640 << 077 << 0640;
    QTest::newRow("named, 0600 kept") << Via::Named << 0600 << 022 << 0600;
    QTest::newRow("named, 0664 kept") << Via::Named << 0664 << 022 << 0664;
    QTest::newRow("scratch, 0640 kept") << Via::Scratch << 0640 << 022 << 0640;
    // A new file gets 0666 with the umask removed: 022 gives 0644, 027 gives 0640, 077 gives 0600;
    // the rows above show an existing mode surviving whatever the umask.
    QTest::newRow("unnamed, new file under umask 022") << Via::Unnamed << -1 << 022 << 0644;
    QTest::newRow("named, new file under umask 027") << Via::Named << -1 << 027 << 0640;
    QTest::newRow("scratch, new file under umask 077") << Via::Scratch << -1 << 077 << 0600;
}

void TestAtomicWrite::replacesOrCreatesWithItsMode()
{
    QFETCH(Via, via);
    QFETCH(int, oldMode);
    QFETCH(int, umask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("vela.da1");
    if (oldMode >= 0) {
        // 5000 old bytes against 8 new ones, so any tail of the old file left behind would show in
        // the content comparison.
        writeBytes(path, QByteArray(5000, 'o'));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
    }
    const QByteArray data = "H1\r\nQ4\r\n";
    QString error;
    {
        // The mask is set only around the write, so reads and the temporary folder's cleanup run
        // under the usual one.
        Umask mask{mode_t(umask)};
        QVERIFY2(writeVia(via, path, data, &error), qPrintable(error));
    }
    QCOMPARE(readBytes(path), data);
    // Compared as octal text so a failure prints readable modes such as 644.
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(mode, 8));
    QCOMPARE(entries(dir.path()), QStringList{"vela.da1"});
}

void TestAtomicWrite::faultsLeaveTheOldFile_data()
{
    QTest::addColumn<Via>("via");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    const struct
    {
        const char *name;
        Via via;
    } ways[] = {{"unnamed", Via::Unnamed}, {"named", Via::Named}, {"scratch", Via::Scratch}};
    for (const auto &way : ways) {
        // Starts each row with the way's name and Via, so the lines below only add the fault and
        // the expected reason.
        auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", way.name, what) << way.via; };
        row("full disk") << Fault::FullDisk << systemText(ENOSPC);
        row("file-size limit") << Fault::FileSizeLimit << systemText(EFBIG);
        row("target is a folder") << Fault::TargetIsFolder << systemText(EISDIR);
        row("folder missing") << Fault::MissingFolder << systemText(ENOENT);
        if (way.via != Via::Scratch) {
            // The FIFO row expects a fixed text rather than a systemReason value.
            row("target is a FIFO") << Fault::TargetIsFifo << "通常のファイルではありません";
            row("content check says no") << Fault::CheckRejects << "not what was meant";
        }
    }
}

void TestAtomicWrite::faultsLeaveTheOldFile()
{
    QFETCH(Via, via);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QTemporaryDir base;
    // Made for every row but used only by FullDisk, which is skipped when the small disk could not
    // be mounted.
    SmallDisk disk("64k");
    QString folder = base.path();
    if (fault == Fault::FullDisk) {
        if (!disk.mounted())
            QSKIP("mounting a 64 KB tmpfs needs root with the right to mount");
        folder = disk.path();
    }
    QString path = folder + "/list.dat";
    // The old file is about 8 KB while the new data is 200 KB, more than both the 64 KB disk and
    // the 64 KB size limit, so those faults strike partway through the write.
    const QByteArray old = joinLines(taggedLines(23), "\r\n").repeated(40);  // about 8 KB
    if (fault == Fault::TargetIsFolder)
        QVERIFY(QDir(folder).mkdir("list.dat"));
    else if (fault == Fault::TargetIsFifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        writeBytes(path, old);
    // The old file stays in the real folder while the write aims at a missing subfolder, so the
    // listing below still holds exactly list.dat.
    if (fault == Fault::MissingFolder)
        path = folder + "/gone/list.dat";

    const QByteArray data(200 * 1024, 'n');
    QString error;
    bool written = false;
    {
        // Held in an optional so the limit exists only in its row and is lifted by the closing
        // brace, before the file is read back.
        std::optional<FileSizeLimit> limit;
        if (fault == Fault::FileSizeLimit)
            limit.emplace(64 * 1024);
        written = writeVia(via, path, data, &error,
                           fault == Fault::CheckRejects ? ContentCheck([](const QByteArray &) {
                               return QStringLiteral("not what was meant");
                           })
                                                        : ContentCheck());
    }
    QVERIFY(!written);
    // A scratch-way error may name the target; if it does not, it must name the scratch file
    // instead.
    const QString named = via == Via::Scratch && !error.contains(path) ? scratchBeside(path) : path;
    QVERIFY2(error.contains(named) && error.contains(reason), qPrintable(error));
    // A folder must stay a folder and the FIFO must still exist and not be a regular file;
    // otherwise the old bytes must be intact, except with a missing folder, where no file is at
    // that path.
    if (fault == Fault::TargetIsFolder)
        QVERIFY(QFileInfo(path).isDir());
    else if (fault == Fault::TargetIsFifo)
        QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
    else if (fault != Fault::MissingFolder)
        QVERIFY2(readBytes(path) == old, "the old file changed");
    QCOMPARE(entries(folder), QStringList{"list.dat"});
    // A second, small write succeeding shows the failed one left nothing holding space on the 64
    // KB disk.
    if (fault == Fault::FullDisk) {
        // Nothing left holding the space: a list that fits is written.
        QVERIFY2(writeVia(via, path, "fits\r\n", &error), qPrintable(error));
        QCOMPARE(readBytes(path), QByteArray("fits\r\n"));
    }
}

void TestAtomicWrite::followsSymbolicLinks_data()
{
    // In a folder with a/ and b/, a/link.dat holds the link text; the write
    // must land in the file named, the link staying a link.
    QTest::addColumn<Via>("via");
    // BASE is replaced with the temporary folder's path to make the absolute case.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("secondLink");  // at a/link2.dat when set
    QTest::addColumn<QString>("written");     // the file that gets the bytes
    // False makes the link dangle, so the write has to create the file it points at.
    QTest::addColumn<bool>("existed");
    for (Via via : {Via::Unnamed, Via::Named}) {
        const char *way = via == Via::Unnamed ? "unnamed" : "named";
        QTest::addRow("%s: beside it", way) << via << "list.dat" << "" << "a/list.dat" << true;
        QTest::addRow("%s: into a linked folder", way) << via << "../b/list.dat" << "" << "b/list.dat" << true;
        QTest::addRow("%s: absolute", way) << via << "BASE/b/list.dat" << "" << "b/list.dat" << true;
        // a/link.dat points to link2.dat, resolved inside a/, which points to ../b/list.dat.
        QTest::addRow("%s: a chain", way) << via << "link2.dat" << "../b/list.dat" << "b/list.dat" << true;
        QTest::addRow("%s: dangling, the file is made", way) << via << "../b/new.dat" << "" << "b/new.dat" << false;
    }
}

void TestAtomicWrite::followsSymbolicLinks()
{
    QFETCH(Via, via);
    QFETCH(QString, link);
    QFETCH(QString, secondLink);
    QFETCH(QString, written);
    QFETCH(bool, existed);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    link.replace("BASE", dir.path());
    const QString real = dir.filePath(written);
    if (existed) {
        writeBytes(real, "old\r\n");
        // 0640 differs from what a fresh file would get, so the later mode check proves the
        // existing mode was kept.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    }
    QVERIFY(QFile::link(link, dir.filePath("a/link.dat")));
    if (!secondLink.isEmpty())
        QVERIFY(QFile::link(secondLink, dir.filePath("a/link2.dat")));

    QString error;
    QVERIFY2(writeVia(via, dir.filePath("a/link.dat"), "new\r\n", &error), qPrintable(error));
    QCOMPARE(readBytes(real), QByteArray("new\r\n"));
    // Unchanged link text shows the link itself was not replaced by a regular file.
    QCOMPARE(linkText(dir.filePath("a/link.dat")), link);
    if (existed)
        QCOMPARE(modeOf(real), mode_t(0640));
    // Both folders are searched because the temporary belongs beside the real target, which may be
    // in b/.
    for (const QString &folder : {dir.filePath("a"), dir.filePath("b")})
        for (const QString &name : entries(folder))
            QVERIFY2(!isAtomicWriteTemporary(name), qPrintable(name));
}

void TestAtomicWrite::readOnlyFolder()
{
    // Root ignores folder permissions, so the write would not fail here.
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir dir;
    const QString path = dir.filePath("list.dat");
    writeBytes(path, "old\r\n");
    // Owner read and search only: no new entry can be made in the folder. The guard gives write
    // back so the temporary folder can be removed even if a check returns early.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    auto reopen = qScopeGuard(
        [&] { QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

    for (Via via : {Via::Unnamed, Via::Named, Via::Scratch}) {
        QString error;
        QVERIFY(!writeVia(via, path, "new\r\n", &error));
        // The error must name the folder and carry EACCES's reason.
        QVERIFY2(error.contains(dir.path()) && error.contains(systemText(EACCES)), qPrintable(error));
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
        QCOMPARE(entries(dir.path()), QStringList{"list.dat"});
    }

    // The editor's way out: a file the user may write is written in place.
    AtomicWriteOptions inPlace;
    inPlace.inPlaceWhenFolderIsReadOnly = true;
    QString error;
    QVERIFY2(writeFileAtomically(path, "new and longer\r\n", &error, inPlace), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("new and longer\r\n"));
    // A shorter content after a longer one checks that the file is cut to the new length, not left
    // with the old tail.
    QVERIFY2(writeFileAtomically(path, "short\r\n", &error, inPlace), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("short\r\n"));
    // Once the file itself is read-only, the in-place write fails too and the content stays.
    QFile::setPermissions(path, QFile::ReadOwner);
    QVERIFY(!writeFileAtomically(path, "no\r\n", &error, inPlace));
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("short\r\n"));
}

void TestAtomicWrite::killedMidWrite_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("unnamed temporary") << "unnamed";
    QTest::newRow("named temporary") << "named";
}

void TestAtomicWrite::killedMidWrite()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.dat");
    int leftBehind = 0;
    // Thirty kills, each up to 30 ms after the first write is done, land at different points of
    // later writes.
    const int trials = 30;
    for (int trial = 0; trial < trials; ++trial) {
        // Reset each trial; the loop's first round writes kFirst too, so every whole state is one
        // of the two contents.
        writeBytes(path, kFirst);
        QProcess writer;
        writer.start(QStringLiteral(ATOMIC_WRITE_LOOP), {path, way});
        // Waits for "ready", printed only after round 0's write succeeded; stderr is shown if it
        // never comes.
        QVERIFY2(writer.waitForReadyRead(20000), qPrintable(writer.readAllStandardError()));
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        writer.kill();  // SIGKILL
        QVERIFY(writer.waitForFinished(20000));
        // CrashExit confirms the process died from the signal rather than returning.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray now = readBytes(path);
        QVERIFY2(now == kFirst || now == kSecond, qPrintable(QString("trial %1: %2 bytes").arg(trial).arg(now.size())));
        const QStringList left = entries(dir.path());
        for (const QString &name : left)
            QVERIFY2(name == "list.dat" || isAtomicWriteTemporary(name), qPrintable(name));
        // Adds 1 when anything besides list.dat remained after the kill.
        leftBehind += left.size() > 1;

        // The next run clears what the killed one left.
        QProcess next;
        // A "once" run must remove what the killed run left before it exits with 0.
        next.start(QStringLiteral(ATOMIC_WRITE_LOOP), {path, way, "once"});
        QVERIFY(next.waitForFinished(20000));
        QVERIFY2(next.exitCode() == 0, qPrintable(next.readAllStandardError()));
        QCOMPARE(entries(dir.path()), QStringList{"list.dat"});
    }
    // Only reported; how often a temporary is left depends on timing and is not asserted.
    qInfo("%d of %d kills left a temporary for the next run to remove", leftBehind, trials);
}

void TestAtomicWrite::onlyTemporariesOfDeadRunsAreRemoved()
{
    QTemporaryDir dir;
    // The pid of a process that has already finished gives a dead owner for a temporary's name.
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForStarted());
    const QString dead = QString::number(gone.processId());
    QVERIFY(gone.waitForFinished());
    QProcess alive;
    alive.start("sleep", {"30"});
    QVERIFY(alive.waitForStarted());
    const QString living = QString::number(alive.processId());
    // Ends the sleeping process however the test leaves.
    auto stop = qScopeGuard([&] {
        alive.kill();
        alive.waitForFinished();
    });

    // Hidden, named after the target and owned by the dead pid: the only name expected to be
    // removed.
    const QString stale = ".list.dat.mirovela-" + dead + "-Ab12Cd";
    const QStringList kept = {
        ".list.dat.mirovela-" + living + "-Ab12Cd",                  // being written
        ".list.dat.mirovela-" + QString::number(::getpid()) + "-Ab12Cd",  // this run's
        ".list.dat.mirovela-1-Ab12Cd",                               // init's, never gone
        "list.dat.mirovela-" + dead + "-Ab12Cd",                     // not hidden: not ours
        ".notes.mirovela-" + dead + "-Ab12Cd7",                      // not our pattern
    };
    writeBytes(dir.filePath(stale), "partial");
    for (const QString &name : kept)
        writeBytes(dir.filePath(name), "x");
    // A folder with the same kind of name must survive.
    QDir(dir.path()).mkdir(".d.mirovela-" + dead + "-Ab12Cd");  // a folder is never removed
    QVERIFY(isAtomicWriteTemporary(stale));

    // The count of removed entries must be exactly one.
    QCOMPARE(removeStaleTemporaries(dir.path()), 1);
    QVERIFY(!QFile::exists(dir.filePath(stale)));
    for (const QString &name : kept)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));

    // A write is the next run: the first one into a folder clears it too.
    QTemporaryDir other;
    writeBytes(other.filePath(stale), "partial");
    QString error;
    QVERIFY2(writeFileAtomically(other.filePath("list.dat"), "new\r\n", &error), qPrintable(error));
    QCOMPARE(entries(other.path()), QStringList{"list.dat"});
}

void TestAtomicWrite::syncedBeforeRenamedFolderSyncedAfter_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("exists");
    QTest::newRow("unnamed temporary, replacing") << "unnamed" << true;
    QTest::newRow("named temporary, replacing") << "named" << true;
    QTest::newRow("unnamed temporary, a new file") << "unnamed" << false;
    QTest::newRow("scratch file, replacing") << "scratch" << true;
}

// One file written on its own, outside any batch, watched from outside: the
// new file synced before its rename, and the folder synced after it (else
// a power cut may bring back the old name's old file, or no file at all).
void TestAtomicWrite::syncedBeforeRenamedFolderSyncedAfter()
{
    QFETCH(QString, way);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    // Symbolic links in the temporary path are resolved so the folder text can match the logged
    // folder exactly.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString path = folder + "/list.dat";
    if (exists)
        writeBytes(path, "old\r\n");
    QTemporaryDir logDir;
    const QString log = logDir.filePath("sync.log");
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The preloaded library writes one line per watched call to the log named in the second
    // variable; the checks below read its rename and fsync lines.
    environment.insert("LD_PRELOAD", SYNC_ORDER_SHIM);
    environment.insert("MIROVELA_SYNC_LOG", log);
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(ATOMIC_WRITE_LOOP), {path, way, "once"});
    QVERIFY(writer.waitForFinished(20000));
    QVERIFY2(writer.exitCode() == 0, qPrintable(writer.readAllStandardError()));
    // A "once" run writes round 0 only, which is kFirst.
    QCOMPARE(readBytes(path), kFirst);

    const QStringList noted = QString::fromUtf8(readBytes(log)).split('\n', Qt::SkipEmptyParts);
    const QString seen = "\n" + noted.join('\n');
    // The rename whose target is list.dat; its second field is the temporary's name.
    const int renamed = noted.indexOf(QRegularExpression("^rename \\S+ list\\.dat$"));
    QVERIFY2(renamed >= 0, qPrintable("the file was never renamed into place:" + seen));
    const int synced = noted.indexOf("fsync file " + noted.at(renamed).section(' ', 1, 1));
    // The new file's fsync must come earlier in the log than its rename.
    QVERIFY2(synced >= 0 && synced < renamed, qPrintable("the new file must be synced before its rename:" + seen));
    // Searching from the rename means a folder fsync logged earlier does not count.
    QVERIFY2(noted.indexOf("fsync folder " + folder, renamed) > renamed,
             qPrintable("the folder must be synced after the rename:" + seen));
}

void TestAtomicWrite::pdfCheck_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // With 0 the check must fail and its reason must contain the row's text.
    QTest::addColumn<int>("pages");  // 0: not a PDF
    QTest::addColumn<QString>("reason");
    const QByteArray three = qtPdf(3);
    auto edited = [&](const char *from, const char *to) {
        QByteArray copy = three;
        return copy.replace(from, to);
    };
    // The startxref number becomes 12, an offset that no longer leads to the cross-reference data.
    QByteArray wrongXref = three;
    wrongXref.replace(QRegularExpression("startxref\\s+\\d+").match(QString::fromLatin1(three)).captured().toLatin1(),
                      "startxref\n12");
    QTest::newRow("Qt's three pages") << three << 3 << "";
    QTest::newRow("Qt's one page") << qtPdf(1) << 1 << "";
    // Removing the end drops the final %%EOF, which the reason then names.
    QTest::newRow("cut in half") << three.left(three.size() / 2) << 0 << "%%EOF";
    QTest::newRow("last bytes missing") << three.chopped(3) << 0 << "%%EOF";
    QTest::newRow("empty") << QByteArray() << 0 << "%PDF-";
    QTest::newRow("text") << QByteArray("an older sheet\n%%EOF\n") << 0 << "%PDF-";
    QTest::newRow("startxref points elsewhere") << wrongXref << 0 << "startxref";
    QTest::newRow("no catalog") << edited("/Root", "/Rxxt") << 0 << "/Root";
    QTest::newRow("no page count") << edited("/Count", "/Cxxnt") << 0 << "ページ数";
}

void TestAtomicWrite::pdfCheck()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pages);
    QFETCH(QString, reason);
    const PdfCheck check = checkPdf(bytes);
    // ok must match whether the row expects pages; only a passing check is compared on page count.
    QCOMPARE(check.ok, pages > 0);
    if (pages > 0)
        QCOMPARE(check.pages, pages);
    else
        QVERIFY2(check.reason.contains(reason), qPrintable(check.reason));
}

void TestAtomicWrite::pdfCheckGuardsTheWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    // The one-page PDF stays in the file through both rejected writes below.
    const QByteArray old = qtPdf(1);
    writeBytes(path, old);
    const QByteArray two = qtPdf(2);
    AtomicWriteOptions options;
    QString error;

    options.check = pdfContentCheck(3);
    QVERIFY(!writeFileAtomically(path, two, &error, options));
    // The message names the file with both counts, the 3 expected and the 2 found.
    QVERIFY2(error.contains(path) && error.contains("3") && error.contains("2"), qPrintable(error));
    options.check = pdfContentCheck();
    // With no page count given, data missing its last 100 bytes is still rejected, on its %%EOF.
    QVERIFY(!writeFileAtomically(path, two.left(two.size() - 100), &error, options));
    QVERIFY2(error.contains("%%EOF"), qPrintable(error));
    QCOMPARE(readBytes(path), old);

    options.check = pdfContentCheck(2);
    QVERIFY2(writeFileAtomically(path, two, &error, options), qPrintable(error));
    QCOMPARE(readBytes(path), two);
    // After the accepted write only the target remains in the folder.
    QCOMPARE(entries(dir.path()), QStringList{"sheet.pdf"});
}

// Builds main to run every private slot of the class.
QTEST_MAIN(TestAtomicWrite)
#include "tst_atomic_write.moc"
