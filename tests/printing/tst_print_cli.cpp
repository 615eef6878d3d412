// mirovela-print end to end: real PDFs, read back with poppler's tools.
#include "common/run_program.h"
#include "common/small_disk.h"
#include "common/test_files.h"
#include "platform/system_reason.h"

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QSet>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;

namespace {

Run printTool(const QStringList &args, const QString &workingFolder = QString(),
              const std::function<void()> &inChild = {})
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args, workingFolder, inChild);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// The page count pdfinfo reads, or -1 when it cannot read the file.
int pdfPages(const QString &pdf)
{
    const Run info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info.out);
    return info.exitCode == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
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
    void listsAsTeachersHaveThem_data();
    void listsAsTeachersHaveThem();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void shuffleKeepsPairsAndFile();
    void outputNeverReplacesTheList_data();
    void outputNeverReplacesTheList();
    void formsLetteredWithTheirOwnOrders();
    void sameSeedSameForms();
    void formLetterClearOfEveryWord_data();
    void formLetterClearOfEveryWord();
    void severalListsInOrder();
    void oneBadListStopsTheRun_data();
    void oneBadListStopsTheRun();
    void defaultOutputsBesideEachList();
    void hundredsOfLists();
    void failedWriteKeepsTheOldPdf_data();
    void failedWriteKeepsTheOldPdf();
    void pdfKeepsItsModeAndFollowsLinks();
    void killedMidJob();
    void copiesRepeatTheJobInOneFile();
    void onlyAPrinterReachesThePrintSystem_data();
    void onlyAPrinterReachesThePrintSystem();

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
    // The tool has no cancel button to speak of: it says it stopped, and why.
    QVERIFY2(r.err.contains("印刷を中止しました。") && !r.err.contains("キャンセル"), qPrintable(r.err));
    QVERIFY2(r.err.contains("13行目がありません。このファイルは12行です"), qPrintable(r.err));
    QVERIFY2(r.err.contains(shortList + ": 23行ではありません（12行）"), qPrintable(r.err));
    QCOMPARE(readBytes(pdf), QByteArray("an older sheet"));
    QCOMPARE(QDir(m_dir.path()).entryList({".short.pdf*"}, QDir::Hidden | QDir::Files), QStringList{});

    const Run missing = printTool({m_dir.filePath("none.dat")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(m_dir.filePath("none.dat")));
}

void TestPrintCli::listsAsTeachersHaveThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // on standard error
    QTest::addColumn<QString>("printed");  // a word the PDF holds
    QTest::newRow("UTF-8") << "utf8" << 0 << "" << "ねこ";
    QTest::newRow("UTF-8 with its mark") << "utf8-mark" << 0 << "" << "ねこ";
    QTest::newRow("24 lines: printed, with a note") << "24" << 0 << "23行ではありません（24行）" << "Q13";
    QTest::newRow("a NUL byte: printed, with the damaged-bytes note naming its line")
        << "nul" << 0 << "6行目に、文字として読み込めないバイトがあります" << "Q13";
    QTest::newRow("a FIFO without a writer") << "fifo" << 1 << "名前付きパイプ (FIFO)" << "";
    QTest::newRow("a folder") << "folder" << 1 << "フォルダ" << "";
    QTest::newRow("over 1 MiB") << "huge" << 1 << "大きすぎる" << "";
}

void TestPrintCli::listsAsTeachersHaveThem()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    const QString list = dir.filePath("list.txt");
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
    if (says.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(says) && r.err.contains(list), qPrintable(r.err));
    if (exitCode != 0) {
        QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
        return;
    }
    QCOMPARE(r.err.count('\n'), says.isEmpty() ? 0 : 1);  // a note is one line
    QList<PdfPage> pages;
    QList<Word> words;
    readPdf(dir.filePath("out.pdf"), &pages, &words);
    bool found = false;
    for (const Word &w : words)
        found = found || w.text == printed;
    QVERIFY2(found, qPrintable(printed));
}

void TestPrintCli::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no word list") << QStringList{} << "単語リストが指定されていません";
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

void TestPrintCli::outputNeverReplacesTheList_data()
{
    // Run in a folder holding list.dat, sub/, link.dat -> list.dat,
    // linked -> that folder itself, and a list named sheet.pdf.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("named as the input") << QStringList{"-o", "list.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("absolute output, relative input") << QStringList{"-o", "FOLDER/list.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("through ./") << QStringList{"-o", "./list.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("through ..") << QStringList{"-o", "sub/../list.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("input through ..") << QStringList{"-o", "list.dat", "sub/../list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("output a symbolic link to the list") << QStringList{"-o", "link.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("input a symbolic link to the list") << QStringList{"-o", "list.dat", "link.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("through a linked folder") << QStringList{"-o", "linked/list.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("a list named .pdf, default output") << QStringList{"sheet.pdf"} << QString("単語リストそのものを置き換えてしまいます");
    // The file itself is compared, not its names: hard.pdf is a hard link of list.dat.
    QTest::newRow("output a hard link of the list") << QStringList{"-o", "hard.pdf", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    QTest::newRow("one list's default PDF a hard link of another list")
        << QStringList{"hard.dat", "list.dat"} << QString("単語リストそのものを置き換えてしまいます");
    // Nor any other file that is not a PDF: a slip in -o, or another list.
    QTest::newRow("another word list") << QStringList{"-o", "other.txt", "list.dat"} << QString("PDF ではないため置き換えません");
}

void TestPrintCli::outputNeverReplacesTheList()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QByteArray list = readBytes(m_list);
    writeBytes(dir.filePath("list.dat"), list);
    writeBytes(dir.filePath("other.txt"), "another list\r\n");
    writeBytes(dir.filePath("sheet.pdf"), list);
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(QFile::link("list.dat", dir.filePath("link.dat")));
    QVERIFY(QFile::link(dir.path(), dir.filePath("linked")));
    QCOMPARE(::link(QFile::encodeName(dir.filePath("list.dat")).constData(), QFile::encodeName(dir.filePath("hard.pdf")).constData()), 0);
    writeBytes(dir.filePath("hard.dat"), list);
    args.replaceInStrings("FOLDER", dir.path());

    const Run r = printTool(args, dir.path());
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QCOMPARE(readBytes(dir.filePath("list.dat")), list);
    QCOMPARE(readBytes(dir.filePath("other.txt")), QByteArray("another list\r\n"));
    QCOMPARE(readBytes(dir.filePath("sheet.pdf")), list);
    QVERIFY(QFileInfo(dir.filePath("link.dat")).isSymLink());
    QCOMPARE(readBytes(dir.filePath("hard.pdf")), list);
}

namespace {

bool isTagged(const QString &text, QChar tag)
{
    return text.size() > 1 && text[0] == tag && text[1].isDigit();
}

// The corner letter of a page: the one-letter word at (15, 10) design mm.
const Word *letterOn(const QList<Word> &words, int page, double factor)
{
    for (const Word &w : words)
        if (w.page == page && w.text.size() == 1 && w.text[0].isUpper() && qAbs(w.xMin - pt(15 * factor)) < 1
            && qAbs(w.yMin - pt(10 * factor)) < 1)
            return &w;
    return nullptr;
}

QStringList tagged(const QList<Word> &words, int page, QChar tag)
{
    QStringList found;
    for (const Word &w : words)
        if (w.page == page && isTagged(w.text, tag))
            found << w.text;
    return found;
}

}  // namespace

void TestPrintCli::formsLetteredWithTheirOwnOrders()
{
    const QString list = m_dir.filePath("tagged.dat");
    writeBytes(list, joinLines(taggedLines(23), "\r\n"));
    const QByteArray before = readBytes(list);
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead({"--forms", "3", "--seed", "11", "--answers", "page", "--practice-sheet", "--paper", "B5", list},
                         m_dir.filePath("forms.pdf"), &pages, &words));
    QCOMPARE(pages.size(), 9);
    // Sheet and practice page of each form, then the three answer pages.
    const QString letters = "AABBCCABC";
    QHash<QString, QStringList> questions, answers;
    for (int page = 1; page <= 9; ++page) {
        const Word *letter = letterOn(words, page, 1.0);
        QVERIFY2(letter && letter->text == letters.mid(page - 1, 1), qPrintable(QString("page %1").arg(page)));
        // 10 pt, as tall as the other texts are for their size.
        QVERIFY2(qAbs((letter->yMax - letter->yMin) - 10) < 1, qPrintable(QString::number(letter->yMax - letter->yMin)));
        questions[letter->text] += tagged(words, page, 'Q');
        answers[letter->text] += tagged(words, page, 'A');
    }
    // The answer pages are headed with their letter: "X 版" beside the heading.
    for (int page = 7; page <= 9; ++page) {
        int headings = 0;
        for (const Word &w : words)
            headings += w.page == page && w.text == "版" && qAbs(w.yMin - pt(30)) < 1;
        QCOMPARE(headings, 1);
    }
    QSet<QString> orders;
    for (const QString &letter : {"A", "B", "C"}) {
        const QStringList q = questions.value(letter), a = answers.value(letter);
        QCOMPARE(q.size(), 10);
        QCOMPARE(a.size(), 10);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(a.at(k).mid(1).toInt(), q.at(k).mid(1).toInt() + 10);
        orders.insert(q.join(' '));
    }
    QCOMPARE(orders.size(), 3);
    QCOMPARE(questions.value("A").join(' '), QString("Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13"));
    QCOMPARE(readBytes(list), before);

    // Without forms, no page carries a letter.
    pages.clear();
    words.clear();
    QVERIFY(printAndRead({"--answers", "page", "--paper", "B5", list}, m_dir.filePath("plain.pdf"), &pages, &words));
    QVERIFY(!letterOn(words, 1, 1.0) && !letterOn(words, 2, 1.0));
}

void TestPrintCli::sameSeedSameForms()
{
    const QString list = m_dir.filePath("tagged.dat");
    writeBytes(list, joinLines(taggedLines(23), "\r\n"));
    auto sheets = [&](const QStringList &args) {
        QList<PdfPage> pages;
        QList<Word> words;
        printAndRead(args + QStringList{"--sheet", "2", list}, m_dir.filePath("seeded.pdf"), &pages, &words);
        QStringList orders;
        for (int page = 1; page <= pages.size(); ++page)
            orders << tagged(words, page, 'Q').join(' ');
        return orders;
    };
    const QStringList first = sheets({"--forms", "5", "--seed", "2024"});
    QCOMPARE(first.size(), 5);
    QCOMPARE(sheets({"--forms", "5", "--seed", "2024"}), first);
    const QStringList other = sheets({"--forms", "5", "--seed", "2025"});
    QCOMPARE(other.first(), first.first());  // form A is the list's own order
    QVERIFY(other.mid(1) != first.mid(1));
    // --shuffle re-orders form A too, as --shuffle alone does with that seed.
    const QStringList shuffled = sheets({"--forms", "5", "--seed", "2024", "--shuffle"});
    QCOMPARE(shuffled.first(), sheets({"--seed", "2024", "--shuffle"}).first());
    QVERIFY(shuffled.first() != first.first());
    QCOMPARE(QSet<QString>(shuffled.begin(), shuffled.end()).size(), 5);
}

void TestPrintCli::formLetterClearOfEveryWord_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("factor");
    const std::pair<const char *, double> papers[] = {{"A4", 1.17}, {"A5", 0.82}, {"B5", 1.0}, {"B6", 0.7}};
    for (const auto &[paper, factor] : papers) {
        const QStringList p{"--paper", paper};
        QTest::addRow("%s: sheet 1, practice page, answer page", paper)
            << p + QStringList{"--practice-sheet", "--answers", "page"} << factor;
        QTest::addRow("%s: sheet 1 with answers at the bottom", paper) << p + QStringList{"--answers", "bottom"} << factor;
        QTest::addRow("%s: sheet 2, practice print", paper)
            << p + QStringList{"--sheet", "2", "--answers", "practice"} << factor;
        QTest::addRow("%s: sheet 2 with answers at the right", paper)
            << p + QStringList{"--sheet", "2", "--answers", "right"} << factor;
    }
}

void TestPrintCli::formLetterClearOfEveryWord()
{
    QFETCH(QStringList, args);
    QFETCH(double, factor);
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead(args + QStringList{"--forms", "2", "--name", "Namae", m_list}, m_dir.filePath("clear.pdf"),
                         &pages, &words));
    QVERIFY(pages.size() >= 2);
    for (int page = 1; page <= pages.size(); ++page) {
        const Word *letter = letterOn(words, page, factor);
        QVERIFY2(letter, qPrintable(QString("no letter on page %1").arg(page)));
        const QRectF box(QPointF(letter->xMin, letter->yMin), QPointF(letter->xMax, letter->yMax));
        int others = 0;
        for (const Word &w : words) {
            if (w.page != page || &w == letter)
                continue;
            ++others;
            QVERIFY2(!box.intersects(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax))),
                     qPrintable(QString("page %1: the letter touches %2").arg(page).arg(w.text)));
        }
        // Only the blank practice pages (after each form's sheet) have no words.
        const bool blankPage = args.contains("--practice-sheet") && (page == 2 || page == 4);
        QVERIFY(blankPage ? others == 0 : others > 10);
    }
}

void TestPrintCli::severalListsInOrder()
{
    const QString fruits = m_dir.filePath("fruits.txt");
    QFile::remove(fruits);
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/fruits.txt"), fruits));
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead({"--answers", "page", m_list, fruits, m_list}, m_dir.filePath("term.pdf"), &pages, &words));
    QCOMPARE(pages.size(), 6);
    QStringList titles;  // the second heading of each sheet
    for (const Word &w : words)
        if (w.text.contains("（Animals）") || w.text.contains("（Fruits）"))
            titles << QString("%1 %2").arg(w.page).arg(w.text.section(QChar(u'（'), 1).chopped(1));
    QCOMPARE(titles, QStringList({"1 Animals", "3 Fruits", "5 Animals"}));
    // Each list's answer page follows its own sheet.
    QStringList firstAnswers;
    for (int page : {2, 4, 6})
        for (const Word &w : words)
            if (w.page == page && qAbs(w.yMin - pt(46 * 1.17)) < 1)
                firstAnswers << w.text;
    QCOMPARE(firstAnswers, QStringList({"dog", "apple", "dog"}));
}

void TestPrintCli::oneBadListStopsTheRun_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("bad");  // a 12-line list, a missing one, or one too short to re-order
    QTest::addColumn<QString>("says");
    QTest::newRow("default outputs, a short list") << QStringList{} << "short" << "13行目がありません";
    QTest::newRow("one PDF, a short list") << QStringList{"-o", "FOLDER/all.pdf"} << "short" << "13行目がありません";
    QTest::newRow("default outputs, a missing list") << QStringList{} << "missing" << "missing.dat";
    QTest::newRow("one PDF, a missing list is not skipped") << QStringList{"-o", "FOLDER/all.pdf"} << "missing" << "missing.dat";
    QTest::newRow("one PDF, forms from a list too short to re-order")
        << QStringList{"--forms", "2", "-o", "FOLDER/all.pdf"} << "twenty" << "20行しかない";
    QTest::newRow("answer pages, a list of 20 lines") << QStringList{"--answers", "page"} << "twenty" << "21行目がありません";
}

void TestPrintCli::oneBadListStopsTheRun()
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

    const Run r = printTool(options + QStringList{dir.filePath("first.dat"), dir.filePath(bad + ".dat"), dir.filePath("last.dat")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(dir.filePath(bad + ".dat")) && r.err.contains(says), qPrintable(r.err));
    // A list that was read is never said to be unread.
    QVERIFY2(!r.err.contains("並べ替えるデータが読み込まれていません"), qPrintable(r.err));
    // Nothing was written, not even for the lists before the bad one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestPrintCli::defaultOutputsBesideEachList()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("unit1") && QDir(dir.path()).mkpath("unit2"));
    writeBytes(dir.filePath("unit1/animals.dat"), readBytes(m_list));
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/fruits.txt"), dir.filePath("unit2/fruits.1.txt")));
    const Run r = printTool({"--forms", "2", "unit1/animals.dat", "unit2/fruits.1.txt"}, dir.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Only the last extension is replaced: fruits.1.txt gives fruits.1.pdf.
    QVERIFY2(!QFileInfo::exists(dir.filePath("unit2/fruits.pdf")), "the PDF's name was cut at the first dot");
    const std::pair<const char *, const char *> outputs[] = {{"unit1/animals.pdf", "dog"}, {"unit2/fruits.1.pdf", "apple"}};
    for (const auto &[pdf, answer] : outputs) {
        QList<PdfPage> pages;
        QList<Word> words;
        readPdf(dir.filePath(pdf), &pages, &words);
        QCOMPARE(pages.size(), 2);  // forms A and B of that list only
        QVERIFY(letterOn(words, 1, 1.17) && letterOn(words, 2, 1.17));
        bool own = false;
        for (const Word &w : words)
            own = own || w.text.contains(answer == QLatin1String("dog") ? "Animals" : "Fruits");
        QVERIFY2(own, pdf);
    }
    QCOMPARE(QDir(dir.filePath("unit1")).entryList(QDir::Files), QStringList({"animals.dat", "animals.pdf"}));
}

void TestPrintCli::hundredsOfLists()
{
    QTemporaryDir dir;
    QStringList lists;
    for (int i = 1; i <= 300; ++i) {
        QList<QByteArray> lines = taggedLines(23);
        lines[0] = "List" + QByteArray::number(i);
        lists << dir.filePath(QString("unit%1.dat").arg(i, 3, 10, QChar('0')));
        writeBytes(lists.last(), joinLines(lines, "\r\n"));
    }
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead(lists, dir.filePath("all.pdf"), &pages, &words));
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

void TestPrintCli::failedWriteKeepsTheOldPdf_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");  // in the interface's words, as the tool reports it
    QTest::newRow("full disk") << "full disk" << platform::systemReason(ENOSPC);
    QTest::newRow("file-size limit, SIGXFSZ ignored") << "size limit" << platform::systemReason(EFBIG);
    QTest::newRow("the PDF's name is a folder") << "folder" << platform::systemReason(EISDIR);
    QTest::newRow("the folder is missing") << "missing" << platform::systemReason(ENOENT);
}

void TestPrintCli::failedWriteKeepsTheOldPdf()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // A one-page PDF of about 12 KB is there; the new job, three pages, is
    // bigger than the 16 KB disk or the 8 KB limit leaves room for.
    SmallDisk disk("16k");
    QTemporaryDir base;
    QString folder = base.path();
    if (fault == "full disk") {
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root with the right to mount");
        folder = disk.path();
    }
    const QString list = folder + "/animals.dat";
    QVERIFY(QFile::copy(m_list, list));
    QString pdf = folder + "/animals.pdf";
    if (fault == "folder")
        QVERIFY(QDir(folder).mkdir("animals.pdf"));
    else
        QCOMPARE(printTool({list}).exitCode, 0);
    const QString oldPdf = pdf;
    const QByteArray old = QFileInfo(pdf).isFile() ? readBytes(pdf) : QByteArray();
    if (fault == "missing")
        pdf = folder + "/gone/animals.pdf";
    const QStringList before = entries(folder);

    std::function<void()> inChild;
    if (fault == "size limit")
        inChild = [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{8 * 1024, 8 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    const Run r = printTool({"--practice-sheet", "--answers", "page", "-o", pdf, list}, QString(), inChild);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("印刷を中止しました") && r.err.contains(pdf) && r.err.contains(reason), qPrintable(r.err));
    if (!old.isEmpty()) {
        QVERIFY2(readBytes(oldPdf) == old, "the old PDF changed");
        QCOMPARE(pdfPages(oldPdf), 1);
    }
    QCOMPARE(entries(folder), before);
}

void TestPrintCli::pdfKeepsItsModeAndFollowsLinks()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("real");
    QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("linked")));
    const QString pdf = dir.filePath("real/sheet.pdf");

    // A new PDF gets the usual mode; an existing one keeps its own.
    const mode_t mask = ::umask(027);
    const Run created = printTool({"-o", pdf, m_list});
    ::umask(mask);
    QVERIFY2(created.exitCode == 0, qPrintable(created.err));
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("640"));
    QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), 0600), 0);
    const Run replaced = printTool({"--answers", "page", "-o", pdf, m_list});
    QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("600"));
    QCOMPARE(pdfPages(pdf), 2);

    // Through a linked folder, and onto a link: the file it names is
    // replaced, the links stay links.
    QVERIFY(QFile::link("real/sheet.pdf", dir.filePath("link.pdf")));
    const Run throughFolder = printTool({"--practice-sheet", "--answers", "page", "-o", dir.filePath("linked/sheet.pdf"), m_list});
    QVERIFY2(throughFolder.exitCode == 0, qPrintable(throughFolder.err));
    QCOMPARE(pdfPages(pdf), 3);
    const Run ontoLink = printTool({"-o", dir.filePath("link.pdf"), m_list});
    QVERIFY2(ontoLink.exitCode == 0, qPrintable(ontoLink.err));
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(QFileInfo(dir.filePath("link.pdf")).isSymLink());
    QVERIFY(QFileInfo(dir.filePath("linked")).isSymLink());
    QCOMPARE(QString::number(modeOf(pdf), 8), QString("600"));
    QCOMPARE(entries(dir.filePath("real")), QStringList{"sheet.pdf"});
}

void TestPrintCli::killedMidJob()
{
    // kill -9 at a random moment of a job of 150 pages: the old PDF is
    // whole or the new one is, and nothing else is left in the folder.
    QTemporaryDir dir;
    const QString list = dir.filePath("animals.dat");
    QVERIFY(QFile::copy(m_list, list));
    const QString pdf = dir.filePath("animals.pdf");
    QCOMPARE(printTool({list}).exitCode, 0);
    const QByteArray old = readBytes(pdf);
    int replaced = 0;
    const int trials = 20;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess tool;
        tool.start(QStringLiteral(MIROVELA_PRINT_EXE), {"--copies", "50", "--practice-sheet", "--answers", "page", list});
        QVERIFY(tool.waitForStarted());
        QThread::usleep(QRandomGenerator::global()->bounded(400000));
        tool.kill();  // SIGKILL
        QVERIFY(tool.waitForFinished(20000));
        const int pages = pdfPages(pdf);
        const bool isOld = readBytes(pdf) == old;
        QVERIFY2(isOld || pages == 150, qPrintable(QString("trial %1: %2 pages").arg(trial).arg(pages)));
        QCOMPARE(entries(dir.path()), QStringList({"animals.dat", "animals.pdf"}));
        replaced += !isOld;
        if (!isOld)
            writeBytes(pdf, old);
    }
    qInfo("%d of %d jobs finished before the kill", replaced, trials);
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

void TestPrintCli::onlyAPrinterReachesThePrintSystem_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("reachesIt");
    QTest::newRow("-o") << QStringList{"--practice-sheet", "--answers", "page", "-o", "out.pdf"} << false;
    QTest::newRow("beside the list") << QStringList{"--copies", "2"} << false;
    // The trace sees the print system when it is asked: a printer is looked up.
    QTest::newRow("-P") << QStringList{"-P", "no-such-printer"} << true;
}

// A PDF is written without the print system: libcups is not even loaded, and
// no connection goes to a scheduler, by its socket or its port.
void TestPrintCli::onlyAPrinterReachesThePrintSystem()
{
    QFETCH(QStringList, args);
    QFETCH(bool, reachesIt);
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(m_list, dir.filePath("list.dat")));
    const QString trace = dir.filePath("trace.txt");
    const Run r = run("strace", QStringList{"-f", "-e", "trace=connect,openat", "-o", trace, MIROVELA_PRINT_EXE} + args
                                    + QStringList{"list.dat"},
                      dir.path());
    QCOMPARE(r.exitCode, reachesIt ? 1 : 0);
    QStringList contacts;
    for (const QString &line : QString::fromUtf8(readBytes(trace)).split('\n'))
        if ((line.contains("connect(") && (line.contains("cups") || line.contains("htons(631)")))
            || (line.contains("openat(") && line.contains("libcups")))
            contacts << line;
    QVERIFY2(contacts.isEmpty() != reachesIt, qPrintable(contacts.join('\n')));
}

QTEST_APPLESS_MAIN(TestPrintCli)
#include "tst_print_cli.moc"
