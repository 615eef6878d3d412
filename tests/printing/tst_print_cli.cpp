// mirovela-print end to end: real PDFs, read back with poppler's tools.
#include "common/test_files.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args, const QString &workingFolder = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(program, args);
    Run r;
    if (!process.waitForFinished(60000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

Run printTool(const QStringList &args, const QString &workingFolder = QString())
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args, workingFolder);
}

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;
};

struct PdfPage
{
    double width, height;
};

// Pages and words of a PDF, as pdftotext -bbox reads them.
void readPdf(const QString &pdf, QList<PdfPage> *pages, QList<Word> *words)
{
    const Run r = run("pdftotext", {"-bbox", pdf, "-"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = tag.globalMatch(r.out);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages->append({m.captured(1).toDouble(), m.captured(2).toDouble()});
        else
            words->append({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                           m.captured(6).toDouble(), int(pages->size())});
    }
}

// Runs the tool with the arguments and a PDF to read back.
bool printAndRead(const QStringList &args, const QString &pdf, QList<PdfPage> *pages, QList<Word> *words)
{
    const Run r = printTool(args + QStringList{"-o", pdf});
    if (r.exitCode != 0) {
        qWarning("%s", qPrintable(r.err));
        return false;
    }
    readPdf(pdf, pages, words);
    return true;
}

double pt(double mm)
{
    return mm / 25.4 * 72;
}

}  // namespace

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
    void failedJobWritesNothing();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void shuffleKeepsPairsAndFile();
    void outputNeverReplacesTheList_data();
    void outputNeverReplacesTheList();

private:
    QTemporaryDir m_dir;
    QString m_list;
};

void TestPrintCli::initTestCase()
{
    m_list = m_dir.filePath("animals.dat");
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), m_list));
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

void TestPrintCli::failedJobWritesNothing()
{
    const QString shortList = m_dir.filePath("short.dat");
    writeBytes(shortList, joinLines(taggedLines(12), "\r\n"));
    const QString pdf = m_dir.filePath("short.pdf");
    writeBytes(pdf, "an older sheet");
    const Run r = printTool({shortList});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。"));
    QVERIFY2(r.err.contains("line 13 is missing; the file has 12 lines"), qPrintable(r.err));
    QCOMPARE(readBytes(pdf), QByteArray("an older sheet"));
    QCOMPARE(QDir(m_dir.path()).entryList({".short.pdf*"}, QDir::Hidden | QDir::Files), QStringList{});

    const Run missing = printTool({m_dir.filePath("none.dat")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(m_dir.filePath("none.dat")));
}

void TestPrintCli::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no word list") << QStringList{} << "no word list";
    QTest::newRow("bottom needs sheet 1") << QStringList{"--sheet", "2", "--answers", "bottom", "x.dat"} << "--sheet 1";
    QTest::newRow("right needs sheet 2") << QStringList{"--answers", "right", "x.dat"} << "--sheet 2";
    QTest::newRow("unknown paper") << QStringList{"--paper", "Letter", "x.dat"} << "Letter";
    QTest::newRow("unknown option") << QStringList{"--colour", "x.dat"} << "colour";
    QTest::newRow("bad copies") << QStringList{"--copies", "0", "x.dat"} << "--copies";
    QTest::newRow("seed without shuffle") << QStringList{"--seed", "4", "x.dat"} << "--shuffle";
    QTest::newRow("bad name") << QStringList{"--name", "Nom", "x.dat"} << "Nom";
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

void TestPrintCli::outputNeverReplacesTheList_data()
{
    // Run in a folder holding list.dat, sub/, link.dat -> list.dat,
    // linked -> that folder itself, and a list named sheet.pdf.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("named as the input") << QStringList{"-o", "list.dat", "list.dat"};
    QTest::newRow("absolute output, relative input") << QStringList{"-o", "FOLDER/list.dat", "list.dat"};
    QTest::newRow("through ./") << QStringList{"-o", "./list.dat", "list.dat"};
    QTest::newRow("through ..") << QStringList{"-o", "sub/../list.dat", "list.dat"};
    QTest::newRow("input through ..") << QStringList{"-o", "list.dat", "sub/../list.dat"};
    QTest::newRow("output a symbolic link to the list") << QStringList{"-o", "link.dat", "list.dat"};
    QTest::newRow("input a symbolic link to the list") << QStringList{"-o", "list.dat", "link.dat"};
    QTest::newRow("through a linked folder") << QStringList{"-o", "linked/list.dat", "list.dat"};
    QTest::newRow("a list named .pdf, default output") << QStringList{"sheet.pdf"};
}

void TestPrintCli::outputNeverReplacesTheList()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QByteArray list = readBytes(m_list);
    writeBytes(dir.filePath("list.dat"), list);
    writeBytes(dir.filePath("sheet.pdf"), list);
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(QFile::link("list.dat", dir.filePath("link.dat")));
    QVERIFY(QFile::link(dir.path(), dir.filePath("linked")));
    args.replaceInStrings("FOLDER", dir.path());

    const Run r = printTool(args, dir.path());
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("would replace the word list"), qPrintable(r.err));
    QCOMPARE(readBytes(dir.filePath("list.dat")), list);
    QCOMPARE(readBytes(dir.filePath("sheet.pdf")), list);
    QVERIFY(QFileInfo(dir.filePath("link.dat")).isSymLink());
}

QTEST_APPLESS_MAIN(TestPrintCli)
#include "tst_print_cli.moc"
