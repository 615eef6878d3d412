// mirovela-print on word banks: forms drawn from a spreadsheet's CSV, read
// back from the PDF with pdftotext; banks cut into word lists.
#include "common/run_program.h"
#include "common/test_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;

namespace {

const QString kBanks = QStringLiteral(MIROVELA_BANKS);

Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args);
}

// The words of each page of a PDF, as pdftotext -bbox reads them.
QList<QStringList> pageWords(const QString &pdf)
{
    const Run r = run("pdftotext", {"-bbox", pdf, "-"});
    QList<QStringList> pages;
    static const QRegularExpression tag(R"re(<page |<word [^>]*>([^<]*)</word>)re");
    auto it = tag.globalMatch(r.out);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page"))
            pages.append(QStringList());
        else if (!pages.isEmpty())
            pages.last() << m.captured(1);
    }
    return pages;
}

QStringList matching(const QStringList &words, const QString &pattern)
{
    return words.filter(QRegularExpression(pattern));
}

}  // namespace

class TestPrintBankCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void formsDrawUnitAndReview();
    void sameSeedSameText();
    void tooFewPairsExitTwo_data();
    void tooFewPairsExitTwo();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void splitWritesOneListPerUnit();

private:
    QTemporaryDir m_dir;
};

void TestPrintBankCli::formsDrawUnitAndReview()
{
    const QString pdf = m_dir.filePath("drawn.pdf");
    const Run r = printTool({"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 3", "--review", "3", "--forms",
                             "4", "--seed", "7", "--answers", "page", "--heading", "6年1組", "-o", pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QList<QStringList> pages = pageWords(pdf);
    // The four sheets, then the four forms' answer pages.
    QCOMPARE(pages.size(), 8);
    QSet<QString> orders;
    for (int form = 0; form < 4; ++form) {
        const QStringList sheet = pages.at(form), key = pages.at(4 + form);
        const QString letter(QChar(u'A' + form));
        QVERIFY2(sheet.contains(letter) && key.contains(letter), qPrintable(letter));
        QVERIFY(sheet.contains("Unit") && sheet.contains("3") && sheet.contains("6年1組"));
        const QStringList questions = matching(sheet, "^q\\dx\\d\\d$");
        QCOMPARE(questions.size(), 10);
        QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), 10);
        QCOMPARE(matching(questions, "^q3").size(), 7);
        QCOMPARE(matching(questions, "^q[12]").size(), 3);
        // The key holds the answers of this form's questions, in their order.
        QStringList expected;
        for (const QString &q : questions)
            expected << "a" + q.mid(1);
        QCOMPARE(matching(key, "^a\\dx\\d\\d$"), expected);
        orders.insert(questions.join(' '));
    }
    QCOMPARE(orders.size(), 4);
}

void TestPrintBankCli::sameSeedSameText()
{
    auto text = [&](const QString &seed) {
        const QString pdf = m_dir.filePath("seeded.pdf");
        const Run r = printTool({"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 2", "--review", "2",
                                 "--forms", "3", "--seed", seed, "--answers", "page", "-o", pdf});
        return r.exitCode == 0 ? run("pdftotext", {pdf, "-"}).out : QString();
    };
    const QString first = text("7");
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
    QTest::newRow("review of the first unit")
        << QStringList{"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 1", "--review", "4"}
        << "前の単元の語が 0 組しかありません";
    QTest::newRow("unknown unit") << QStringList{"--bank", kBanks + "/three-units-of-15.csv", "--unit", "Unit 4"}
                                  << "単元「Unit 4」はありません";
}

void TestPrintBankCli::tooFewPairsExitTwo()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const QString pdf = m_dir.filePath("few.pdf");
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
    QTest::newRow("review of eleven") << QStringList{"--bank", bank, "--review", "11"} << "'11'";
    QTest::newRow("bank and a list") << QStringList{"--bank", bank, "x.dat"} << "一緒に指定できません";
    QTest::newRow("three headings") << QStringList{"--bank", bank, "--heading", "a", "--heading", "b", "--heading", "c"}
                                    << "--heading は2回まで";
    QTest::newRow("shuffle") << QStringList{"--bank", bank, "--shuffle"} << "--shuffle";
    QTest::newRow("split of one unit") << QStringList{"--bank", bank, "--split", "out", "--unit", "Unit 1"} << "--unit";
    QTest::newRow("force without split") << QStringList{"--bank", bank, "--force"} << "--force は --split";
}

void TestPrintBankCli::wrongCommandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const Run r = printTool(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

void TestPrintBankCli::splitWritesOneListPerUnit()
{
    const QString folder = m_dir.filePath("lists");
    Run r = printTool({"--bank", kBanks + "/utf8-mark-semicolons.csv", "--split", folder, "--heading", "5年"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{"5年 Lesson 2.dat", "5年 Lesson 3.dat"}));
    // Shift_JIS where every line fits, UTF-8 with the mark where one does not.
    const QByteArray lesson2 = readBytes(folder + "/5年 Lesson 2.dat");
    QCOMPARE(lesson2.left(17), QByteArray("5\x94\x4e Lesson 2\r\n5\x94\x4e"));
    QCOMPARE(lesson2.count("\r\n"), 23);
    const QByteArray lesson3 = readBytes(folder + "/5年 Lesson 3.dat");
    QVERIFY(lesson3.startsWith("\xEF\xBB\xBF"));
    QVERIFY(lesson3.contains(QString("😀 smile").toUtf8()));
    QCOMPARE(lesson3.count("\r\n"), 23);

    // Nothing is replaced without --force, not even the lists that are new.
    writeBytes(folder + "/5年 Lesson 3.dat", "mine");
    QFile::remove(folder + "/5年 Lesson 2.dat");
    r = printTool({"--bank", kBanks + "/utf8-mark-semicolons.csv", "--split", folder});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("5年 Lesson 3.dat") && r.err.contains("--force"), qPrintable(r.err));
    QCOMPARE(readBytes(folder + "/5年 Lesson 3.dat"), QByteArray("mine"));
    QVERIFY(!QFile::exists(folder + "/5年 Lesson 2.dat"));
    r = printTool({"--bank", kBanks + "/utf8-mark-semicolons.csv", "--split", folder, "--force"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(readBytes(folder + "/5年 Lesson 3.dat"), QByteArray(lesson3).replace("\r\n5年\r\n", "\r\n\r\n"));
}

QTEST_GUILESS_MAIN(TestPrintBankCli)
#include "tst_print_bank_cli.moc"
