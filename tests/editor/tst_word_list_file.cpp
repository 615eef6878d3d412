#include "common/test_files.h"
#include "editor/word_list_file.h"
#include "platform/text_encoding.h"
#include "wordlist/line_reader.h"
#include "wordlist/loading.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace editor;
using namespace testfiles;
using wordlist::splitLines;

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

private:
    QTemporaryDir m_home;
};

void TestWordListFile::initTestCase()
{
    // Deleted files go to this trash, not the tester's own.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
}

void TestWordListFile::bytesOfTheEditBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ends in a line end") << "apple\nりんご\n" << QByteArray("apple\r\n\x82\xe8\x82\xf1\x82\xb2\r\n");
    QTest::newRow("no final line end") << "apple\nbanana" << QByteArray("apple\r\nbanana\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("look-alikes typed on Linux") << "1〜3 − —" << QByteArray("1\x81\x60" "3 \x81\x7c \x81\x5c\r\n");
    QTest::newRow("CR LF kept single") << "a\r\nb\r\n" << QByteArray("a\r\nb\r\n");
}

void TestWordListFile::bytesOfTheEditBox()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QString refusal;
    QCOMPARE(wordListBytes(text, &refusal), bytes);
    QVERIFY(refusal.isEmpty());
}

void TestWordListFile::unchangedLoadAndSaveGivesTheSameBytes()
{
    QTemporaryDir dir;
    const QByteArray original = readBytes(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    QCOMPARE(splitLines(original).size(), 23);
    writeBytes(dir.filePath("animals.dat"), original);
    for (int round = 0; round < 2; ++round) {
        const wordlist::LoadResult loaded = wordlist::loadWordList(dir.path(), "animals.dat", wordlist::WorkingCopy::Editor);
        QVERIFY(loaded.ok);
        const SaveOutcome saved = saveWordList(dir.path(), "animals.dat", platform::decodeForTextBox(loaded.text));
        QCOMPARE(saved.kind, SaveOutcome::Saved);
        QCOMPARE(readBytes(dir.filePath("animals.dat")), original);
    }
}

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
    const SaveOutcome outcome = saveWordList(dir.path(), name, "text");
    QCOMPARE(outcome.kind, SaveOutcome::Failed);
    QCOMPARE(outcome.message, QString("パスが見つからないか、保存するファイル名が正しくありません"));
    QVERIFY(!QFile::exists(dir.filePath("sub/words.txt")));
    QVERIFY(!deleteWordList(dir.path(), name));
}

void TestWordListFile::nameWithoutExtensionIsWritten()
{
    QTemporaryDir dir;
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"w.txt"});
}

void TestWordListFile::failedWriteLeavesTheOldFileWhole()
{
    // The disk "fills up" after 1000 bytes: the file-size limit makes every
    // write past it fail, as a full disk would.
    QTemporaryDir dir;
    const QByteArray old = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("w.txt"), old);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveOutcome outcome = saveWordList(dir.path(), "w.txt", QString(5000, QLatin1Char('x')));
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(outcome.kind, SaveOutcome::Failed);
    QCOMPARE(outcome.message, kSaveFailure);
    QCOMPARE(readBytes(dir.filePath("w.txt")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"w.txt"});
}

void TestWordListFile::readOnlyFolderWritableFile()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir dir;
    writeBytes(dir.filePath("w.txt"), "old\r\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const SaveOutcome outcome = saveWordList(dir.path(), "w.txt", "new\n");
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
    QVERIFY(!deleteWordList(dir.path(), "gone.txt", &detail));
    QVERIFY(detail.contains(dir.filePath("gone.txt")));
}

QTEST_MAIN(TestWordListFile)
#include "tst_word_list_file.moc"
