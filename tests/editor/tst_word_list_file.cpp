/*
 * Exercises the word-list file functions by building files in temporary folders and reading back
 * the exact bytes that wordListBytes, saveWordList and deleteWordList leave behind. Saves are
 * checked for CR LF line ends, for refusing bad names and unencodable text, and for keeping the
 * old file whole when a write fails. Deletes are checked against the trash layout: an info entry
 * beside each moved file, the home trash chosen from HOME and XDG_DATA_HOME, and a volume's own
 * .Trash or .Trash-UID folder. Tests change the current folder and the environment, and cleanup
 * puts both back after every test.
 */
#include "common/test_files.h"
#include "editor/word_list_file.h"
#include "platform/text_encoding.h"
#include "wordlist/line_reader.h"
#include "wordlist/loading.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace editor;
using namespace testfiles;
using wordlist::splitLines;

// Qt Test calls initTestCase once before any test and cleanup after each test function, and for
// data-driven tests after each row.
class TestWordListFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void bytesOfTheEditBox_data();
    void bytesOfTheEditBox();
    void unchangedLoadAndSaveGivesTheSameBytes();
    void notAFileName_data();
    void notAFileName();
    void nameWithoutExtensionIsWritten();
    void unencodableTextWritesNothing();
    void failedWriteLeavesTheOldFileWhole();
    void readOnlyFolderWritableFile();
    void deleteMovesToTrashOrRemoves();
    void deleteGoesToTheHomeTrash_data();
    void deleteGoesToTheHomeTrash();
    void deleteWithoutATrashRemovesTheFile();
    void deleteOnAnotherVolumeUsesThatVolumesTrash_data();
    void deleteOnAnotherVolumeUsesThatVolumesTrash();
    void cleanup();

private:
    // Lives for the whole run, so the XDG_DATA_HOME set in initTestCase keeps pointing at an
    // existing folder until the object is destroyed.
    QTemporaryDir m_home;
    // What a test changed in the process, put back after it.
    QString m_cwd;
    // HOME as it was at start, put back by cleanup because several delete tests point HOME at a
    // throwaway folder.
    QByteArray m_homeVar;
    // Read after initTestCase has set XDG_DATA_HOME, so cleanup restores the temporary home, not
    // the tester's own value.
    QByteArray m_dataHomeVar;
    // Trash folders on the shared volume that a test may have made, directly or through a delete;
    // cleanup removes them recursively, and a path never made is simply absent.
    QStringList m_madeOnSharedVolume;

    // The folder of the word lists is the process's current folder, as when
    // the program starts there.
    static void workIn(const QString &folder) { QVERIFY(QDir::setCurrent(folder)); }
    // Hidden and system entries are included so that a leftover dot file or temporary file counts;
    // sorting by name keeps the comparisons stable.
    static QStringList everythingIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The entry the trash keeps for a file: its [Trash Info] lines.
    static QStringList trashInfo(const QString &trash, const QString &name)
    {
        // A file of three lines ending in a line end splits into four pieces, the last empty; only
        // that exact shape is trimmed, so any other shape keeps its size and fails the caller's
        // size check.
        QStringList lines = QString::fromUtf8(readBytes(trash + "/info/" + name + ".trashinfo")).split('\n');
        if (lines.size() == 4 && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

// Runs even when a check has returned early, so the next test never inherits a changed folder,
// HOME or trash location.
void TestWordListFile::cleanup()
{
    QDir::setCurrent(m_cwd);
    qputenv("HOME", m_homeVar);
    qputenv("XDG_DATA_HOME", m_dataHomeVar);
    for (const QString &path : std::as_const(m_madeOnSharedVolume))
        QDir(path).removeRecursively();
    m_madeOnSharedVolume.clear();
}

void TestWordListFile::initTestCase()
{
    // Deleted files go to this trash, not the tester's own.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    // The current folder is recorded here because tests switch it with workIn.
    m_cwd = QDir::currentPath();
    m_homeVar = qgetenv("HOME");
    m_dataHomeVar = qgetenv("XDG_DATA_HOME");
}

// Each row pairs the edit box's text with the bytes expected on disk.
void TestWordListFile::bytesOfTheEditBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ends in a line end") << "apple\nりんご\n" << QByteArray("apple\r\n\x82\xe8\x82\xf1\x82\xb2\r\n");
    // A missing final line end is added, so the last line still ends in CR LF.
    QTest::newRow("no final line end") << "apple\nbanana" << QByteArray("apple\r\nbanana\r\n");
    // Empty text still gives one line end, not zero bytes.
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("look-alikes typed on Linux") << "1〜3 − —" << QByteArray("1\x81\x60" "3 \x81\x7c \x81\x5c\r\n");
    // A CR LF already in the text is not turned into CR CR LF.
    QTest::newRow("CR LF kept single") << "a\r\nb\r\n" << QByteArray("a\r\nb\r\n");
}

void TestWordListFile::bytesOfTheEditBox()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QString refusal;
    // For text that encodes, the refusal message must stay empty.
    QCOMPARE(wordListBytes(text, &refusal), bytes);
    QVERIFY(refusal.isEmpty());
}

// Loads a shipped example, then saves the editor's unchanged text twice over, to show that a round
// trip neither alters bytes nor drifts across repeated rounds.
void TestWordListFile::unchangedLoadAndSaveGivesTheSameBytes()
{
    QTemporaryDir dir;
    const QByteArray original = readBytes(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    // Guards that the example is a full 23-line list, so the round trip covers every line.
    QCOMPARE(splitLines(original).size(), 23);
    writeBytes(dir.filePath("animals.dat"), original);
    for (int round = 0; round < 2; ++round) {
        const wordlist::LoadResult loaded = wordlist::loadWordList(dir.path(), "animals.dat", wordlist::WorkingCopy::Editor);
        QVERIFY(loaded.ok);
        // The text goes through the same decoding the edit box uses, so the save sees what a user
        // would leave unchanged.
        const SaveOutcome saved = saveWordList(dir.path(), "animals.dat", platform::decodeForTextBox(loaded.text));
        QCOMPARE(saved.kind, SaveOutcome::Saved);
        QCOMPARE(readBytes(dir.filePath("animals.dat")), original);
    }
}

// Names that do not name a file in the folder: empty, the dot entries, a path through a subfolder,
// and an existing folder.
void TestWordListFile::notAFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("a path") << "sub/words.txt";
    QTest::newRow("a folder that exists") << "folder";
}

void TestWordListFile::notAFileName()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    QDir(dir.path()).mkdir("sub");
    // Both subfolders exist, so "sub/words.txt" and "folder" would be reachable if the name were
    // not refused.
    const SaveOutcome outcome = saveWordList(dir.path(), name, "text");
    QCOMPARE(outcome.kind, SaveOutcome::Failed);
    // Only the first line of the message is fixed text, so only that line is compared.
    QCOMPARE(outcome.message.section('\n', 0, 0), QString("パスが見つからないか、保存するファイル名が正しくありません"));
    QVERIFY(!QFile::exists(dir.filePath("sub/words.txt")));
    // Deleting refuses the same names and reports failure.
    QVERIFY(!deleteWordList(dir.path(), name));
}

void TestWordListFile::nameWithoutExtensionIsWritten()
{
    QTemporaryDir dir;
    // A name with no extension is used as given, and the final line end is still added.
    QCOMPARE(saveWordList(dir.path(), "words1", "one\ntwo").kind, SaveOutcome::Saved);
    QCOMPARE(readBytes(dir.filePath("words1")), QByteArray("one\r\ntwo\r\n"));
}

void TestWordListFile::unencodableTextWritesNothing()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("w.txt"), "old\r\n");
    const SaveOutcome outcome = saveWordList(dir.path(), "w.txt", "apple\nsmile 😀\n");
    QCOMPARE(outcome.kind, SaveOutcome::Unencodable);
    QVERIFY2(outcome.message.contains("2行目") && outcome.message.contains("😀"), qPrintable(outcome.message));
    QCOMPARE(readBytes(dir.filePath("w.txt")), QByteArray("old\r\n"));
    // Hidden files are listed too, so a temporary file left by an abandoned save would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"w.txt"});
}

void TestWordListFile::failedWriteLeavesTheOldFileWhole()
{
    // The disk "fills up" after 1000 bytes: the file-size limit makes every
    // write past it fail, as a full disk would.
    QTemporaryDir dir;
    // The old file is a full list, kept to compare byte for byte after the failed save.
    const QByteArray old = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("w.txt"), old);
    // With SIGXFSZ ignored, writing past the limit fails with an error instead of killing the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 5000 characters plus a line end exceed the 1000-byte limit, so the write fails partway.
    const SaveOutcome outcome = saveWordList(dir.path(), "w.txt", QString(5000, QLatin1Char('x')));
    // The limit is restored before any check, since a failing check returns at once and would
    // leave the small limit in place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(outcome.kind, SaveOutcome::Failed);
    // The fixed text, then why: the path and the system's reason.
    QCOMPARE(outcome.message.section('\n', 0, 0), platform::translated(kSaveFailure));
    // The lines after the first must contain the full path of the file.
    QVERIFY2(outcome.message.section('\n', 1).contains(dir.filePath("w.txt")), qPrintable(outcome.message));
    QCOMPARE(readBytes(dir.filePath("w.txt")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"w.txt"});
}

void TestWordListFile::readOnlyFolderWritableFile()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir dir;
    writeBytes(dir.filePath("w.txt"), "old\r\n");
    // The owner may read and enter the folder but not add or remove entries, so the save succeeds
    // only if the existing file can be written as it stands.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const SaveOutcome outcome = saveWordList(dir.path(), "w.txt", "new\n");
    // Write permission comes back before the checks, so the temporary folder can still be removed
    // if a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(outcome.kind, SaveOutcome::Saved);
    QCOMPARE(readBytes(dir.filePath("w.txt")), QByteArray("new\r\n"));
}

void TestWordListFile::deleteMovesToTrashOrRemoves()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("gone.txt"), "x\r\n");
    QVERIFY(deleteWordList(dir.path(), "gone.txt"));
    QVERIFY(!QFile::exists(dir.filePath("gone.txt")));
    QString detail;
    // The second delete finds no file, fails, and names the full path in the detail.
    QVERIFY(!deleteWordList(dir.path(), "gone.txt", &detail));
    QVERIFY(detail.contains(dir.filePath("gone.txt")));
}

void TestWordListFile::deleteGoesToTheHomeTrash_data()
{
    QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME, "~" for the home folder; empty: unset
    QTest::addColumn<QString>("trash");     // where the trash is expected, "~" for the home folder
    // With XDG_DATA_HOME unset and no .local/share in the home yet, the trash and its parents must
    // be made.
    QTest::newRow("a new home: no ~/.local/share yet") << "" << "~/.local/share/Trash";
    QTest::newRow("XDG_DATA_HOME, not made yet") << "~/data" << "~/data/Trash";
    // A relative XDG_DATA_HOME is ignored; had it been used, a "data" folder would appear in the
    // word lists' folder and fail the emptiness check.
    QTest::newRow("XDG_DATA_HOME not absolute: ignored") << "data" << "~/.local/share/Trash";
}

void TestWordListFile::deleteGoesToTheHomeTrash()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, trash);
    QTemporaryDir home;
    QTemporaryDir folder;
    qputenv("HOME", home.path().toUtf8());
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome.replace("~", home.path()).toUtf8());
    trash.replace("~", home.path());
    workIn(folder.path());

    // A name with non-ASCII characters and a space checks the percent-encoding of the Path line.
    const QString name = QStringLiteral("どうぶつ 1.txt");
    writeBytes(folder.filePath(name), "first\r\n");
    QVERIFY(deleteWordList(folder.path(), name));
    // The same name is deleted a second time, so the second file must take another name in the
    // trash instead of overwriting the first.
    writeBytes(folder.filePath(name), "second\r\n");
    QVERIFY(deleteWordList(folder.path(), name));

    // Nothing is left behind in the word lists' folder, nothing is added.
    QCOMPARE(everythingIn(folder.path()), QStringList{});
    // Both went to the trash, neither replacing the other, each with the
    // entry that lets the desktop put it back.
    const QStringList kept = QDir(trash + "/files").entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    QSet<QByteArray> contents;
    for (const QString &entry : kept) {
        contents.insert(readBytes(trash + "/files/" + entry));
        const QStringList info = trashInfo(trash, entry);
        QCOMPARE(info.size(), 3);
        QCOMPARE(info.at(0), QString("[Trash Info]"));
        // Path holds the full original path, percent-encoded with slashes kept.
        QCOMPARE(info.at(1), "Path=" + QString::fromLatin1(QUrl::toPercentEncoding(folder.filePath(name), "/")));
        // "DeletionDate=" is 13 characters, so mid(13) leaves just the date, which must parse as
        // ISO.
        QVERIFY2(QDateTime::fromString(info.at(2).mid(13), Qt::ISODate).isValid() && info.at(2).startsWith("DeletionDate="),
                 qPrintable(info.at(2)));
    }
    QCOMPARE(contents, (QSet<QByteArray>{"first\r\n", "second\r\n"}));
    // The trash folder must give others no read, write or search access.
    QCOMPARE(QFileInfo(trash).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions{});
}

void TestWordListFile::deleteWithoutATrashRemovesTheFile()
{
    // A home in which no trash can be made: its path runs through a file.
    QTemporaryDir scratch;
    QTemporaryDir folder;
    // HOME points at a regular file, so no trash can be made beneath it; the delete must still
    // succeed by removing the file outright.
    writeBytes(scratch.filePath("not-a-folder"), "");
    qputenv("HOME", scratch.filePath("not-a-folder").toUtf8());
    qunsetenv("XDG_DATA_HOME");
    workIn(folder.path());
    writeBytes(folder.filePath("x.txt"), "x\r\n");
    QVERIFY(deleteWordList(folder.path(), "x.txt"));
    QCOMPARE(everythingIn(folder.path()), QStringList{});
    // Nothing was made beside the file that stands in for the home.
    QCOMPARE(everythingIn(scratch.path()), QStringList{"not-a-folder"});
}

void TestWordListFile::deleteOnAnotherVolumeUsesThatVolumesTrash_data()
{
    QTest::addColumn<QString>("setup");  // what stands on the volume before
    QTest::addColumn<QString>("trash");  // where the file goes; empty: it is removed
    // On a volume with no trash, the user's own .Trash-UID is made there.
    QTest::newRow("nothing: the user's own .Trash-UID") << "none" << ".Trash-UID";
    QTest::newRow("a sticky .Trash: its UID folder") << "sticky .Trash" << ".Trash/UID";
    // A .Trash without the sticky bit is passed over for .Trash-UID, and a later check confirms
    // the .Trash stays empty.
    QTest::newRow(".Trash without the sticky bit: not used") << "plain .Trash" << ".Trash-UID";
    // A .Trash-UID owned by another user is not used, and the file is removed outright.
    QTest::newRow(".Trash-UID of another user: removed") << "foreign .Trash-UID" << "";
}

void TestWordListFile::deleteOnAnotherVolumeUsesThatVolumesTrash()
{
    QFETCH(QString, setup);
    QFETCH(QString, trash);
    // /dev/shm is a volume of its own (tmpfs) beside the home's.
    const QString volume = QStringLiteral("/dev/shm");
    QTemporaryDir home;
    struct stat volumeStat = {}, homeStat = {};
    // The test needs /dev/shm to exist, to be writable and to sit on a device other than the
    // home's; otherwise the volume trash would never be chosen.
    if (::stat(QFile::encodeName(volume).constData(), &volumeStat) != 0 || ::access("/dev/shm", W_OK) != 0
        || ::stat(QFile::encodeName(home.path()).constData(), &homeStat) != 0 || volumeStat.st_dev == homeStat.st_dev)
        QSKIP("no writable volume apart from the home's");
    const QString uid = QString::number(::getuid());
    const QString adminPath = volume + "/.Trash";
    const QString ownPath = volume + "/.Trash-" + uid;
    if (QFileInfo::exists(adminPath) || QFileInfo::exists(ownPath))
        QSKIP("the volume has a trash already; it is not the test's to change");
    // Rows other than "none" make folders on the volume and change their owner, so they run only
    // as user 0.
    if (setup != "none" && ::getuid() != 0)
        QSKIP("only an administrator makes another's folders");
    // Recorded before anything is made, so cleanup also removes the .Trash-UID that the delete
    // itself creates, even if a check fails first.
    m_madeOnSharedVolume << adminPath << ownPath;
    if (setup.endsWith(".Trash")) {
        QVERIFY(QDir(volume).mkdir(".Trash"));
        // 01777 grants everyone full access and adds the sticky bit, while 0777 is the same
        // without the sticky bit.
        QCOMPARE(::chmod(QFile::encodeName(adminPath).constData(), setup == "sticky .Trash" ? 01777 : 0777), 0);
    } else if (setup == "foreign .Trash-UID") {
        QVERIFY(QDir(volume).mkdir(".Trash-" + uid));
        // Hands the folder to an owner other than the running user.
        QCOMPARE(::chown(QFile::encodeName(ownPath).constData(), 65534, 65534), 0);
    }

    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    QTemporaryDir folder(volume + "/lists-XXXXXX");
    QVERIFY(folder.isValid());
    workIn(folder.path());
    writeBytes(folder.filePath("x.txt"), "x\r\n");
    QVERIFY(deleteWordList(folder.path(), "x.txt"));
    QCOMPARE(everythingIn(folder.path()), QStringList{});
    // No .local in the home shows that the volume's trash was used instead of the home trash.
    QVERIFY(!QFileInfo::exists(home.path() + "/.local"));

    if (trash.isEmpty()) {
        QCOMPARE(everythingIn(ownPath), QStringList{});
        return;
    }
    // With a uid of 1000, ".Trash/UID" becomes "/dev/shm/.Trash/1000".
    trash = volume + "/" + trash.replace("UID", uid);
    QCOMPARE(readBytes(trash + "/files/x.txt"), QByteArray("x\r\n"));
    // The path from the volume's top, so the entry holds wherever the volume is mounted.
    QCOMPARE(trashInfo(trash, "x.txt").value(1),
             "Path=" + QString::fromLatin1(QUrl::toPercentEncoding(folder.filePath("x.txt").mid(volume.size() + 1), "/")));
    if (setup == "plain .Trash")
        QCOMPARE(everythingIn(adminPath), QStringList{});
}

QTEST_MAIN(TestWordListFile)
#include "tst_word_list_file.moc"
