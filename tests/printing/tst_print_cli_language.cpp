// mirovela-print speaks the interface's language: Japanese by default, English
// for an English locale, in its help, its usage errors and its messages, Qt's
// own words ("Usage:", "Unknown option") among them.
#include "common/run_program.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using testfiles::Run;
using testfiles::run;

// Runs the print tool under a chosen interface language and checks what it says: exact phrases in
// Japanese or English together with the exit code, and, for English, that no Japanese character
// appears anywhere. Each test works in a fresh temporary folder that is also the tool's working
// directory, so relative names in the arguments such as short.dat or full.dat point to files
// written there, while x.dat and x.csv are never created. In the rows, --help exits with 0, a
// refused command line with 2, and a job stopped by a list's content with 1.
class TestPrintCliLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saysItInTheInterfaceLanguage_data();
    void saysItInTheInterfaceLanguage();
    void englishOutputHasNoJapanese_data();
    void englishOutputHasNoJapanese();
};

void TestPrintCliLanguage::saysItInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("says");  // on stdout for --help, else on stderr

    // Qt's own words too: the help's headings and the parser's errors.
    QTest::newRow("help, Japanese") << "ja" << QStringList{"--help"} << 0
                                    << QStringList{"使い方: mirovela-print [オプション]", "\nオプション:\n", "\n引数:\n",
                                                   "すべてのリストのページを一つの", "このヘルプを表示して終わる",
                                                   "表計算ソフトの単語表"};
    // An unknown option is named without its dashes, while the missing-value row below names
    // '--copies' with them.
    QTest::newRow("unknown option, Japanese") << "ja" << QStringList{"--colour", "x.dat"} << 2
                                              << QStringList{"mirovela-print: 'colour' は未知のオプションです。"};
    QTest::newRow("missing value, Japanese") << "ja" << QStringList{"--copies"} << 2
                                             << QStringList{"mirovela-print: '--copies' の後の値が欠けています。"};
    QTest::newRow("unknown option, English") << "en" << QStringList{"--colour", "x.dat"} << 2
                                             << QStringList{"mirovela-print: Unknown option 'colour'."};
    QTest::newRow("help, English") << "en" << QStringList{"--help"} << 0
                                   << QStringList{"Usage: mirovela-print", "\nOptions:\n", "write one PDF file with every",
                                                  "show this help and exit", "spreadsheet's word bank"};
    // A refused value ends with a hint to run --help, in the same language as the rest.
    QTest::newRow("bad paper, Japanese")
        << "ja" << QStringList{"--paper", "Letter", "x.dat"} << 2
        << QStringList{"--paper は A4、A5、B5、B6、B4、A3 のどれかです ('Letter' ではなく)",
                       "詳しくは 'mirovela-print --help' を見てください。"};
    QTest::newRow("bad paper, English")
        << "en" << QStringList{"--paper", "Letter", "x.dat"} << 2
        << QStringList{"--paper must be A4, A5, B5, B6, B4 or A3, not 'Letter'", "Try 'mirovela-print --help' for more information."};
    // The middle value of 2:3:2 is 3, below the range the message names.
    QTest::newRow("staff, English") << "en" << QStringList{"--staff", "2:3:2", "x.dat"} << 2
                                    << QStringList{"the middle band must be 4 to 10 mm"};
    QTest::newRow("bank misuse, English") << "en" << QStringList{"--bank", "x.csv", "--shuffle"} << 2
                                          << QStringList{"--bank already draws each form at random"};
    QTest::newRow("short list, Japanese") << "ja" << QStringList{"short.dat", "-o", "short.pdf"} << 1
                                          << QStringList{"印刷を中止しました。", "13行目がありません。このファイルは12行です"};
    QTest::newRow("short list, English") << "en" << QStringList{"short.dat", "-o", "short.pdf"} << 1
                                         << QStringList{"Printing stopped.", "line 13 is missing; the file has 12 lines"};
}

void TestPrintCliLanguage::saysItInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, says);
    QTemporaryDir dir;
    QFile list(dir.filePath("short.dat"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Twelve CRLF lines, one short of the 13 the short-list rows report as missing.
    for (int line = 1; line <= 12; ++line)
        list.write("line " + QByteArray::number(line) + "\r\n");
    list.close();

    // The temporary folder is the working directory, and the language is passed as run's last
    // argument.
    const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), args, dir.path(), {}, language);
    QCOMPARE(r.exitCode, exitCode);
    const QString told = args.contains("--help") ? r.out : r.err;
    for (const QString &text : says)
        QVERIFY2(told.contains(text), qPrintable(QString("'%1' not in:\n%2").arg(text, told)));
}

// Every line mirovela-print writes in English, its help and its refusals,
// holds no Japanese: no kana, kanji, full-width forms or Japanese
// punctuation. The default print font is named as it is installed.
void TestPrintCliLanguage::englishOutputHasNoJapanese_data()
{
    QTest::addColumn<QStringList>("args");
    // Each row only needs to make the tool say something in English: help, usage errors, refused
    // values or combinations, and failures on the files made in the test.
    const QList<QPair<const char *, QStringList>> rows = {
        {"help", {"--help"}},
        {"no list", {}},
        {"unknown option", {"--colour", "x.dat"}},
        {"sheet", {"--sheet", "4", "x.dat"}},
        {"answers", {"--answers", "top", "x.dat"}},
        {"answers beside sheet 3", {"--answers", "bottom", "--sheet", "3", "x.dat"}},
        {"answers right on sheet 1", {"--answers", "right", "x.dat"}},
        {"name", {"--name", "Namae2", "x.dat"}},
        {"paper", {"--paper", "Letter", "x.dat"}},
        {"copies", {"--copies", "0", "x.dat"}},
        {"forms", {"--forms", "30", "x.dat"}},
        {"seed alone", {"--seed", "3", "x.dat"}},
        {"seed", {"--shuffle", "--seed", "-1", "x.dat"}},
        {"output and printer", {"-o", "a.pdf", "-P", "lp", "x.dat"}},
        {"staff", {"--staff", "2:3", "x.dat"}},
        {"band", {"--band", "20", "x.dat"}},
        {"band beside bands", {"--staff", "5:5:5", "--band", "5", "x.dat"}},
        {"baseline", {"--baseline", "green", "x.dat"}},
        {"model font", {"--model-font", "", "x.dat"}},
        {"two-up value", {"--two-up=rows", "x.dat"}},
        {"two-up on A4", {"--two-up", "short.dat"}},
        {"dpi alone", {"--dpi", "100", "x.dat"}},
        {"dpi", {"--png", "img", "--dpi", "5", "x.dat"}},
        {"png with output", {"--png", "img", "-o", "a.pdf", "x.dat"}},
        {"png with copies", {"--png", "img", "--copies", "2", "x.dat"}},
        {"png into no folder", {"--png", "nowhere", "full.dat"}},
        {"bank with a list", {"--bank", "x.csv", "x.dat"}},
        {"bank and shuffle", {"--bank", "x.csv", "--shuffle"}},
        {"review", {"--bank", "x.csv", "--review", "11"}},
        {"unit without bank", {"--unit", "Unit 1", "x.dat"}},
        {"force without split", {"--bank", "x.csv", "--force"}},
        {"missing list", {"x.dat", "-o", "x.pdf"}},
        {"short list", {"short.dat", "-o", "short.pdf"}},
        {"a folder as a list", {"folder", "-o", "x.pdf"}},
        {"output over the list", {"-o", "full.dat", "full.dat"}},
        {"two lists to one name", {"full.dat", "sub/full.dat"}},
        {"empty output", {"-o", "", "full.dat"}},
        {"test page with a list option", {"--test-page", "--shuffle"}},
        {"test page over a list", {"--test-page", "-o", "full.dat"}},
        {"split with a sheet option", {"--bank", "x.csv", "--split", "lists", "--paper", "B5"}},
        {"bingo per page on B4", {"--bingo", "4", "--per-page", "4", "--paper", "B4", "full.dat"}},
        {"several lists, a short one", {"full.dat", "short.dat", "-o", "x.pdf"}},
    };
    for (const auto &[name, args] : rows)
        QTest::newRow(name) << args;
}

void TestPrintCliLanguage::englishOutputHasNoJapanese()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("folder") && QDir(dir.path()).mkpath("sub") && QDir(dir.path()).mkpath("img"));
    for (const auto &[name, lines] : {std::pair<QString, int>{"short.dat", 12}, {"full.dat", 23}, {"sub/full.dat", 23}}) {
        QFile list(dir.filePath(name));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Question ⑩ runs off the paper: every list that prints has a note.
        for (int line = 1; line <= lines; ++line)
            list.write(line == 13 ? QByteArray("line 13 is a question far too long for its place on the sheet\r\n")
                                  : "line " + QByteArray::number(line) + "\r\n");
    }
    // English is forced, and stdout and stderr are checked together because a row does not say
    // which stream the tool uses.
    const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), args, dir.path(), {}, QStringLiteral("en"));
    const QString told = r.out + r.err;
    // Empty output would pass the Japanese check trivially, so it fails here instead.
    QVERIFY2(!told.trimmed().isEmpty(), "nothing was said");
    // The ranges are CJK symbols and punctuation with hiragana and katakana, CJK extension A, the
    // unified ideographs, and the full-width and half-width forms.
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}\\x{ff61}-\\x{ff9f}]"));
    QString checked = told;
    // The default font's name uses full-width letters as installed, so only that exact quoted name
    // is removed; those characters anywhere else still fail.
    checked.remove(QStringLiteral("\"ＭＳゴシック\""));
    // The failure message shows the whole output, font name included.
    QVERIFY2(!checked.contains(japanese), qPrintable(told));
}

QTEST_GUILESS_MAIN(TestPrintCliLanguage)
#include "tst_print_cli_language.moc"
