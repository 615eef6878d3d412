// mirovela-print end to end: pages, paper, where the words stand, the font,
// the command line it refuses, and copies; real PDFs read back with
// poppler's tools.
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

// Drives the print tool end to end on an example word list copied into a temporary folder, through
// helpers from print_cli_test.h. printAndRead prints to a PDF and gives its pages and positioned
// words. Page sizes are compared to paper sizes in points. Word positions and heights are compared
// to design millimetres scaled by a per-paper factor. The embedded font is read with pdffonts
// under several locales. Each refused command line must exit 2 with only the tool's own prefixed
// lines and leave its folder unchanged. Shuffling and copies are checked by comparing word lists
// from repeated runs.
class TestPrintCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pagesAndPaper_data();
    void pagesAndPaper();
    void textStandsWhereTheDesignPutsIt_data();
    void textStandsWhereTheDesignPutsIt();
    void printFontIsResolved_data();
    void printFontIsResolved();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void shuffleKeepsPairsAndFile();
    void copiesRepeatTheJobInOneFile();

private:
    QTemporaryDir m_dir;
    // Set once in initTestCase and read by every test; the shuffle test checks its bytes are never
    // changed.
    QString m_list;
};

void TestPrintCli::initTestCase()
{
    m_list = copyExampleList(m_dir);
    // Every test needs the example list, so an empty path stops them all here.
    QVERIFY(!m_list.isEmpty());
}

void TestPrintCli::pagesAndPaper_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("width");  // points
    QTest::addColumn<double>("height");
    // Sizes in points at 72 per inch: A4, 210 × 297 mm, gives 210 × 72 / 25.4 = 595.28 by 841.89.
    QTest::newRow("defaults: one A4 page") << QStringList{} << 1 << 595.28 << 841.89;
    // A5 is 148 × 210 mm. The answer page adds one page to the sheet.
    QTest::newRow("A5, answer page") << QStringList{"--paper", "A5", "--answers", "page"} << 2 << 419.53 << 595.28;
    // JIS B5 is 182 × 257 mm. The sheet, the practice sheet and the practice print make three
    // pages.
    QTest::newRow("JIS B5, practice sheet and practice print")
        << QStringList{"--paper", "B5", "--practice-sheet", "--answers", "practice"} << 3 << 515.91 << 728.50;
    // JIS B6 is 128 × 182 mm. Answers at the right stay on the sheet's one page.
    QTest::newRow("JIS B6, sheet 2 with answers at the right")
        << QStringList{"--paper", "B6", "--sheet", "2", "--answers", "right"} << 1 << 362.83 << 515.91;
}

void TestPrintCli::pagesAndPaper()
{
    QFETCH(QStringList, args);
    QFETCH(int, pages);
    QFETCH(double, width);
    QFETCH(double, height);
    QList<PdfPage> read;
    QList<Word> words;
    // The list path is appended last, after the options.
    QVERIFY(printAndRead(args + QStringList{m_list}, m_dir.filePath("out.pdf"), &read, &words));
    QCOMPARE(read.size(), pages);
    for (const PdfPage &page : read) {
        // Qt rounds a page size to whole points in the PDF.
        QVERIFY2(qAbs(page.width - width) < 1 && qAbs(page.height - height) < 1,
                 qPrintable(QString("%1 x %2").arg(page.width).arg(page.height)));
    }
}

void TestPrintCli::textStandsWhereTheDesignPutsIt_data()
{
    QTest::addColumn<QStringList>("args");
    // The design's millimetres and points are multiplied by this factor for the paper being
    // checked; B5 uses 1.0.
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("x");  // design millimetres
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("size");  // design points
    QTest::newRow("A4 name label") << QStringList{} << 1.17 << 1 << "Name" << 82.0 << 18.0 << 12.0;
    QTest::newRow("A4 circled one") << QStringList{} << 1.17 << 1 << "①" << 13.0 << 47.0 << 14.0;
    QTest::newRow("B5 Namae") << QStringList{"--paper", "B5", "--name", "Namae"} << 1.0 << 1 << "Namae" << 82.0 << 18.0 << 12.0;
    QTest::newRow("A5 answers at the bottom") << QStringList{"--paper", "A5", "--answers", "bottom"} << 0.82 << 1
                                              << "elephant" << 100.0 << 202.0 << 15.0;
    QTest::newRow("B6 sheet 2 answer at the right") << QStringList{"--paper", "B6", "--sheet", "2", "--answers", "right"}
                                                    << 0.7 << 1 << "pig" << 130.0 << 219.0 << 16.0;
    QTest::newRow("A4 practice print, tenth answer") << QStringList{"--answers", "practice"} << 1.17 << 2 << "pig"
                                                     << 22.0 << 219.0 << 18.0;
    QTest::newRow("B5 answer page, first answer") << QStringList{"--paper", "B5", "--answers", "page"} << 1.0 << 2
                                                  << "dog" << 21.0 << 46.0 << 18.0;
}

void TestPrintCli::textStandsWhereTheDesignPutsIt()
{
    QFETCH(QStringList, args);
    QFETCH(double, factor);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, size);
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead(args + QStringList{m_list}, m_dir.filePath("where.pdf"), &pages, &words));
    const Word *found = nullptr;
    // If the word occurs more than once on the page, the last one read is the one checked.
    for (const Word &w : words)
        if (w.page == page && w.text == word)
            found = &w;
    QVERIFY2(found, qPrintable(word + " not on the page"));
    // The top-left of the character cell is at the position; the cell is
    // about one em high in the print font.
    QVERIFY2(qAbs(found->xMin - pt(x * factor)) < 1.0, qPrintable(QString::number(found->xMin)));
    QVERIFY2(qAbs(found->yMin - pt(y * factor)) < 1.0, qPrintable(QString::number(found->yMin)));
    const double height = found->yMax - found->yMin;
    // The height must be within 10% of size × factor: for the A4 label, 12 × 1.17 = 14.04,
    // allowing 1.404 either way.
    QVERIFY2(qAbs(height - size * factor) < 0.1 * size * factor, qPrintable(QString::number(height)));
}

// A family is found under any of its names, whatever the locale: fontconfig
// names IPAMincho 「IPA明朝」 under a Japanese one. One that is not installed
// is said, and the job prints in the program's gothic.
void TestPrintCli::printFontIsResolved_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("embedded");
    QTest::addColumn<QString>("note");  // on standard error; empty: nothing said
    QTest::newRow("the program's gothic") << QStringList{} << "C.UTF-8" << "IPAGothic" << "";
    QTest::newRow("its Japanese name, Japanese locale")
        << QStringList{"--font", "ＭＳゴシック"} << "ja_JP.UTF-8" << "IPAGothic" << "";
    QTest::newRow("a font that is installed") << QStringList{"--font", "IPAPMincho"} << "C.UTF-8" << "IPAPMincho" << "";
    QTest::newRow("English name, Japanese locale")
        << QStringList{"--font", "IPAMincho"} << "ja_JP.UTF-8" << "IPAMincho" << "";
    QTest::newRow("Japanese name, English locale")
        << QStringList{"--font", "IPA明朝"} << "en_US.UTF-8" << "IPAMincho" << "";
    QTest::newRow("Japanese name, Japanese locale")
        << QStringList{"--font", "IPA明朝"} << "ja_JP.UTF-8" << "IPAMincho" << "";
    // With no such font installed, the job still succeeds in IPAGothic, and the full notice is
    // expected.
    QTest::newRow("a font that is not") << QStringList{"--font", "No Such Font"} << "C.UTF-8" << "IPAGothic"
                                        << "mirovela-print: 印刷用のフォント「No Such Font」が見つからないため、IPAGothic で印刷します。";
    // Under a Japanese locale only the fragment with the quoted name is checked.
    QTest::newRow("a font that is not, Japanese locale")
        << QStringList{"--font", "No Such Font"} << "ja_JP.UTF-8" << "IPAGothic" << "「No Such Font」が見つからない";
}

void TestPrintCli::printFontIsResolved()
{
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(QString, embedded);
    QFETCH(QString, note);
    const QString pdf = m_dir.filePath("font.pdf");
    // Removed first so pdffonts cannot read a PDF left by an earlier row.
    QFile::remove(pdf);
    // env sets LANG and LC_ALL for the child alone, so each row's locale does not leak into the
    // next.
    const Run r = run("env", QStringList{"LANG=" + locale, "LC_ALL=" + locale, QStringLiteral(MIROVELA_PRINT_EXE)} + args
                                 + QStringList{"-o", pdf, m_list});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    if (note.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(note), qPrintable(r.err));
    const Run fonts = run("pdffonts", {pdf});
    QStringList names;
    // pdffonts prints two header lines, then one line per font. The first column's subset tag, the
    // part up to '+', is dropped.
    for (const QString &line : fonts.out.split('\n').mid(2))
        if (!line.isEmpty())
            names << line.section(' ', 0, 0).section('+', -1);
    // Exactly one font may be embedded, and it must be the expected one.
    QCOMPARE(names, QStringList{embedded});
}

void TestPrintCli::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("says");  // every one of them, with the --help hint
    QTest::newRow("no word list") << QStringList{} << QStringList{"ワードリストが指定されていません"};
    QTest::newRow("bottom needs sheet 1") << QStringList{"--sheet", "2", "--answers", "bottom", "x.dat"} << QStringList{"--sheet 1"};
    QTest::newRow("right needs sheet 2") << QStringList{"--answers", "right", "x.dat"} << QStringList{"--sheet 2"};
    QTest::newRow("unknown paper") << QStringList{"--paper", "Letter", "x.dat"} << QStringList{"Letter"};
    QTest::newRow("bad copies") << QStringList{"--copies", "0", "x.dat"} << QStringList{"--copies"};
    QTest::newRow("staff not three bands") << QStringList{"--staff", "5:9", "x.dat"} << QStringList{"T:M:B"};
    // A middle band of 3 mm is below the allowed 4.
    QTest::newRow("staff middle band too low") << QStringList{"--staff", "2:3:2", "x.dat"} << QStringList{"中の帯は 4〜10 mm です"};
    QTest::newRow("staff outer band too high") << QStringList{"--staff", "11:6:2", "x.dat"} << QStringList{"上と下の帯は"};
    QTest::newRow("staff not a number") << QStringList{"--staff", "a:6:2", "x.dat"} << QStringList{"'a'"};
    QTest::newRow("band below 4 mm") << QStringList{"--band", "3.5", "x.dat"} << QStringList{"--band は 4〜10 mm の高さです"};
    QTest::newRow("band over 10 mm") << QStringList{"--staff", "5:9:5", "--band", "12", "x.dat"} << QStringList{"--band は 4〜10 mm の高さです"};
    // nan passes no range comparison, so it must be refused by name and quoted back.
    QTest::newRow("band not a finite number") << QStringList{"--band", "nan", "x.dat"} << QStringList{"--band は 4〜10 mm の高さです ('nan'"};
    QTest::newRow("band infinite") << QStringList{"--staff", "5:9:5", "--band", "inf", "x.dat"} << QStringList{"('inf'"};
    QTest::newRow("staff band not a finite number") << QStringList{"--staff", "2:nan:2", "x.dat"} << QStringList{"'nan'"};
    // With the bands given in millimetres by --staff, a separate --band is refused.
    QTest::newRow("band with bands in mm") << QStringList{"--staff", "3:6:3", "--band", "7", "x.dat"} << QStringList{"中の帯の高さはそこで決まります"};
    QTest::newRow("unknown baseline") << QStringList{"--baseline", "green", "x.dat"} << QStringList{"green"};
    QTest::newRow("seed without anything that draws")
        << QStringList{"--seed", "4", "x.dat"}
        << QStringList{"--seed", "--shuffle", "--forms", "--bank", "--bingo", "--sentence order"};
    QTest::newRow("seed not a number, whatever else")
        << QStringList{"--seed", "abc", "x.dat"} << QStringList{"--seed は 0 以上の整数です ('abc'"};
    QTest::newRow("bad name") << QStringList{"--name", "Nom", "x.dat"} << QStringList{"Nom"};
    // The allowed counts run from 2 to 26; with letters starting at A, form 26 is Z.
    QTest::newRow("one form") << QStringList{"--forms", "1", "x.dat"} << QStringList{"--forms は 2 から 26 までの数です"};
    QTest::newRow("27 forms") << QStringList{"--forms", "27", "x.dat"} << QStringList{"--forms は 2 から 26 までの数です"};
    QTest::newRow("no forms") << QStringList{"--forms", "0", "x.dat"} << QStringList{"--forms"};
    QTest::newRow("forms not a number") << QStringList{"--forms", "A", "x.dat"} << QStringList{"'A'"};
    // Both lists would default to the same unit.pdf, so the run is refused.
    QTest::newRow("two lists, one default PDF")
        << QStringList{"unit.dat", "unit.txt"} << QStringList{"unit.pdf に印刷されてしまいます"};
    QTest::newRow("empty -o") << QStringList{"-o", "", "animals.dat"} << QStringList{"-o (--output) に値がありません"};
    QTest::newRow("empty -P") << QStringList{"-P", "", "animals.dat"} << QStringList{"-P (--printer) に値がありません"};
    // A value of only a space is refused like an empty one.
    QTest::newRow("empty --font") << QStringList{"--font", " ", "animals.dat"} << QStringList{"--font に値がありません"};
    QTest::newRow("a sentence task off sheet 4, and wrong")
        << QStringList{"--sentence", "bogus", "animals.dat"} << QStringList{"--sentence は copy、order、frame", "'bogus'"};
    QTest::newRow("four cards a page on B4")
        << QStringList{"--bingo", "4", "--per-page", "4", "--paper", "B4", "animals.dat"}
        << QStringList{"--per-page 4: B4 の用紙", "4 枚は A4 か B5 だけ"};
    // The test page takes the paper, the baseline, the learner's font,
    // copies, -o and -P; every other option is refused, its value checked
    // first.
    QTest::newRow("test page over a file that is no PDF")
        << QStringList{"--test-page", "-o", "notes.txt"} << QStringList{"notes.txt はすでにあり、PDF ではない"};
    QTest::newRow("test page as images") << QStringList{"--test-page", "--png", "."} << QStringList{"--png は --test-page"};
    // The value is checked before --bingo is refused for the test page, so the range error comes
    // out.
    QTest::newRow("test page, bingo out of range") << QStringList{"--test-page", "--bingo", "9"} << QStringList{"--bingo は 3、4、5", "'9'"};
    QTest::newRow("test page, bingo") << QStringList{"--test-page", "--bingo", "4"} << QStringList{"--bingo は --test-page"};
    QTest::newRow("test page, 99 forms") << QStringList{"--test-page", "--forms", "99"} << QStringList{"--forms は 2 から 26", "'99'"};
    QTest::newRow("test page, forms") << QStringList{"--test-page", "--forms", "3"} << QStringList{"--forms は --test-page"};
    QTest::newRow("test page, seed not a number") << QStringList{"--test-page", "--seed", "abc"} << QStringList{"--seed", "'abc'"};
    QTest::newRow("test page, sentence task") << QStringList{"--test-page", "--sentence", "bogus"} << QStringList{"--sentence", "'bogus'"};
    QTest::newRow("test page, shuffle") << QStringList{"--test-page", "--shuffle"} << QStringList{"--shuffle は --test-page"};
    QTest::newRow("test page, answers") << QStringList{"--test-page", "--answers", "page"} << QStringList{"--answers は --test-page"};
    QTest::newRow("test page, no cards") << QStringList{"--test-page", "--cards", "0"} << QStringList{"--cards"};
    QTest::newRow("test page, copies out of range") << QStringList{"--test-page", "--copies", "0"} << QStringList{"--copies は 1 から 999"};
    QTest::newRow("test page, bold lines") << QStringList{"--test-page", "--lines", "bold"} << QStringList{"--lines は --test-page"};
    QTest::newRow("test page, print font") << QStringList{"--test-page", "--font", "IPAMincho"} << QStringList{"--font は --test-page"};
    QTest::newRow("test page, sheet") << QStringList{"--test-page", "--sheet", "3"} << QStringList{"--sheet は --test-page"};
    // A bank cut into lists takes only its own options.
    QTest::newRow("bingo and split")
        << QStringList{"--bingo", "4", "--bank", "bank.csv", "--split", "lists"} << QStringList{"--split は --bingo"};
    QTest::newRow("split with a paper")
        << QStringList{"--bank", "bank.csv", "--split", "lists", "--paper", "B5"} << QStringList{"--paper は --split"};
    QTest::newRow("split with forms")
        << QStringList{"--bank", "bank.csv", "--split", "lists", "--forms", "3"} << QStringList{"--forms は --split"};
    // Qt's own parser speaks Japanese too.
    QTest::newRow("unknown option") << QStringList{"--colour", "x.dat"} << QStringList{"'colour' は未知のオプションです"};
    QTest::newRow("missing value") << QStringList{"--copies"} << QStringList{"'--copies' の後の値が欠けています"};
}

// Each refused with exit status 2, the option named, --help hinted, every
// line of it the program's own, and no file written or changed: in a folder
// with a word list, a bank and a file that is no PDF.
void TestPrintCli::wrongCommandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, says);
    // A fresh folder per row, so one row's files cannot affect another's.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(m_list, folder.filePath("animals.dat")));
    writeBytes(folder.filePath("notes.txt"), "a teacher's notes\n");
    // A bank of one pair is enough, since each row must be refused before any drawing.
    writeBytes(folder.filePath("bank.csv"), "unit,english,japanese\nUnit 1,cat,ねこ\n");
    const QStringList before = entries(folder.path());
    const QByteArray notes = readBytes(folder.filePath("notes.txt"));

    // The arguments name animals.dat, notes.txt and bank.csv relatively, and folder.path() is
    // passed along with them.
    const Run r = printTool(args, folder.path());
    QCOMPARE(r.exitCode, 2);
    for (const QString &text : says)
        QVERIFY2(r.err.contains(text), qPrintable(QString("'%1' not in:\n%2").arg(text, r.err)));
    QVERIFY2(r.err.contains("'mirovela-print --help'"), qPrintable(r.err));
    // Every non-empty line, including those from Qt's own parser, carries the tool's prefix.
    for (const QString &line : r.err.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith("mirovela-print: "), qPrintable(line));
    // No file was added or removed, and notes.txt keeps its bytes.
    QCOMPARE(entries(folder.path()), before);
    QCOMPARE(readBytes(folder.filePath("notes.txt")), notes);
}

void TestPrintCli::shuffleKeepsPairsAndFile()
{
    const QByteArray before = readBytes(m_list);
    auto questionsAndAnswers = [&](const QString &seed) {
        QList<PdfPage> pages;
        QList<Word> words;
        // The return value is ignored: a failed print gives no words, and the size check below
        // then fails.
        printAndRead({"--shuffle", "--seed", seed, "--paper", "B5", "--sheet", "2", "--answers", "right", m_list},
                     m_dir.filePath("shuffled.pdf"), &pages, &words);
        QStringList rows;  // question and answer read off each row
        for (const Word &w : words)
            if (w.xMin > pt(130) - 1 && w.xMin < pt(130) + 1)
                rows << w.text;
        return rows;
    };
    const QStringList first = questionsAndAnswers("42");
    QCOMPARE(first.size(), 10);
    // The same seed must give the same order, and another seed a different one.
    QCOMPARE(questionsAndAnswers("42"), first);
    QVERIFY(questionsAndAnswers("43") != first);
    // The order must differ from the list's own, which has dog first and pig tenth.
    QVERIFY(first != QStringList({"dog", "cat", "rabbit", "elephant", "monkey", "bird", "fish", "horse", "cow", "pig"}));
    // Shuffling must not rewrite the word list.
    QCOMPARE(readBytes(m_list), before);
}

void TestPrintCli::copiesRepeatTheJobInOneFile()
{
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead({"--copies", "3", "--paper", "B5", "--answers", "page", m_list}, m_dir.filePath("copies.pdf"),
                         &pages, &words));
    // Two pages per copy (sheet and answer page) times 3 copies.
    QCOMPARE(pages.size(), 6);
    // Collated: sheet, answers, sheet, answers …, each copy word for word
    // and place for place the first.
    auto page = [&](int n) {
        QStringList onPage;
        for (const Word &w : words)
            if (w.page == n)
                onPage << QString("%1 %2 %3").arg(w.text).arg(w.xMin, 0, 'f', 2).arg(w.yMin, 0, 'f', 2);
        return onPage;
    };
    QVERIFY(page(1).join(' ').contains("Name"));
    QVERIFY(page(2).join(' ').contains("答え合わせ"));
    // Copy 1 is pages 3 and 4, copy 2 pages 5 and 6; each must equal pages 1 and 2.
    for (int copy = 1; copy < 3; ++copy) {
        QCOMPARE(page(1 + 2 * copy), page(1));
        QCOMPARE(page(2 + 2 * copy), page(2));
    }
}

// Runs without any QCoreApplication object.
QTEST_APPLESS_MAIN(TestPrintCli)
#include "tst_print_cli.moc"
