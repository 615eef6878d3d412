// mirovela-print on word banks: forms drawn from a spreadsheet's CSV, read
// back from the PDF with pdftotext; banks cut into word lists.
#include "common/run_program.h"
#include "common/test_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace testfiles;

namespace {

// Runs the print tool against CSV word banks and checks what it produces. For drawn forms, the PDF
// is read back page by page through pdftotext's bounding-box output, and the question and answer
// tokens are counted by unit. For --split, the written .dat lists are checked byte for byte: line
// count, empty lines, encoding and the notices on standard error. Refused command lines must exit
// with status 2, say the expected fragment and leave no PDF. All tests share one temporary folder
// and reuse fixed file names in it.
const QString kBanks = QStringLiteral(MIROVELA_BANKS);

// Every run here starts the executable whose path is fixed at build time through
// MIROVELA_PRINT_EXE, with no working folder or child hook passed.
Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args);
}

// The words of each page of a PDF, as pdftotext -bbox reads them.
QList<QStringList> pageWords(const QString &pdf)
{
    // "-" sends pdftotext's XHTML to standard output. Its exit code is not checked: an unreadable
    // or missing PDF yields no pages, and the callers' page count then fails.
    const Run r = run("pdftotext", {"-bbox", pdf, "-"});
    QList<QStringList> pages;
    // The alternation matches either a page's opening tag or a whole word element; capture 1 holds
    // text only in the second case.
    static const QRegularExpression tag(R"re(<page |<word [^>]*>([^<]*)</word>)re");
    auto it = tag.globalMatch(r.out);
    while (it.hasNext()) {
        const auto m = it.next();
        // A page tag opens a new empty list, and a word seen before any page tag is dropped.
        // Example: "<page …><word …>q3x01</word><page …>" gives [["q3x01"], []].
        if (m.captured(0).startsWith("<page"))
            pages.append(QStringList());
        else if (!pages.isEmpty())
            pages.last() << m.captured(1);
    }
    return pages;
}

// Keeps, in their order, the words the pattern matches anywhere; the callers anchor their patterns
// with ^ and $ so that only whole words match.
QStringList matching(const QStringList &words, const QString &pattern)
{
    return words.filter(QRegularExpression(pattern));
}

}  // namespace

// Qt Test runs the slots in declaration order, initTestCase first, and each _data slot feeds its
// rows to the slot of the same name.
class TestPrintBankCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Without the temporary folder no test has anywhere to write, so a failure here stops the
    // whole run.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void formsDrawUnitAndReview_data();
    void formsDrawUnitAndReview();
    void sameSeedSameText();
    void tooFewPairsExitTwo_data();
    void tooFewPairsExitTwo();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void splitWritesOneListPerUnit();
    void splitWritesAllOrNothing();

private:
    // Shared by every test and removed with the object; tests reuse names such as drawn.pdf in it,
    // so each run overwrites the last one's file.
    QTemporaryDir m_dir;
};

void TestPrintBankCli::formsDrawUnitAndReview_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("review");
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("ofUnit");  // of the ten questions, from the unit; the rest from units before it
    QTest::addColumn<QString>("said");
    // Unit 3 with review 3: of ten questions, 10 − 3 = 7 are tokens q3… and the other 3 come from
    // units 1 and 2.
    QTest::newRow("three of ten reviewed, four forms") << "Unit 3" << 3 << 4 << 7 << "";
    // Review 10 takes all ten questions from before Unit 2, so none come from the unit itself.
    QTest::newRow("all ten reviewed") << "Unit 2" << 10 << 1 << 0 << "";
    // Unit 1 has no unit before it, so the requested review of 4 falls to 0. The tool warns with
    // this message but still exits 0, and all ten questions come from Unit 1.
    QTest::newRow("the first unit reviews nothing")
        << "Unit 1" << 4 << 2 << 10 << "前の単元の語が 0 組なので、復習は 0 組にします (4 組の指定でした)";
}

void TestPrintBankCli::formsDrawUnitAndReview()
{
    QFETCH(QString, unit);
    QFETCH(int, review);
    QFETCH(int, forms);
    QFETCH(int, ofUnit);
    QFETCH(QString, said);
    const QString pdf = m_dir.filePath("drawn.pdf");
    QStringList args {"--bank", kBanks + "/three-units-of-15.csv", "--unit", unit, "--review", QString::number(review),
        "--seed", "7", "--answers", "page", "--heading", "6年1組", "-o", pdf};
    // --forms is passed only for two or more forms; the CLI tests show the tool refuses --forms 1.
    if (forms > 1)
        args << "--forms" << QString::number(forms);
    const Run r = printTool(args);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // An empty expected message requires standard error to be empty, so any unexpected warning
    // fails the row.
    if (said.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
    const QList<QStringList> pages = pageWords(pdf);
    // The sheets, then the forms' answer pages.
    QCOMPARE(pages.size(), 2 * forms);
    // The unit names end in a single digit, which is also the second character of each question
    // token, as in q3x07.
    const QString digit = unit.right(1);
    QSet<QString> orders;
    for (int form = 0; form < forms; ++form) {
        const QStringList sheet = pages.at(form), key = pages.at(forms + form);
        // Form letters appear only when there are several forms: form 0 is A, and form 2 is u'A' +
        // 2, that is C.
        if (forms > 1) {
        const QString letter(QChar(u'A' + form));
        QVERIFY2(sheet.contains(letter) && key.contains(letter), qPrintable(letter));
        }
        QVERIFY(sheet.contains("Unit") && sheet.contains(digit) && sheet.contains("6年1組"));
        // A question token is q, a unit digit, x and two digits. Each sheet holds exactly ten of
        // them, with no repeats.
        const QStringList questions = matching(sheet, "^q\\dx\\d\\d$");
        QCOMPARE(questions.size(), 10);
        QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), 10);
        QCOMPARE(matching(questions, "^q" + digit).size(), ofUnit);
        // Counts the tokens whose unit digit is below the sheet's. Equal to 10 − ofUnit, this
        // proves no question comes from a later unit.
        const auto before = std::count_if(
            questions.begin(), questions.end(), [&](const QString &q) { return q.mid(1, 1).toInt() < digit.toInt(); });
        QCOMPARE(int(before), 10 - ofUnit);
        // The key holds the answers of this form's questions, in their order.
        QStringList expected;
        // Each answer token mirrors its question with a in place of q (q3x07 answers as a3x07).
        // The lists are compared whole, so order matters too.
        for (const QString &q : questions)
            expected << "a" + q.mid(1);
        QCOMPARE(matching(key, "^a\\dx\\d\\d$"), expected);
        orders.insert(questions.join(' '));
    }
    // Each form's question order is one string in the set, so a set of size forms proves that no
    // two forms are alike.
    QCOMPARE(orders.size(), forms);
}

void TestPrintBankCli::sameSeedSameText()
{
    // Every call writes the same PDF. A failed run yields an empty string rather than stopping the
    // test.
    auto text = [&](const QString &seed) {
        const QString pdf = m_dir.filePath("seeded.pdf");
        const Run r = printTool({"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 2", "--review", "2",
                                 "--forms", "3", "--seed", seed, "--answers", "page", "-o", pdf});
        return r.exitCode == 0 ? run("pdftotext", {pdf, "-"}).out : QString();
    };
    const QString first = text("7");
    // Proves the text is real and holds Unit 2 questions, so the equality below cannot pass on two
    // empty strings.
    QVERIFY(first.contains("q2x"));
    QCOMPARE(text("7"), first);
    QVERIFY(text("8") != first);
}

void TestPrintBankCli::tooFewPairsExitTwo_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("unit of two") << QStringList{"--bank", kBanks + "/cp932-three-units.csv", "--unit", "Unit 2"}
                                 << "単元の語が 2 組しかありません";
    // Unit 1 of this bank has 2 pairs (see the split test), so a review of 3 is cut to 2. The unit
    // must then give 10 − 2 = 8 pairs but has only 2.
    QTest::newRow("review beyond what is before, unit too small for the rest")
        << QStringList {"--bank", kBanks + "/cp932-three-units.csv", "--unit", "Unit 2", "--review", "3"}
        << "単元の語が 2 組しかありません (8 組いります)";
    QTest::newRow("unknown unit") << QStringList{"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 4"}
                                  << "単元「Unit 4」はありません";
}

void TestPrintBankCli::tooFewPairsExitTwo()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const QString pdf = m_dir.filePath("few.pdf");
    // -o is appended so the test can check afterwards that no PDF was written.
    const Run r = printTool(args + QStringList{"-o", pdf});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintBankCli::wrongCommandLines_data()
{
    const QString bank = kBanks + "/three-units-of-15.csv";
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("unit without bank") << QStringList{"--unit", "3", "x.dat"} << "--unit は --bank と一緒に";
    // The refused value is quoted back in the message.
    QTest::newRow("review of eleven") << QStringList{"--bank", bank, "--review", "11"} << "'11'";
    QTest::newRow("bank and a list") << QStringList{"--bank", bank, "x.dat"} << "一緒に指定できません";
    QTest::newRow("three headings") << QStringList{"--bank", bank, "--heading", "a", "--heading", "b", "--heading", "c"}
                                    << "--heading は2回まで";
    QTest::newRow("shuffle") << QStringList{"--bank", bank, "--shuffle"} << "--shuffle";
    // --split cuts every unit of the bank, so naming one unit is refused.
    QTest::newRow("split of one unit") << QStringList{"--bank", bank, "--split", "out", "--unit", "Unit 1"} << "--unit";
    QTest::newRow("force without split") << QStringList{"--bank", bank, "--force"} << "--force は --split";
}

void TestPrintBankCli::wrongCommandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    // No -o is given; each row must be refused from its arguments alone, before any list such as
    // x.dat is read.
    const Run r = printTool(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

void TestPrintBankCli::splitWritesOneListPerUnit()
{
    const QString bank = kBanks + "/split-units.csv";
    const QString folder = m_dir.filePath("lists");
    // The file names below come from the unit names; --heading fills each list's second line, as
    // the rerun without it shows.
    Run r = printTool({"--bank", bank, "--split", folder, "--heading", "5年"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Lesson 2 yields two lists and Lesson 3 one. Lesson 4 yields none, being too small. The names
    // are sorted by QDir::Name.
    const QStringList files {"5年 Lesson 2 (1).dat", "5年 Lesson 2 (2).dat", "5年 Lesson 3.dat"};
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), files);
    // A unit too small for a list is named; a last list filled from the
    // unit's first pairs says so.
    QVERIFY2(r.err.contains(bank + ": 単元「5年 Lesson 4」は 4 組しかないので書きません"), qPrintable(r.err));
    // Worked numbers: the last Lesson 2 list takes the unit's 2 remaining pairs plus 8 from the
    // list before it, giving 10.
    QVERIFY2(r.err.contains(
                 folder + "/5年 Lesson 2 (2).dat: 単元の残りの 2 組に、前のリストの 8 組を加えて 10 組にしました"),
        qPrintable(r.err));
    // Exactly the two notices above, one line each, and nothing else.
    QCOMPARE(r.err.count('\n'), 2);
    for (const QString &file : files) {
        // Ten real pairs on every list: no line of the 23 is empty but the third.
        const QList<QByteArray> lines = readBytes(folder + "/" + file).split('\n');
        QCOMPARE(lines.size(), 24);
        for (int i = 0; i < 23; ++i)
            QVERIFY2((lines.at(i) == "\r") == (i == 2), qPrintable(file + ": " + QString::number(i + 1)));
    }
    // Shift_JIS where every line fits, UTF-8 with the mark where one does not.
    const QByteArray lesson2 = readBytes(folder + "/5年 Lesson 2 (2).dat");
    // 21 bytes: "5", the kanji as two Shift_JIS bytes and " Lesson 2 (2)" make 16, then CR LF
    // makes 18, then the heading's "5" and two bytes make 21.
    QCOMPARE(lesson2.left(21), QByteArray("5\x94\x4e Lesson 2 (2)\r\n5\x94\x4e"));
    // A line such as "dog, cat" keeps its comma as one entry.
    QVERIFY(lesson2.contains("\r\nfish\r\nrice\r\napple\r\ndog, cat\r\n"));
    const QByteArray lesson3 = readBytes(folder + "/5年 Lesson 3.dat");
    // The emoji on this list has no Shift_JIS form, so the whole file is UTF-8 and begins with the
    // byte order mark EF BB BF.
    QVERIFY(lesson3.startsWith("\xEF\xBB\xBF"));
    QVERIFY(lesson3.contains(QString("😀 smile").toUtf8()));

    // Nothing is replaced without --force, not even the lists that are new.
    writeBytes(folder + "/5年 Lesson 3.dat", "mine");
    QFile::remove(folder + "/5年 Lesson 2 (1).dat");
    r = printTool({"--bank", bank, "--split", folder});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("5年 Lesson 3.dat") && r.err.contains("--force"), qPrintable(r.err));
    QCOMPARE(readBytes(folder + "/5年 Lesson 3.dat"), QByteArray("mine"));
    QVERIFY(!QFile::exists(folder + "/5年 Lesson 2 (1).dat"));
    r = printTool({"--bank", bank, "--split", folder, "--force"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // With --force every list is rewritten. As this run has no --heading, Lesson 3 matches the
    // first run's bytes with its second line emptied.
    QCOMPARE(readBytes(folder + "/5年 Lesson 3.dat"), QByteArray(lesson3).replace("\r\n5年\r\n", "\r\n\r\n"));

    // A bank with no unit of ten writes nothing, naming each unit.
    r = printTool({"--bank", kBanks + "/cp932-three-units.csv", "--split", m_dir.filePath("none")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("単元「Unit 1」は 2 組しか") && r.err.contains("単元「Unit 3」は 1 組しか")
            && r.err.contains("10 組ある単元がありません"),
        qPrintable(r.err));
    // isEmpty also holds for a folder that was never made, so the check passes whether or not the
    // tool created it.
    QVERIFY(QDir(m_dir.filePath("none")).isEmpty());
}

void TestPrintBankCli::splitWritesAllOrNothing()
{
    // The last list cannot be written (its name is taken by a folder): the
    // lists before it are not left behind either.
    const QString folder = m_dir.filePath("all-or-nothing");
    // A folder standing at the last list's name makes that one write fail after the Lesson 2 lists
    // could be written.
    QVERIFY(QDir().mkpath(folder + "/5年 Lesson 3.dat"));
    // --force rules out the refusal to replace existing files as the cause of the failure.
    const Run r = printTool({"--bank", kBanks + "/split-units.csv", "--split", folder, "--force"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(folder + "/5年 Lesson 3.dat"), qPrintable(r.err));
    // Hidden entries are listed too, so a leftover temporary would show. Only the blocking folder
    // may remain.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"5年 Lesson 3.dat"});
    QVERIFY(r.out.isEmpty());
}

// Makes a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPrintBankCli)
#include "tst_print_bank_cli.moc"
