// mirovela-print and the word lists it is given: lists as teachers have them,
// several at once, bad ones, and outputs that must never replace a list.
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

// Runs mirovela-print on word lists through printTool and printAndRead and checks its exit code,
// its standard error and the files it leaves behind. m_list is the example list, copied once and
// shared, and the tests only read its bytes.
class TestPrintCliLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void failedJobWritesNothing();
    void listsAsTeachersHaveThem_data();
    void listsAsTeachersHaveThem();
    void outputNeverReplacesTheList_data();
    void outputNeverReplacesTheList();
    void severalListsInOrder();
    void oneBadListStopsTheRun_data();
    void oneBadListStopsTheRun();
    void defaultOutputsBesideEachList();
    void hundredsOfLists();

private:
    // Lives for the whole test case. failedJobWritesNothing and severalListsInOrder write into it,
    // so files they leave stay there for the tests that run after them.
    QTemporaryDir m_dir;
    // Path of the example list copied in initTestCase. If the copy fails it is empty, which
    // initTestCase rejects before any test uses it.
    QString m_list;
};

// Runs once before every other slot, so each test can take m_list as present.
void TestPrintCliLists::initTestCase()
{
    m_list = copyExampleList(m_dir);
    QVERIFY(!m_list.isEmpty());
}

// A list of 12 lines must stop the run with exit code 1. It must leave an earlier PDF at the
// default output untouched, with no hidden leftover beside it, and a missing list must fail the
// same way.
void TestPrintCliLists::failedJobWritesNothing()
{
    const QString shortList = m_dir.filePath("short.dat");
    // Twelve tagged lines joined with CRLF; the messages below expect 23 lines.
    writeBytes(shortList, joinLines(taggedLines(12), "\r\n"));
    const QString pdf = m_dir.filePath("short.pdf");
    // short.pdf is the default output for short.dat, since no -o is given. It stands for a sheet
    // printed earlier, so its bytes must still be the same after the failed run.
    writeBytes(pdf, "an older sheet");
    const Run r = printTool({shortList});
    QCOMPARE(r.exitCode, 1);
    // The tool has no cancel button to speak of: it says it stopped, and why.
    QVERIFY2(r.err.contains("印刷を中止しました。") && !r.err.contains("キャンセル"), qPrintable(r.err));
    QVERIFY2(r.err.contains("13行目がありません。このファイルは12行です"), qPrintable(r.err));
    // A second note gives the list's path and its line count against the 23 expected.
    QVERIFY2(r.err.contains(shortList + ": 23行ではありません（12行）"), qPrintable(r.err));
    QCOMPARE(readBytes(pdf), QByteArray("an older sheet"));
    // Hidden files named after the output (".short.pdf" plus anything) would be partial outputs.
    // After a failure none may remain.
    QCOMPARE(QDir(m_dir.path()).entryList({".short.pdf*"}, QDir::Hidden | QDir::Files), QStringList{});

    // A path that does not exist also ends with exit code 1, and the message names the path.
    const Run missing = printTool({m_dir.filePath("none.dat")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(m_dir.filePath("none.dat")));
}

void TestPrintCliLists::listsAsTeachersHaveThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // on standard error
    QTest::addColumn<QString>("printed");  // a word the PDF holds
    // Both UTF-8 rows put "ねこ" on the fourth line (lines[3]). The plain row joins with LF, the
    // marked row with a byte order mark and CRLF, and both must print it silently.
    QTest::newRow("UTF-8") << "utf8" << 0 << "" << "ねこ";
    QTest::newRow("UTF-8 with its mark") << "utf8-mark" << 0 << "" << "ねこ";
    // One line more than 23 still prints but writes one note; "Q13" shows the body was printed.
    QTest::newRow("24 lines: printed, with a note") << "24" << 0 << "23行ではありません（24行）" << "Q13";
    QTest::newRow("a NUL byte: printed, with the damaged-bytes note naming its line")
        << "nul" << 0 << "6行目に、文字として読み込めないバイトがあります" << "Q13";
    // A FIFO with no writer would block a plain open or read. The tool must refuse it with exit
    // code 1 instead, and a hang shows up as the timeout mentioned at the run below.
    QTest::newRow("a FIFO without a writer") << "fifo" << 1 << "名前付きパイプ (FIFO)" << "";
    QTest::newRow("a folder") << "folder" << 1 << "フォルダ" << "";
    // One byte over 1 MiB (1024 * 1024 + 1) must be refused as too large.
    QTest::newRow("over 1 MiB") << "huge" << 1 << "大きすぎる" << "";
}

// Each row builds list.txt of its kind in its own temporary folder. It prints to out.pdf there and
// checks the exit code, the one-line note and a word of the PDF.
void TestPrintCliLists::listsAsTeachersHaveThem()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    const QString list = dir.filePath("list.txt");
    // Only the two UTF-8 kinds use this array. The other kinds build their bytes from fresh
    // taggedLines calls.
    QList<QByteArray> lines = taggedLines(23);
    lines[3] = QString("ねこ").toUtf8();
    if (kind == "utf8")
        writeBytes(list, joinLines(lines, "\n"));
    else if (kind == "utf8-mark")
        writeBytes(list, "\xEF\xBB\xBF" + joinLines(lines, "\r\n"));
    else if (kind == "nul")
        writeBytes(list, joinLines(taggedLines(23), "\r\n").replace("Q6", QByteArray("Q\0" "6", 3)));
    else if (kind == "24")
        writeBytes(list, joinLines(taggedLines(24), "\r\n"));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("list.txt"));
    else if (kind == "huge")
        writeBytes(list, QByteArray(1024 * 1024 + 1, 'x'));

    const Run r = printTool({list, "-o", dir.filePath("out.pdf")});  // a FIFO that hung would time out here
    QCOMPARE(r.exitCode, exitCode);
    // With no note expected, standard error must be empty. Otherwise it must hold both the note
    // and the list's path.
    if (says.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(says) && r.err.contains(list), qPrintable(r.err));
    // Refused kinds must not create out.pdf at all. The PDF checks below apply only to the
    // successful rows.
    if (exitCode != 0) {
        QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
        return;
    }
    QCOMPARE(r.err.count('\n'), says.isEmpty() ? 0 : 1);  // a note is one line
    QList<PdfPage> pages;
    QList<Word> words;
    // Reads the PDF's words and passes if any word equals the expected one exactly.
    readPdf(dir.filePath("out.pdf"), &pages, &words);
    bool found = false;
    for (const Word &w : words)
        found = found || w.text == printed;
    QVERIFY2(found, qPrintable(printed));
}

// Every row must be refused with exit code 2 before anything is written. FOLDER is replaced with
// the temporary folder's absolute path.
void TestPrintCliLists::outputNeverReplacesTheList_data()
{
    // Run in a folder holding list.dat, sub/, link.dat -> list.dat,
    // linked -> that folder itself, and a list named sheet.pdf.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Same name as the input, written plainly; the rows after reach the same file through other
    // spellings.
    QTest::newRow("named as the input") << QStringList{"-o", "list.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("absolute output, relative input") << QStringList{"-o", "FOLDER/list.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("through ./") << QStringList{"-o", "./list.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("through ..") << QStringList{"-o", "sub/../list.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("input through ..") << QStringList{"-o", "list.dat", "sub/../list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("output a symbolic link to the list") << QStringList{"-o", "link.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("input a symbolic link to the list") << QStringList{"-o", "list.dat", "link.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    QTest::newRow("through a linked folder") << QStringList{"-o", "linked/list.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    // The default output swaps only the last extension for .pdf, so sheet.pdf would be written
    // over itself.
    QTest::newRow("a list named .pdf, default output") << QStringList{"sheet.pdf"} << QString("ワードリストそのものを置き換えてしまいます");
    // The file itself is compared, not its names: hard.pdf is a hard link of list.dat.
    QTest::newRow("output a hard link of the list") << QStringList{"-o", "hard.pdf", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    // hard.dat's default output is hard.pdf, which is list.dat through the hard link. Printing the
    // first list would overwrite the second.
    QTest::newRow("one list's default PDF a hard link of another list")
        << QStringList{"hard.dat", "list.dat"} << QString("ワードリストそのものを置き換えてしまいます");
    // Nor any other file that is not a PDF: a slip in -o, or another list.
    QTest::newRow("another word list") << QStringList{"-o", "other.txt", "list.dat"} << QString("PDF ではないため置き換えません");
}

// Builds the folder described in the data function from a copy of the example list. It runs the
// row's arguments there and checks every file afterwards.
void TestPrintCliLists::outputNeverReplacesTheList()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QByteArray list = readBytes(m_list);
    writeBytes(dir.filePath("list.dat"), list);
    writeBytes(dir.filePath("other.txt"), "another list\r\n");
    // sheet.pdf holds list bytes: it is a word list whose name ends in .pdf.
    writeBytes(dir.filePath("sheet.pdf"), list);
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The target is relative, so link.dat resolves to list.dat inside the same folder.
    QVERIFY(QFile::link("list.dat", dir.filePath("link.dat")));
    // linked points at the folder itself, so linked/list.dat is list.dat.
    QVERIFY(QFile::link(dir.path(), dir.filePath("linked")));
    // POSIX link() makes hard.pdf a second name for list.dat's file, and returns 0 on success.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("list.dat")).constData(), QFile::encodeName(dir.filePath("hard.pdf")).constData()), 0);
    // A separate copy, so that its default output hard.pdf names the other list.
    writeBytes(dir.filePath("hard.dat"), list);
    args.replaceInStrings("FOLDER", dir.path());

    // The folder is the working directory, so relative arguments such as "./list.dat" resolve
    // inside it.
    const Run r = printTool(args, dir.path());
    // Exit code 2 for these refusals, while an unreadable list ends with 1 in the other tests.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QCOMPARE(readBytes(dir.filePath("list.dat")), list);
    QCOMPARE(readBytes(dir.filePath("other.txt")), QByteArray("another list\r\n"));
    QCOMPARE(readBytes(dir.filePath("sheet.pdf")), list);
    // link.dat must still be a symbolic link, not replaced by a regular file.
    QVERIFY(QFileInfo(dir.filePath("link.dat")).isSymLink());
    QCOMPARE(readBytes(dir.filePath("hard.pdf")), list);
}

// Three lists, the example twice with fruits between, go into one PDF with answer pages. Sheets
// and answers must come out in argument order.
void TestPrintCliLists::severalListsInOrder()
{
    const QString fruits = m_dir.filePath("fruits.txt");
    // QFile::copy fails when the target exists, so a copy left by an earlier run is removed first.
    QFile::remove(fruits);
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/fruits.txt"), fruits));
    QList<PdfPage> pages;
    QList<Word> words;
    // Each list gives a sheet and an answer page: 3 lists × 2 = 6 pages. The same list may be
    // given twice.
    QVERIFY(printAndRead({"--answers", "page", m_list, fruits, m_list}, m_dir.filePath("term.pdf"), &pages, &words));
    QCOMPARE(pages.size(), 6);
    // The PDF is titled after the first list and how many follow it.
    QVERIFY2(run("pdfinfo", {m_dir.filePath("term.pdf")}).out.contains(QRegularExpression("Title:\\s+animals ほか 2 件\\n")),
             "not titled after its lists");
    QStringList titles;  // the second heading of each sheet
    // Takes the text after the full-width opening parenthesis and drops the closing one, with its
    // page. The three sheets must lie on pages 1, 3 and 5.
    for (const Word &w : words)
        if (w.text.contains("（Animals）") || w.text.contains("（Fruits）"))
            titles << QString("%1 %2").arg(w.page).arg(w.text.section(QChar(u'（'), 1).chopped(1));
    QCOMPARE(titles, QStringList({"1 Animals", "3 Fruits", "5 Animals"}));
    // Each list's answer page follows its own sheet.
    QStringList firstAnswers;
    // On each answer page, the word whose top lies within 1 of pt(46 * 1.17) is taken as the first
    // answer. Each answer must belong to the list just before it.
    for (int page : {2, 4, 6})
        for (const Word &w : words)
            if (w.page == page && qAbs(w.yMin - pt(46 * 1.17)) < 1)
                firstAnswers << w.text;
    QCOMPARE(firstAnswers, QStringList({"dog", "apple", "dog"}));
}

// Each row puts its bad list between two good ones. The run must stop with exit code 1 and write
// nothing.
void TestPrintCliLists::oneBadListStopsTheRun_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("bad");  // a 12-line list, a missing one, or one too short to re-order
    QTest::addColumn<QString>("says");
    // With default outputs, first.dat's PDF would be the first thing written. The row checks it
    // was not.
    QTest::newRow("default outputs, a short list") << QStringList{} << "short" << "13行目がありません";
    QTest::newRow("one PDF, a short list") << QStringList{"-o", "FOLDER/all.pdf"} << "short" << "13行目がありません";
    QTest::newRow("default outputs, a missing list") << QStringList{} << "missing" << "missing.dat";
    // A missing list inside a combined PDF fails the run instead of being left out.
    QTest::newRow("one PDF, a missing list is not skipped") << QStringList{"-o", "FOLDER/all.pdf"} << "missing" << "missing.dat";
    // Two forms need the list re-ordered, and 20 lines are too few for that.
    QTest::newRow("one PDF, forms from a list too short to re-order")
        << QStringList{"--forms", "2", "-o", "FOLDER/all.pdf"} << "twenty" << "20行しかない";
    QTest::newRow("answer pages, a list of 20 lines") << QStringList{"--answers", "page"} << "twenty" << "21行目がありません";
}

// Lists the folder's files, hidden ones too, before the run. A run that wrote any output or
// temporary file would change that list.
void TestPrintCliLists::oneBadListStopsTheRun()
{
    QFETCH(QStringList, options);
    QFETCH(QString, bad);
    QFETCH(QString, says);
    QTemporaryDir dir;
    writeBytes(dir.filePath("first.dat"), readBytes(m_list));
    writeBytes(dir.filePath("last.dat"), readBytes(m_list));
    writeBytes(dir.filePath("short.dat"), joinLines(taggedLines(12), "\r\n"));
    writeBytes(dir.filePath("twenty.dat"), joinLines(taggedLines(20), "\r\n"));
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    options.replaceInStrings("FOLDER", dir.path());

    // The bad list sits in the middle, so first.dat was already read when the failure comes.
    const Run r = printTool(options + QStringList{dir.filePath("first.dat"), dir.filePath(bad + ".dat"), dir.filePath("last.dat")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(dir.filePath(bad + ".dat")) && r.err.contains(says), qPrintable(r.err));
    // A list that was read is never said to be unread.
    QVERIFY2(!r.err.contains("並べ替えるデータが読み込まれていません"), qPrintable(r.err));
    // Nothing was written, not even for the lists before the bad one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

// Lists in two subfolders, given by relative paths, each get their own two-form PDF beside them,
// named and titled after that list.
void TestPrintCliLists::defaultOutputsBesideEachList()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("unit1") && QDir(dir.path()).mkpath("unit2"));
    writeBytes(dir.filePath("unit1/animals.dat"), readBytes(m_list));
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/fruits.txt"), dir.filePath("unit2/fruits.1.txt")));
    // Runs from the temporary folder, so unit1/ and unit2/ are resolved relative to it.
    const Run r = printTool({"--forms", "2", "unit1/animals.dat", "unit2/fruits.1.txt"}, dir.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Only the last extension is replaced: fruits.1.txt gives fruits.1.pdf.
    QVERIFY2(!QFileInfo::exists(dir.filePath("unit2/fruits.pdf")), "the PDF's name was cut at the first dot");
    // Each output paired with a word that tells which list's heading to expect.
    const std::pair<const char *, const char *> outputs[] = {{"unit1/animals.pdf", "dog"}, {"unit2/fruits.1.pdf", "apple"}};
    for (const auto &[pdf, answer] : outputs) {
        QList<PdfPage> pages;
        QList<Word> words;
        readPdf(dir.filePath(pdf), &pages, &words);
        QCOMPARE(pages.size(), 2);  // forms A and B of that list only
        // Titled after its own list, as the window titles its PDF.
        const QString title = QFileInfo(pdf).completeBaseName();
        QVERIFY2(run("pdfinfo", {dir.filePath(pdf)}).out.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(title) + "\\n")), pdf);
        QVERIFY(letterOn(words, 1, 1.17) && letterOn(words, 2, 1.17));
        bool own = false;
        for (const Word &w : words)
            own = own || w.text.contains(answer == QLatin1String("dog") ? "Animals" : "Fruits");
        QVERIFY2(own, pdf);
    }
    // unit1 holds just the list and its PDF, with no temporary or stray outputs.
    QCOMPARE(QDir(dir.filePath("unit1")).entryList(QDir::Files), QStringList({"animals.dat", "animals.pdf"}));
}

// 300 lists in one PDF must give one page each, in argument order. A second run without -o must
// write 300 PDFs, one beside each list.
void TestPrintCliLists::hundredsOfLists()
{
    QTemporaryDir dir;
    QStringList lists;
    for (int i = 1; i <= 300; ++i) {
        QList<QByteArray> lines = taggedLines(23);
        // The first line is each list's heading: "List1" to "List300".
        lines[0] = "List" + QByteArray::number(i);
        // Zero-padded to three digits (7 gives unit007.dat), so the names sort in the same order
        // as i.
        lists << dir.filePath(QString("unit%1.dat").arg(i, 3, 10, QChar('0')));
        writeBytes(lists.last(), joinLines(lines, "\r\n"));
    }
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead(lists, dir.filePath("all.pdf"), &pages, &words));
    // No answer option is given, so each list yields one page.
    QCOMPARE(pages.size(), 300);
    QStringList headings;
    for (const Word &w : words)
        if (w.text.startsWith("List"))
            headings << QString("%1:%2").arg(w.page).arg(w.text.mid(4));
    QCOMPARE(headings.size(), 300);
    for (int i = 0; i < 300; ++i)
        QCOMPARE(headings.at(i), QString("%1:%1").arg(i + 1));

    // And one PDF beside each.
    const Run r = printTool(lists);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(QDir(dir.path()).entryList({"unit*.pdf"}, QDir::Files).size(), 300);
}

QTEST_APPLESS_MAIN(TestPrintCliLists)
#include "tst_print_cli_lists.moc"
