/*
 * Tests loadWordList and drawBankIntoWorkingCopy, which read a list and write it, with CR LF line
 * ends and one extra CR LF, into a working copy: vela.da1 for the main window and mirovela.da1 for
 * the editor. The cases check that the source file is left as it was and that the scratch file
 * mirovela.da0 is removed. They also check that a failed read keeps the old working copy, that an
 * unwritable copy is reported with its path, and that a read-only folder moves the copies into a
 * per-folder cache under XDG_CACHE_HOME. Each test works in its own QTemporaryDir so no case sees
 * another's files.
 */
#include "common/test_files.h"
#include "platform/file_identity.h"
#include "wordlist/bank_loading.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace wordlist;
using namespace testfiles;

namespace {

// A bank of one unit of twelve pairs, drawn as the window draws it.
LoadResult drawSmallBank(const QString &folder)
{
    // A first row followed by twelve comma-separated pairs, each built as UTF-8 text.
    QByteArray csv = "日本語,英語\n";
    for (int i = 1; i <= 12; ++i)
        csv += QStringLiteral("く%1,word%1\n").arg(i).toUtf8();
    const WordBank bank = parseWordBank(csv);
    // The draw goes into the main working copy like a loaded list, so the failure and cache tests
    // can run for banks as well as lists.
    return drawBankIntoWorkingCopy(folder, "words.csv", bank, BankUnitChoice{}, 7, WorkingCopy::Main);
}

}  // namespace

class TestLoading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsIntoTheMainWorkingCopy_data();
    void loadsIntoTheMainWorkingCopy();
    void editorFormWritesItsOwnCopy();
    void loadingTwiceEqualsOnce();
    void missingFileKeepsOldWorkingCopy();
    void unwritableWorkingCopyIsReported_data();
    void unwritableWorkingCopyIsReported();
    void unreadableFileIsReported();
    void readOnlyFolderKeepsItsCopyInTheCache();
    void foldersKeepTheirCopiesApart();
    void fileExistsSeesFilesOnly();
    void workingCopyEndsWithOneLineEndMore_data();
    void workingCopyEndsWithOneLineEndMore();
};

// Each row gives the file's bytes, whether a leftover scratch file is present beforehand, and the
// text loadWordList must return. Any line-end style loads as the CR LF list, 30 lines are kept
// whole rather than cut to 23, and bytes that are not Shift_JIS pass through.
void TestLoading::loadsIntoTheMainWorkingCopy_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("scratchPresent");
    QTest::addColumn<QByteArray>("expectedText");

    const QByteArray list23 = joinLines(taggedLines(23), "\r\n");
    const QByteArray list30 = joinLines(taggedLines(30), "\r\n");
    QTest::newRow("23 lines, final CR LF") << list23 << false << list23;
    QTest::newRow("23 lines, scratch present") << list23 << true << list23;
    // Without a final CR LF the loaded text gains one, so it equals the full 23-line list.
    QTest::newRow("23 lines, no final CR LF") << joinLines(taggedLines(23), "\r\n", false) << false << list23;
    QTest::newRow("LF only") << joinLines(taggedLines(23), "\n") << false << list23;
    QTest::newRow("CR only") << joinLines(taggedLines(23), "\r") << false << list23;
    QTest::newRow("30 lines load whole") << list30 << false << list30;
    // An empty file loads as empty text, and its working copy is a lone CR LF.
    QTest::newRow("empty file") << QByteArray() << true << QByteArray();
    QTest::newRow("bytes that are not Shift_JIS")
        << QByteArray("\x81\r\n\xff\xa0\x80\r\n", 8) << false << QByteArray("\x81\r\n\xff\xa0\x80\r\n", 8);
}

void TestLoading::loadsIntoTheMainWorkingCopy()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, scratchPresent);
    QFETCH(QByteArray, expectedText);

    QTemporaryDir dir;
    writeBytes(dir.filePath("words.dat"), file);
    if (scratchPresent)
        writeBytes(dir.filePath("mirovela.da0"), "left over\r\n");

    const LoadResult result = loadWordList(dir.path(), "words.dat", WorkingCopy::Main);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.sourcePath, dir.path() + "/words.dat");
    QCOMPARE(result.text, expectedText);
    // The working copy is the returned text plus one CR LF, which leaves an empty last line after
    // the list.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), expectedText + "\r\n");
    // Loading into Main removes a leftover scratch file and does not create the editor's copy.
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da1")));
    // The source file is only read; its bytes stay as they were, whatever line ends it had.
    QCOMPARE(readBytes(dir.filePath("words.dat")), file);
}

// The editor form writes mirovela.da1 and leaves vela.da1 alone, so the two windows' copies do not
// overwrite each other.
void TestLoading::editorFormWritesItsOwnCopy()
{
    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit1.txt"), list);
    const LoadResult result = loadWordList(dir.path(), "unit1.txt", WorkingCopy::Editor);
    QVERIFY(result.ok);
    QCOMPARE(result.fileName, QString("unit1.txt"));
    QCOMPARE(readBytes(dir.filePath("mirovela.da1")), list + "\r\n");
    QVERIFY(!QFile::exists(dir.filePath("vela.da1")));
}

void TestLoading::loadingTwiceEqualsOnce()
{
    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\n");
    writeBytes(dir.filePath("a.dat"), list);
    QVERIFY(loadWordList(dir.path(), "a.dat", WorkingCopy::Main).ok);
    const QByteArray once = readBytes(dir.filePath("vela.da1"));
    // The file identity is taken after the first load and compared after the second; the identity
    // must be set, so the check cannot pass on two empty results.
    const auto identity = platform::fileIdentity(dir.filePath("vela.da1"));
    QVERIFY(loadWordList(dir.path(), "a.dat", WorkingCopy::Main).ok);
    QCOMPARE(readBytes(dir.filePath("vela.da1")), once);
    // The same bytes are not written again: no new file replaced the copy.
    QVERIFY(identity && platform::fileIdentity(dir.filePath("vela.da1")) == identity);
}

// A file that cannot be found gives an error naming its full path, and the working copy loaded
// earlier stays byte for byte.
void TestLoading::missingFileKeepsOldWorkingCopy()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("vela.da1"), "old list\r\n\r\n");
    const LoadResult result = loadWordList(dir.path(), "gone.dat", WorkingCopy::Main);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(dir.filePath("gone.dat")), qPrintable(result.error));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("old list\r\n\r\n"));
}

void TestLoading::unwritableWorkingCopyIsReported_data()
{
    // The same check runs for a plain list and for a bank drawn by drawSmallBank.
    QTest::addColumn<bool>("fromBank");
    QTest::newRow("a list") << false;
    QTest::newRow("a bank's draw") << true;
}

void TestLoading::unwritableWorkingCopyIsReported()
{
    QFETCH(bool, fromBank);
    // A folder where the working copy should be cannot be replaced, even by root.
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.dat"), "x\r\n");
    // A folder in place of vela.da1 makes the write fail while the read of the source succeeds.
    QVERIFY(QDir(dir.path()).mkdir("vela.da1"));
    const LoadResult result = fromBank ? drawSmallBank(dir.path()) : loadWordList(dir.path(), "a.dat", WorkingCopy::Main);
    QVERIFY(!result.ok);
    // read is true because the failure came after reading, so the message starts with the
    // translated working-copy failure text rather than a read error.
    QVERIFY(result.read);
    QVERIFY2(result.message().startsWith(platform::translated(kWorkingCopyFailure)), qPrintable(result.message()));
    QVERIFY2(result.error.contains(dir.filePath("vela.da1")), qPrintable(result.error));
    // The folder standing in for the copy is still there after the failure.
    QVERIFY(QFileInfo(dir.filePath("vela.da1")).isDir());
}

void TestLoading::unreadableFileIsReported()
{
    if (runningAsRoot())
        QSKIP("root reads any file whatever its mode");
    QTemporaryDir dir;
    writeBytes(dir.filePath("vela.da1"), "old\r\n\r\n");
    writeBytes(dir.filePath("secret.dat"), "x\r\n");
    // Leaving only WriteOwner takes read permission from the owner, so opening the file for
    // reading fails.
    QFile::setPermissions(dir.filePath("secret.dat"), QFile::WriteOwner);
    const LoadResult result = loadWordList(dir.path(), "secret.dat", WorkingCopy::Main);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(dir.filePath("secret.dat")));
    // A failed read leaves the earlier working copy exactly as it was.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("old\r\n\r\n"));
}

// With the folder read-only, both loads and a bank's draw must leave the folder's files untouched
// and write their copies into the folder that cacheFolderFor gives. Permissions are restored
// before any check, because a failed check returns from the slot and would otherwise leave a
// folder that QTemporaryDir cannot empty.
void TestLoading::readOnlyFolderKeepsItsCopyInTheCache()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir cache;
    // Points the cache at a temporary folder so the test does not write into the user's own cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.dat"), "new\r\n");
    writeBytes(dir.filePath("vela.da1"), "old\r\n\r\n");
    writeBytes(dir.filePath("mirovela.da0"), "leftover");
    // Owner read and search only: files can be read, but none can be created, removed or replaced.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const LoadResult main = loadWordList(dir.path(), "a.dat", WorkingCopy::Main);
    const LoadResult editor = loadWordList(dir.path(), "a.dat", WorkingCopy::Editor);
    // The working folder is read before the draw so that listCopy holds what the list load wrote;
    // the draw later replaces vela.da1 in the same cache folder.
    const QString workFolderBeforeDraw = workingFolderFor(dir.path());
    const QByteArray listCopy = readBytes(workFolderBeforeDraw + "/vela.da1");
    // A bank's draw takes the list's place in the cache, as a list would.
    const LoadResult drawn = drawSmallBank(dir.path());
    const QStringList inFolder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    const QString workFolder = workingFolderFor(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(main.ok, qPrintable(main.error));
    QVERIFY2(editor.ok, qPrintable(editor.error));
    // Nothing in the list's folder changed, the scratch file included.
    QCOMPARE(inFolder, QStringList({"a.dat", "mirovela.da0", "vela.da1"}));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("old\r\n\r\n"));
    const QString copies = cacheFolderFor(dir.path());
    QVERIFY2(copies.startsWith(cache.path() + "/mirovela/"), qPrintable(copies));
    QCOMPARE(workFolder, copies);
    // The cache copy holds the new list plus the extra CR LF, while the folder's own vela.da1
    // keeps the old text.
    QCOMPARE(listCopy, QByteArray("new\r\n\r\n"));
    QVERIFY2(drawn.ok, qPrintable(drawn.error));
    QCOMPARE(readBytes(copies + "/vela.da1"), drawn.text + "\r\n");
    // The editor load's copy in the cache holds the new list as well.
    QCOMPARE(readBytes(copies + "/mirovela.da1"), QByteArray("new\r\n\r\n"));
    // The cache folder grants neither read nor write permission to others.
    QCOMPARE(QFileInfo(copies).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    qunsetenv("XDG_CACHE_HOME");
}

// cacheFolderFor gives one cache folder per real folder. A trailing slash, or a '..' that leads
// back, gives the same folder. A different folder whose last part has the same name gets another
// cache folder, named after that last part followed by '-'.
void TestLoading::foldersKeepTheirCopiesApart()
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // Two folders of one name, and one that is the same folder written otherwise.
    const QString first = cacheFolderFor("/school/5年/lists");
    QCOMPARE(cacheFolderFor("/school/5年/lists/"), first);
    QCOMPARE(cacheFolderFor("/school/5年/../5年/lists"), first);
    QVERIFY(cacheFolderFor("/school/6年/lists") != first);
    QVERIFY2(QFileInfo(first).fileName().startsWith("lists-"), qPrintable(first));
    QCOMPARE(QFileInfo(first).path(), cache.path() + "/mirovela");
    // A folder that can be written keeps its copies beside its lists.
    QTemporaryDir writable;
    // workingFolderFor returns the folder itself when it can be written, and the cache folder when
    // it cannot, as the read-only test shows.
    QCOMPARE(workingFolderFor(writable.path()), writable.path());
    qunsetenv("XDG_CACHE_HOME");
}

// FileExists is true for a regular file, even an empty one, and false for a folder or a name with
// nothing behind it.
void TestLoading::fileExistsSeesFilesOnly()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("f"), "");
    QDir(dir.path()).mkdir("d");
    QVERIFY(FileExists(dir.filePath("f")));
    QVERIFY(!FileExists(dir.filePath("d")));
    QVERIFY(!FileExists(dir.filePath("none")));
}

void TestLoading::workingCopyEndsWithOneLineEndMore_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("23 lines") << joinLines(taggedLines(23), "\r\n");
    QTest::newRow("a last line left empty") << QByteArray("a\r\nb\r\n\r\n");
    QTest::newRow("LF and no last line end") << QByteArray("a\nb");
}

// What a working copy holds counts as the list it was written from.
void TestLoading::workingCopyEndsWithOneLineEndMore()
{
    QFETCH(QByteArray, list);
    QTemporaryDir dir;
    writeBytes(dir.filePath("l.dat"), list);
    const LoadResult loaded = loadWordList(dir.path(), "l.dat", WorkingCopy::Main);
    QVERIFY(loaded.ok);
    const QByteArray copy = readBytes(dir.filePath("vela.da1"));
    // listOfWorkingCopy strips the extra CR LF, so reading a copy back gives exactly the loaded
    // text and the file's line count. The row with an empty last line checks that only that one
    // end is stripped.
    QCOMPARE(listOfWorkingCopy(copy), loaded.text);
    QCOMPARE(countLines(listOfWorkingCopy(copy)), countLines(list));
}

QTEST_APPLESS_MAIN(TestLoading)
#include "tst_loading.moc"
