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
    QString m_list;
};

void TestPrintCli::initTestCase()
{
    m_list = copyExampleList(m_dir);
    QVERIFY(!m_list.isEmpty());
}

void TestPrintCli::pagesAndPaper_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("width");  // points
    QTest::addColumn<double>("height");
    QTest::newRow("defaults: one A4 page") << QStringList{} << 1 << 595.28 << 841.89;
    QTest::newRow("A5, answer page") << QStringList{"--paper", "A5", "--answers", "page"} << 2 << 419.53 << 595.28;
    QTest::newRow("JIS B5, practice sheet and practice print")
        << QStringList{"--paper", "B5", "--practice-sheet", "--answers", "practice"} << 3 << 515.91 << 728.50;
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
    for (const Word &w : words)
        if (w.page == page && w.text == word)
            found = &w;
    QVERIFY2(found, qPrintable(word + " not on the page"));
    // The top-left of the character cell is at the position; the cell is
    // about one em high in the print font.
    QVERIFY2(qAbs(found->xMin - pt(x * factor)) < 1.0, qPrintable(QString::number(found->xMin)));
    QVERIFY2(qAbs(found->yMin - pt(y * factor)) < 1.0, qPrintable(QString::number(found->yMin)));
    const double height = found->yMax - found->yMin;
    QVERIFY2(qAbs(height - size * factor) < 0.1 * size * factor, qPrintable(QString::number(height)));
}

void TestPrintCli::printFontIsResolved_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("embedded");
    QTest::newRow("the program's gothic") << QStringList{} << "IPAGothic";
    QTest::newRow("a font that is installed") << QStringList{"--font", "IPAPMincho"} << "IPAPMincho";
    QTest::newRow("a font that is not") << QStringList{"--font", "No Such Font"} << "IPAGothic";
}

void TestPrintCli::printFontIsResolved()
{
    QFETCH(QStringList, args);
    QFETCH(QString, embedded);
    const QString pdf = m_dir.filePath("font.pdf");
    const Run r = printTool(args + QStringList{"-o", pdf, m_list});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const Run fonts = run("pdffonts", {pdf});
    QStringList names;
    for (const QString &line : fonts.out.split('\n').mid(2))
        if (!line.isEmpty())
            names << line.section(' ', 0, 0).section('+', -1);
    QCOMPARE(names, QStringList{embedded});
}

void TestPrintCli::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no word list") << QStringList{} << "ワードリストが指定されていません";
    QTest::newRow("bottom needs sheet 1") << QStringList{"--sheet", "2", "--answers", "bottom", "x.dat"} << "--sheet 1";
    QTest::newRow("right needs sheet 2") << QStringList{"--answers", "right", "x.dat"} << "--sheet 2";
    QTest::newRow("unknown paper") << QStringList{"--paper", "Letter", "x.dat"} << "Letter";
    QTest::newRow("unknown option") << QStringList{"--colour", "x.dat"} << "colour";
    QTest::newRow("bad copies") << QStringList{"--copies", "0", "x.dat"} << "--copies";
    QTest::newRow("staff not three bands") << QStringList{"--staff", "5:9", "x.dat"} << "T:M:B";
    QTest::newRow("staff middle band too low") << QStringList{"--staff", "2:3:2", "x.dat"} << "中の帯は 4〜10 mm です";
    QTest::newRow("staff outer band too high") << QStringList{"--staff", "11:6:2", "x.dat"} << "上と下の帯は";
    QTest::newRow("staff not a number") << QStringList{"--staff", "a:6:2", "x.dat"} << "'a'";
    QTest::newRow("band below 4 mm") << QStringList{"--band", "3.5", "x.dat"} << "--band は 4〜10 mm の高さです";
    QTest::newRow("band over 10 mm") << QStringList{"--staff", "5:9:5", "--band", "12", "x.dat"} << "--band は 4〜10 mm の高さです";
    QTest::newRow("band not a finite number") << QStringList{"--band", "nan", "x.dat"} << "--band は 4〜10 mm の高さです ('nan'";
    QTest::newRow("band infinite") << QStringList{"--staff", "5:9:5", "--band", "inf", "x.dat"} << "('inf'";
    QTest::newRow("staff band not a finite number") << QStringList{"--staff", "2:nan:2", "x.dat"} << "'nan'";
    QTest::newRow("band with bands in mm") << QStringList{"--staff", "3:6:3", "--band", "7", "x.dat"} << "中の帯の高さはそこで決まります";
    QTest::newRow("unknown baseline") << QStringList{"--baseline", "green", "x.dat"} << "green";
    QTest::newRow("seed without shuffle") << QStringList{"--seed", "4", "x.dat"} << "--shuffle";
    QTest::newRow("bad name") << QStringList{"--name", "Nom", "x.dat"} << "Nom";
    QTest::newRow("one form") << QStringList{"--forms", "1", "x.dat"} << "--forms は 2 から 26 までの数です";
    QTest::newRow("27 forms") << QStringList{"--forms", "27", "x.dat"} << "--forms は 2 から 26 までの数です";
    QTest::newRow("no forms") << QStringList{"--forms", "0", "x.dat"} << "--forms";
    QTest::newRow("forms not a number") << QStringList{"--forms", "A", "x.dat"} << "'A'";
    QTest::newRow("two lists, one default PDF")
        << QStringList{"unit.dat", "unit.txt"} << "unit.pdf に印刷されてしまいます";
}

void TestPrintCli::wrongCommandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const Run r = printTool(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says) && r.err.contains("--help"), qPrintable(r.err));
}

void TestPrintCli::shuffleKeepsPairsAndFile()
{
    const QByteArray before = readBytes(m_list);
    auto questionsAndAnswers = [&](const QString &seed) {
        QList<PdfPage> pages;
        QList<Word> words;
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
    QCOMPARE(questionsAndAnswers("42"), first);
    QVERIFY(questionsAndAnswers("43") != first);
    QVERIFY(first != QStringList({"dog", "cat", "rabbit", "elephant", "monkey", "bird", "fish", "horse", "cow", "pig"}));
    QCOMPARE(readBytes(m_list), before);
}

void TestPrintCli::copiesRepeatTheJobInOneFile()
{
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead({"--copies", "3", "--paper", "B5", "--answers", "page", m_list}, m_dir.filePath("copies.pdf"),
                         &pages, &words));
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
    for (int copy = 1; copy < 3; ++copy) {
        QCOMPARE(page(1 + 2 * copy), page(1));
        QCOMPARE(page(2 + 2 * copy), page(2));
    }
}

QTEST_APPLESS_MAIN(TestPrintCli)
#include "tst_print_cli.moc"
