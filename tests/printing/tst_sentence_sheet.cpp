// Sheet 4 as it comes out of the device: mirovela-print's PDFs rendered by
// pdftoppm and read back by pdftotext, where the staves, the grey models,
// the shuffled words and the word box are found.
#include "common/pdf_words.h"
#include "common/run_program.h"
#include "common/staff_pixels.h"
#include "common/test_files.h"
#include "layouts/model_type.h"
#include "layouts/sentence_sheet.h"
#include "layouts/sentence_words.h"
#include "printing/staff_style.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

using testfiles::isGrey;
using testfiles::lineCentres;

constexpr int kRenderDpi = 600;
using testfiles::PdfWord;

QByteArray sentenceList(const QStringList &answers)
{
    QByteArray data = "英語の文\r\n６年１組\r\n◆文を書きましょう。\r\n";
    for (int i = 1; i <= 10; ++i)
        data += "もんだい" + QByteArray::number(i) + "\r\n";
    for (int i = 0; i < 10; ++i)
        data += answers.value(i, QStringLiteral("I get up at six.")).toUtf8() + "\r\n";
    return data;
}

QString sortedKey(QStringList words)
{
    words.sort();
    return words.join(' ');
}

QImage render(const QString &pdf, const QString &png, int page = 1)
{
    const testfiles::Run r = testfiles::run("pdftoppm",
        { "-r", QString::number(kRenderDpi), "-gray", "-aa", "no", "-aaVector", "no", "-f", QString::number(page), "-l",
            QString::number(page), "-singlefile", "-png", pdf, png });
    if (r.exitCode != 0)
        qWarning("%s", qPrintable(r.err));
    return QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The English rows of a page: words standing on one line, left to right,
// with no Japanese among them (the prompts' lines are left out).
// The header's "Name" and a form's letter stand higher than any block.
QList<QStringList> englishRows(const QList<PdfWord> &words, int page, double belowPt = 100)
{
    std::map<int, QList<PdfWord>> rows;
    for (const PdfWord &w : words)
        if (w.page == page && w.yMin > belowPt)
            rows[int(std::lround(w.yMin))].append(w);
    QList<QStringList> result;
    for (auto &[y, row] : rows) {
        std::sort(row.begin(), row.end(), [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
        QStringList texts;
        bool english = true;
        for (const PdfWord &w : row) {
            english = english && !w.text.contains(QRegularExpression("[^\\x{20}-\\x{7e}]"));
            texts << QString(w.text).replace("&apos;", "'").replace("&quot;", "\"").replace("&amp;", "&");
        }
        if (english)
            result.append(texts);
    }
    return result;
}

} // namespace

class TestSentenceSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelsFillTheBandsAndAreSpacedByAnO_data();
    void modelsFillTheBandsAndAreSpacedByAnO();
    void sentencesOnTheStaves_data();
    void sentencesOnTheStaves();
    void orderNeverPrintsTheSentence();
    void frameChoicesInTheWordBoxOnce();
    void blocksFlowOverPagesWithHeadingsAndLetters_data();
    void blocksFlowOverPagesWithHeadingsAndLetters();
    void misusesRefused_data();
    void misusesRefused();
    void sentencesFromABank();
    void answersReadWithoutTheMarks_data();
    void answersReadWithoutTheMarks();
    void hostileSentences_data();
    void hostileSentences();
    void wordBoxesOfEveryBlockAlike_data();
    void wordBoxesOfEveryBlockAlike();
    void blocksSpreadEvenly_data();
    void blocksSpreadEvenly();

private:
    QString print(const QStringList &answers, const QStringList &args, QString *err = nullptr);
    QTemporaryDir m_dir;
    int m_runs = 0;
};

void TestSentenceSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImageReader::setAllocationLimit(1024); // an A4 page at 600 dpi
    for (const char *tool : { "pdftoppm", "pdftotext", "pdfinfo" })
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
}

// Prints a list of those answers with the arguments; the PDF's path.
QString TestSentenceSheet::print(const QStringList &answers, const QStringList &args, QString *err)
{
    const QString stem = m_dir.filePath(QString("run%1").arg(++m_runs));
    testfiles::writeBytes(stem + ".dat", sentenceList(answers));
    const testfiles::Run r = testfiles::run(
        QStringLiteral(MIROVELA_PRINT_EXE), QStringList { "--sheet", "4", "-o", stem + ".pdf", stem + ".dat" } + args);
    if (err)
        *err = r.err;
    if (r.exitCode != 0) {
        qWarning("%s", qPrintable(r.err));
        return QString();
    }
    return stem + ".pdf";
}

void TestSentenceSheet::modelsFillTheBandsAndAreSpacedByAnO_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("mode");
    QTest::newRow("A4, Andika, copy") << "A4" << 1.17 << "Andika"
                                      << "copy";
    QTest::newRow("JIS B5, Andika, frame") << "B5" << 1.0 << "Andika"
                                           << "frame";
    QTest::newRow("A5, Klee One, copy") << "A5" << 0.82 << "Klee One"
                                        << "copy";
    QTest::newRow("JIS B6, Andika, copy") << "B6" << 0.7 << "Andika"
                                          << "copy";
}

// The first block's model: x-height letters only, words of a few letters,
// so that its grey ink shows the middle band and the gaps between words.
void TestSentenceSheet::modelsFillTheBandsAndAreSpacedByAnO()
{
    QFETCH(QString, paper);
    QFETCH(double, factor);
    QFETCH(QString, font);
    QFETCH(QString, mode);
    using namespace layouts::sentence_sheet;
    const QString pdf
        = print({ "we saw a cow on {a/the} moor" }, { "--paper", paper, "--model-font", font, "--sentence", mode });
    QVERIFY(!pdf.isEmpty());
    const QImage page = render(pdf, m_dir.filePath("page-" + paper));
    QVERIFY(!page.isNull());
    const double pxPerMm = kRenderDpi / 25.4;
    auto px = [&](double design) { return int(std::lround(design * factor * pxPerMm)); };
    auto mm = [&](double pixels) { return pixels / pxPerMm; };

    // The staves' right end, where only their lines are drawn.
    const QList<double> lines = lineCentres(page, px(kStaffRight - 1.5), px(kStaffRight - 0.5), px(kFirstBlockTop));
    // (A frame's page ends with the word box, whose frame crosses the strip.)
    QVERIFY2(lines.size() >= 8, qPrintable(QString("%1 lines").arg(lines.size())));
    // Every staff spans the whole width: its baseline is ink at both ends
    // and in the middle.
    for (int i = 2; i < 8; i += 4)
        for (double x : { kStaffLeft + 0.3, (kStaffLeft + kStaffRight) / 2, kStaffRight - 0.3 })
            QVERIFY2(page.constScanLine(int(lines.at(i)))[px(x)] < 64,
                qPrintable(QString("staff %1 has no baseline at x %2 mm").arg(i / 4 + 1).arg(x)));

    // The grey ink on the first staff: its rows and its columns.
    const double *l = lines.constData();
    int top = -1, bottom = -1;
    QList<bool> columns(page.width(), false);
    for (int y = int(l[0] - (l[1] - l[0])); y <= int(l[3] + (l[1] - l[0])); ++y) {
        const uchar *scan = page.constScanLine(y);
        for (int x = px(kStaffLeft); x < px(kStaffRight); ++x)
            if (isGrey(scan[x])) {
                if (top < 0)
                    top = y;
                bottom = y;
                columns[x] = true;
            }
    }
    QVERIFY2(top >= 0, "no grey model");
    QVERIFY2(top > l[0] + 0.5 && bottom < l[3] - 0.5, "the model crosses the top or bottom line");
    QVERIFY2(qAbs(mm(top - l[1])) <= 0.3,
        qPrintable(QString("x-height top %1 mm from the second line").arg(mm(top - l[1]))));
    // (A frame's blank is a line of underscores, below the baseline.)
    if (mode == "copy")
        QVERIFY2(qAbs(mm(bottom - l[2])) <= 0.3,
            qPrintable(QString("ink bottom %1 mm from the baseline").arg(mm(bottom - l[2]))));

    // The gaps between words: the runs without grey between the first and
    // the last grey column wider than any gap between letters.
    const layouts::ModelType type(font, printing::staffGeometry(printing::forTraceSheet({}), kDesignedGap));
    const double oAdvance = type.width("o") * factor;
    QList<double> gaps;
    int first = int(columns.indexOf(true)), last = int(columns.lastIndexOf(true));
    QVERIFY2(mm(first) - (kStaffLeft + kModelInset) * factor < 0.3, "the model does not start at its inset");
    for (int x = first, gapStart = -1; x <= last; ++x) {
        if (!columns.at(x) && gapStart < 0)
            gapStart = x;
        if (columns.at(x) && gapStart >= 0) {
            if (mm(x - gapStart) > oAdvance / 2)
                gaps.append(mm(x - gapStart));
            gapStart = -1;
        }
    }
    // Copy: seven words, six gaps; frame: the blank stands as one word.
    QCOMPARE(gaps.size(), 6);
    for (double gap : gaps)
        QVERIFY2(qAbs(gap - oAdvance) <= 0.3,
            qPrintable(QString("a word gap of %1 mm, an o is %2 mm").arg(gap).arg(oAdvance)));
}

void TestSentenceSheet::sentencesOnTheStaves_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("printed"); // the words read back, in order, on the sheet
    QTest::addColumn<QString>("key"); // the answer page's line
    QTest::addColumn<bool>("named"); // too long: said before printing
    QTest::newRow("short") << "I like dogs."
                           << "copy" << QStringList { "I", "like", "dogs." } << "I like dogs." << false;
    QTest::newRow("comma") << "Yes, I do."
                           << "copy" << QStringList { "Yes,", "I", "do." } << "Yes, I do." << false;
    QTest::newRow("apostrophe, question") << "What's this?"
                                          << "copy" << QStringList { "What's", "this?" } << "What's this?" << false;
    QTest::newRow("I'm") << "I'm from Japan."
                         << "copy" << QStringList { "I'm", "from", "Japan." } << "I'm from Japan." << false;
    QTest::newRow("name marked") << "^Ken likes soccer."
                                 << "copy" << QStringList { "Ken", "likes", "soccer." } << "Ken likes soccer." << false;
    QTest::newRow("two staves") << "My brother and I went to the park last Sunday."
                                << "copy"
                                << QStringList { "My", "brother", "and", "I", "went", "to", "the", "park", "last",
                                       "Sunday." }
                                << "My brother and I went to the park last Sunday." << false;
    QTest::newRow("too long") << "I want to go to Italy because I want to see old buildings and eat pizza and pasta "
                                 "with my family every summer."
                              << "copy" << QStringList { "I", "want", "to", "go", "to", "Italy", "because" }
                              << "I want to go to Italy because I want to see old buildings and eat pizza and pasta "
                                 "with my family every summer."
                              << true;
    QTest::newRow("blank first, frame") << "{Red/Blue} is my color."
                                        << "frame" << QStringList { "is", "my", "color." } << "Red / Blue is my color."
                                        << false;
    QTest::newRow("blank inside, frame") << "I like {apples/grapes} very much."
                                         << "frame" << QStringList { "I", "like", "very", "much." }
                                         << "I like apples / grapes very much." << false;
    QTest::newRow("blank last, frame") << "I can {swim/skate}."
                                       << "frame" << QStringList { "I", "can" } << "I can swim / skate." << false;
    // Pupils who copied or ordered the sentence saw its first choice: the
    // key shows that one.
    QTest::newRow("blank, copied") << "I can {swim/skate}."
                                   << "copy" << QStringList { "I", "can", "swim." } << "I can swim." << false;
    QTest::newRow("blank, ordered") << "I can {swim/skate}."
                                    << "order" << QStringList {} << "I can swim." << false;
}

// Each sentence's model reads back as written (the name's marker gone, a
// frame's blank a gap), and the answer page has it whole.
void TestSentenceSheet::sentencesOnTheStaves()
{
    QFETCH(QString, sentence);
    QFETCH(QString, mode);
    QFETCH(QStringList, printed);
    QFETCH(QString, key);
    QFETCH(bool, named);
    QString err;
    const QString pdf = print({ sentence }, { "--sentence", mode, "--answers", "page" }, &err);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(err.contains("14行目"), named);
    if (named)
        QVERIFY2(err.contains(sentence), qPrintable(err));
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY2(testfiles::readPdfWords(pdf, &pages, &words, &error), qPrintable(error));
    const QList<QStringList> rows = englishRows(words, 1);
    QVERIFY(!rows.isEmpty());
    // The first English rows on the sheet are the first block's model.
    QStringList model = rows.at(0);
    if (model.size() < printed.size() && rows.size() > 1)
        model += rows.at(1);
    QCOMPARE(model.filter(QRegularExpression("^[^_]")).mid(0, printed.size()), printed);
    QVERIFY2(!model.join(' ').contains('^') && !model.join(' ').contains('{'), qPrintable(model.join(' ')));
    const QString answers = testfiles::run(
        "pdftotext", { "-f", QString::number(pages.size()), "-l", QString::number(pages.size()), pdf, "-" })
                                .out;
    QVERIFY2(answers.simplified().contains(key), qPrintable(answers));
    // Only a frame's pupils chose: the others' key lists no choices.
    if (mode != "frame")
        QVERIFY2(!answers.contains(" / "), qPrintable(answers));
}

// Over many seeds and forms the boxes hold the sentence's words, its first
// word small unless it is "I" or a name, and never in the sentence's order;
// the same seed gives the same sheets.
void TestSentenceSheet::orderNeverPrintsTheSentence()
{
    const QStringList sentences { "My birthday is May 10th.", "Yes, I do.", "What's this?", "I'm from Japan.",
        "^Ken likes soccer.", "I like apples.", "Do you like cats?", "She is my sister.", "We play soccer every day.",
        "It is sunny today." };
    // The words as the boxes should hold them (see tst_layouts for the
    // capitals), by their sorted join.
    QHash<QString, QStringList> inOrder;
    for (const QString &s : sentences) {
        const QStringList w = layouts::sentence_words::parse(s).orderWords();
        inOrder.insert(sortedKey(w), w);
    }
    QVERIFY(inOrder.contains(sortedKey({ "my", "birthday", "is", "May", "10th." })));
    QVERIFY(inOrder.contains(sortedKey({ "Ken", "likes", "soccer." })));
    QVERIFY(inOrder.contains(sortedKey({ "yes,", "I", "do." })));

    QHash<QString, QSet<QString>> shufflesOf;
    for (const QString seed : { "1", "2", "3", "4" }) {
        const QString pdf = print(sentences, { "--sentence", "order", "--forms", "26", "--seed", seed });
        QVERIFY(!pdf.isEmpty());
        QList<testfiles::PdfPageSize> pages;
        QList<PdfWord> words;
        QString error;
        QVERIFY2(testfiles::readPdfWords(pdf, &pages, &words, &error), qPrintable(error));
        int boxes = 0;
        for (int page = 1; page <= pages.size(); ++page)
            for (const QStringList &row : englishRows(words, page)) {
                QVERIFY2(inOrder.contains(sortedKey(row)), qPrintable("not a sentence's words: " + row.join(' ')));
                QVERIFY2(row != inOrder.value(sortedKey(row)), qPrintable("in the sentence's order: " + row.join(' ')));
                shufflesOf[sortedKey(row)].insert(row.join(' '));
                ++boxes;
            }
        QCOMPARE(boxes, 26 * 10);
    }
    // Every form its own shuffle: sentences of four words and more show
    // several orders (a 2-word sentence has one other order only).
    QVERIFY(shufflesOf.value(sortedKey({ "my", "birthday", "is", "May", "10th." })).size() > 5);
    QVERIFY(shufflesOf.value(sortedKey({ "we", "play", "soccer", "every", "day." })).size() > 5);

    const QString once = print(sentences, { "--sentence", "order", "--seed", "9" });
    const QString again = print(sentences, { "--sentence", "order", "--seed", "9" });
    const QString other = print(sentences, { "--sentence", "order", "--seed", "10" });
    const auto text = [](const QString &pdf) { return testfiles::run("pdftotext", { pdf, "-" }).out; };
    QCOMPARE(text(once), text(again));
    QVERIFY(text(once) != text(other));
}

// A page's word box holds each of that page's choices once; the models
// hold none of them.
void TestSentenceSheet::frameChoicesInTheWordBoxOnce()
{
    const QStringList sentences { "I like {apples/bananas/grapes}.", "I like {apples/melons}.", "I can {swim/skate}.",
        "I get up at six.", "{Red/Blue} is my color." };
    const QString pdf = print(sentences, { "--sentence", "frame", "--paper", "B5" });
    QVERIFY(!pdf.isEmpty());
    const QString page = testfiles::run("pdftotext", { "-f", "1", "-l", "1", pdf, "-" }).out;
    for (const QString choice : { "apples", "bananas", "grapes", "melons", "swim", "skate", "Red", "Blue" })
        QVERIFY2(page.count(QRegularExpression("\\b" + choice + "\\b")) == 1,
            qPrintable(QString("%1 not once:\n%2").arg(choice, page)));
    // The plain sentence prints as a model to copy.
    QVERIFY2(page.contains(QRegularExpression("I\\s+get\\s+up\\s+at\\s+six\\.")), qPrintable(page));
}

void TestSentenceSheet::answersReadWithoutTheMarks_data()
{
    QTest::addColumn<QString>("answers");
    QTest::newRow("answer page") << "page";
    QTest::newRow("practice print") << "practice";
}

// The pages after the sheet show a sentence as it reads: a name's marker
// gone, a blank's choices written out.
void TestSentenceSheet::answersReadWithoutTheMarks()
{
    QFETCH(QString, answers);
    const QString pdf = print({ "^Ken likes {soccer/tennis}." }, { "--sentence", "frame", "--answers", answers });
    QVERIFY(!pdf.isEmpty());
    const QString pages = testfiles::run("pdfinfo", { pdf }).out.section("Pages:", 1).trimmed().section('\n', 0, 0);
    const QString last = testfiles::run("pdftotext", { "-f", pages, "-l", pages, pdf, "-" }).out;
    QVERIFY2(last.contains(QRegularExpression("Ken\\s+likes\\s+soccer\\s+/\\s+tennis\\.")), qPrintable(last));
    QVERIFY2(!last.contains('^') && !last.contains('{'), qPrintable(last));
}

void TestSentenceSheet::blocksFlowOverPagesWithHeadingsAndLetters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("sheetPages"); // a form's sheet pages, at least
    QTest::newRow("copy, A4") << QStringList { "--sentence", "copy" } << 2;
    QTest::newRow("copy, three lines, B6")
        << QStringList { "--sentence", "copy", "--copy-lines", "3", "--paper", "B6" } << 3;
    QTest::newRow("order, two forms") << QStringList { "--sentence", "order", "--forms", "2", "--seed", "5" } << 2;
    QTest::newRow("frame, 5:9:5 band 8, answers")
        << QStringList { "--sentence", "frame", "--staff", "5:9:5", "--band", "8", "--answers", "page" } << 3;
}

// Every page of a form carries the heading and the form's letter; the ten
// blocks come in order, each whole on one page (its number and its staves).
void TestSentenceSheet::blocksFlowOverPagesWithHeadingsAndLetters()
{
    QFETCH(QStringList, args);
    QFETCH(int, sheetPages);
    const QStringList sentences { "I like {apples/bananas}.", "Yes, I do.", "What's this?", "I'm from Japan.",
        "^Ken likes soccer.", "I can {swim/skate}.", "Do you like cats?", "She is my sister.",
        "We play soccer every day.", "It is sunny today." };
    const QString pdf = print(sentences, args);
    QVERIFY(!pdf.isEmpty());
    const QStringList pageTexts = testfiles::run("pdftotext", { "-layout", pdf, "-" }).out.split('\f');
    const bool forms = args.contains("--forms");
    const bool key = args.contains("page");
    QList<int> numbersSeen;
    int sheetPagesSeen = 0;
    for (const QString &text : pageTexts) {
        if (text.trimmed().isEmpty() || text.contains("◆答え合わせ"))
            continue;
        ++sheetPagesSeen;
        QVERIFY2(text.contains("英語の文") && text.contains("◆文を書きましょう。"), qPrintable(text));
        if (forms)
            QVERIFY2(QRegularExpression("^\\s*[AB]\\b").match(text).hasMatch(), qPrintable(text));
        auto prompts = QRegularExpression("もんだい(\\d+)").globalMatch(text);
        while (prompts.hasNext())
            numbersSeen.append(prompts.next().captured(1).toInt());
    }
    QVERIFY2(sheetPagesSeen >= sheetPages * (forms ? 2 : 1), qPrintable(QString::number(sheetPagesSeen)));
    if (!forms) {
        QList<int> expected;
        for (int n = 1; n <= 10; ++n)
            expected.append(n);
        QCOMPARE(numbersSeen, expected);
    }
    if (key)
        QVERIFY(pageTexts.join("").contains("apples / bananas"));

    // Whole blocks: at 600 dpi every page's staves end above the bottom
    // margin, complete (a multiple of four lines).
    for (int page = 1; page <= sheetPagesSeen; ++page) {
        const QImage image = render(pdf, m_dir.filePath(QString("flow-%1").arg(page)), page);
        const double pxPerMm = kRenderDpi / 25.4;
        const double factor = image.width() / pxPerMm / 182.0;
        const int x2 = int((layouts::sentence_sheet::kStaffRight - 0.5) * factor * pxPerMm);
        const QList<double> lines = lineCentres(image, x2 - int(pxPerMm), x2, int(40 * factor * pxPerMm));
        // The word box's frame adds its top and bottom to a frame's page.
        const int boxLines = args.contains("frame") && page <= 2 ? 2 : 0;
        QVERIFY2(!lines.isEmpty() && (lines.size() - boxLines) % 4 == 0,
            qPrintable(QString("page %1: %2 lines").arg(page).arg(lines.size())));
        QVERIFY2((image.height() - lines.last()) / pxPerMm > 5, qPrintable(QString("page %1 runs off").arg(page)));
    }
}

void TestSentenceSheet::misusesRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("answers bottom") << QStringList { "--sheet", "4", "--answers", "bottom" } << "--answers bottom";
    QTest::newRow("answers right") << QStringList { "--sheet", "4", "--answers", "right" } << "--answers right";
    QTest::newRow("sentence without sheet 4") << QStringList { "--sentence", "order" } << "--sentence";
    QTest::newRow("unknown mode") << QStringList { "--sheet", "4", "--sentence", "copy-all" } << "copy-all";
    QTest::newRow("four copy lines") << QStringList { "--sheet", "4", "--copy-lines", "4" } << "--copy-lines";
    QTest::newRow("copy lines in order") << QStringList { "--sheet", "4", "--sentence", "order", "--copy-lines", "2" }
                                         << "--copy-lines";
    QTest::newRow("seed with copy") << QStringList { "--sheet", "4", "--seed", "3" } << "--seed";
}

void TestSentenceSheet::misusesRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const QString list = m_dir.filePath("refused.dat");
    testfiles::writeBytes(list, sentenceList({}));
    const QString pdf = m_dir.filePath("refused.pdf");
    const testfiles::Run r = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), args + QStringList { "-o", pdf, list });
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(pdf));
}

// A bank's 例文 column: the unit's sentences are drawn, rows without one
// left out; a unit with too few is refused with their count.
void TestSentenceSheet::sentencesFromABank()
{
    const QString bank = QStringLiteral(MIROVELA_BANKS "/sentences.csv");
    const QString pdf = m_dir.filePath("bank.pdf");
    const testfiles::Run r = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
        { "--sheet", "4", "--bank", bank, "--unit", "Unit 1", "--forms", "2", "--seed", "4", "--answers", "page", "-o",
            pdf });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QString text = testfiles::run("pdftotext", { pdf, "-" }).out.simplified();
    for (const QString sentence : { "I have a dog.", "Do you like cats?", "Ken rides a horse.", "I like monkeys.",
             "The turtle is slow.", "Bears are big." })
        QVERIFY2(text.contains(sentence), qPrintable(sentence + " missing:\n" + text));
    QVERIFY2(!text.contains("lions"), qPrintable(text));
    // The words of rows without a sentence are not printed.
    for (const QString word : { "rabbit", "elephant", "うさぎ", "ぞう" })
        QVERIFY2(!text.contains(word), qPrintable(word));

    const testfiles::Run few = testfiles::run(
        QStringLiteral(MIROVELA_PRINT_EXE), { "--sheet", "4", "--bank", bank, "--unit", "Unit 2", "-o", pdf + "2" });
    QCOMPARE(few.exitCode, 2);
    QVERIFY2(few.err.contains(" 1 ") && few.err.contains("例文"), qPrintable(few.err));
    // A bank with no 例文 column says so, not "0 pairs".
    const testfiles::Run none = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
        { "--sheet", "4", "--bank", QStringLiteral(MIROVELA_BANKS "/three-units-of-15.csv"), "--unit", "Unit 1", "-o",
            pdf + "4" });
    QCOMPARE(none.exitCode, 2);
    QVERIFY2(none.err.startsWith("mirovela-print: ") && none.err.contains("例文の列 (例文/sentence) がありません")
            && !none.err.contains(" 0 "),
        qPrintable(none.err));
    QVERIFY(!QFileInfo::exists(pdf + "4"));
    // Sheet 1 draws the words of the same unit.
    const testfiles::Run words
        = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), { "--bank", bank, "--unit", "Unit 2", "-o", pdf + "3" });
    QVERIFY2(words.exitCode == 0, qPrintable(words.err));
}

void TestSentenceSheet::hostileSentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("note"); // said of line 14 on stderr; empty: nothing said of it
    QTest::addColumn<QStringList>("printed"); // read back on the sheet, in order (a broken word's pieces joined)
    const QString unmatched = "{ と } の組が合いません";
    const QString longWord = "４本線の幅より長いため";
    QTest::newRow("unclosed brace") << "I like {dogs/cats very much and I play with them." << QStringList {}
                                    << unmatched
                                    << QStringList { "I", "like", "dogs/cats", "very", "much", "and", "I", "play",
                                           "with", "them." };
    QTest::newRow("close without open") << "I like apples} very much." << QStringList {} << unmatched
                                        << QStringList { "I", "like", "apples", "very", "much." };
    QTest::newRow("empty braces") << "I like {} dogs." << QStringList {} << "{ } の中に語がありません"
                                  << QStringList { "I", "like", "dogs." };
    QTest::newRow("only a slash") << "I like {/} dogs." << QStringList {} << "{ } の中に語がありません"
                                  << QStringList { "I", "like", "/", "dogs." };
    QTest::newRow("nested") << "I like {{a}} dog." << QStringList {} << "{ } の中に { があります"
                            << QStringList { "I", "like", "a", "dog." };
    QTest::newRow("second blank, frame") << "{I/We} like {dogs/cats} a lot." << QStringList { "--sentence", "frame" }
                                         << "空所は1つの文に1つです" << QStringList { "like", "dogs", "a", "lot." };
    QTest::newRow("second blank, order") << "{I/We} like {dogs/cats}." << QStringList { "--sentence", "order" }
                                         << "空所は1つの文に1つです" << QStringList {};
    const QString wide = "Pneumonoultramicroscopicsilicovolcanoconiosis" + QString("is").repeated(6);
    QTest::newRow("word wider than the staff, copy")
        << wide + " is long." << QStringList {} << longWord << QStringList { wide, "is", "long." };
    QTest::newRow("word wider than the staff, A5") << wide + " is long." << QStringList { "--paper", "A5" } << longWord
                                                   << QStringList { wide, "is", "long." };
    QTest::newRow("choice wider than the staff, frame")
        << "I like {" + wide + "/cats} a lot." << QStringList { "--sentence", "frame" } << longWord
        << QStringList { "I", "like", "a", "lot.", wide, "cats" };
    QTest::newRow("word wider than the staff, order")
        << wide + " is long." << QStringList { "--sentence", "order" } << longWord << QStringList {};
    // Three staves of model and three copies of each: twelve staves, more
    // than a page holds.
    QTest::newRow("block taller than the page")
        << "My brother and I went to the park last Sunday and we played soccer with our friends until it got dark "
           "and then we went home."
        << QStringList { "--copy-lines", "3" } << "用紙４の２段の４本線に入りません"
        << QStringList { "My", "brother", "and", "I", "went", "to", "the", "park", "last", "Sunday", "and", "we",
               "played", "soccer", "with", "our", "friends", "until", "it", "got", "dark", "and", "then", "we", "went",
               "home." };
    QTest::newRow("ordinary sentence, nothing said")
        << "I like {apples/bananas}." << QStringList { "--sentence", "frame" } << QString()
        << QStringList { "I", "like" };
}

// Each hostile sentence prints whole and within the paper, and the line is
// named with its reason before printing; an ordinary one is not named.
void TestSentenceSheet::hostileSentences()
{
    QFETCH(QString, sentence);
    QFETCH(QStringList, args);
    QFETCH(QString, note);
    QFETCH(QStringList, printed);
    const QString longWord = "４本線の幅より長いため";
    QString err;
    const QString pdf = print({ sentence }, args + QStringList { "--answers", "page" }, &err);
    QVERIFY(!pdf.isEmpty());
    if (note.isEmpty()) {
        QVERIFY2(!err.contains("14行目"), qPrintable(err));
    } else {
        // Named by the program, the list and the line.
        const QStringList said = err.split('\n').filter("14行目");
        QVERIFY2(!said.isEmpty(), qPrintable(err));
        for (const QString &line : said)
            QVERIFY2(line.startsWith("mirovela-print: ") && line.contains(".dat: "), qPrintable(err));
        QVERIFY2(said.filter(note).size() == 1, qPrintable(err));
        if (note == longWord)
            QVERIFY2(err.contains("「Pneumono"), qPrintable(err)); // as written, its capital kept
    }
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY2(testfiles::readPdfWords(pdf, &pages, &words, &error), qPrintable(error));
    // Nothing past the paper; on the sheet, nothing in the edge printers
    // leave blank either (a key too long for its line is named by the
    // check of the list, as "答え①").
    for (const PdfWord &w : words) {
        const testfiles::PdfPageSize &size = pages.at(w.page - 1);
        const double edge = testfiles::pointsOf(w.page < pages.size() ? 4 : 0);
        QVERIFY2(w.xMin >= edge && w.xMax <= size.width - edge && w.yMax <= size.height - edge,
            qPrintable(QString("page %1: \"%2\" at %3..%4 of %5 pt").arg(w.page).arg(w.text).arg(w.xMin).arg(w.xMax).arg(size.width)));
    }
    const int sheetPages = int(pages.size()) - 1; // the answer page last
    for (int page = 1; page <= sheetPages; ++page) {
        const QImage image = render(pdf, m_dir.filePath(QString("hostile-%1").arg(page)), page);
        const int edge = int(4 / 25.4 * kRenderDpi);
        for (int y = 0; y < image.height(); ++y) {
            const uchar *row = image.constScanLine(y);
            for (int x : { image.width() - edge, image.width() - 1 })
                QVERIFY2(row[x] > 200, qPrintable(QString("page %1: ink at the right edge, row %2").arg(page).arg(y)));
        }
        for (int y : { image.height() - edge, image.height() - 1 })
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.constScanLine(y)[x] > 200,
                    qPrintable(QString("page %1: ink at the bottom edge, column %2").arg(page).arg(x)));
    }
    // No word lost: the sheet's words in order, a broken word's pieces joined.
    QString sheet;
    for (int page = 1; page <= sheetPages; ++page)
        sheet += testfiles::run("pdftotext", { "-f", QString::number(page), "-l", QString::number(page), pdf, "-" }).out;
    sheet = sheet.simplified().replace("- ", "").replace("&apos;", "'");
    qsizetype at = 0;
    for (const QString &word : printed) {
        const qsizetype found = sheet.indexOf(word, at);
        QVERIFY2(found >= 0, qPrintable(QString("\"%1\" lost:\n%2").arg(word, sheet)));
        at = found + word.size();
    }
    QVERIFY2(!sheet.contains('{') && !sheet.contains('}'), qPrintable(sheet));
    // The order mode's boxes hold every word, however long.
    if (args.contains("order")) {
        const QString key = testfiles::run(
            "pdftotext", { "-f", QString::number(pages.size()), "-l", QString::number(pages.size()), pdf, "-" })
                                .out.simplified();
        const QString line = key.section("⑤", 0, 0).section("①", 1).trimmed(); // the first sentence
        for (const QString &word : line.split(' ', Qt::SkipEmptyParts)) {
            QString bare = word;
            bare.remove(QRegularExpression("[.,]$"));
            QVERIFY2(sheet.contains(bare, Qt::CaseInsensitive), qPrintable(QString("\"%1\" lost:\n%2").arg(word, sheet)));
        }
    }
}

void TestSentenceSheet::wordBoxesOfEveryBlockAlike_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("leastMm"); // the boxes' line, at least
    QTest::newRow("fine") << "fine" << 0.035; // one dot of 600 dpi
    QTest::newRow("bold") << "bold" << 0.11;
}

// The order mode's word boxes are ruled with the same pen in every block:
// the first block of a page too, with either weight of lines.
void TestSentenceSheet::wordBoxesOfEveryBlockAlike()
{
    QFETCH(QString, lines);
    QFETCH(double, leastMm);
    const QString pdf = print({}, { "--sentence", "order", "--paper", "B5", "--lines", lines });
    QVERIFY(!pdf.isEmpty());
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY2(testfiles::readPdfWords(pdf, &pages, &words, &error), qPrintable(error));
    constexpr int dpi = 2400;
    const double pxPerPt = dpi / 72.0;
    for (int page = 1; page <= 2; ++page) {
        // The first box of each row: the leftmost word of each line of
        // English (the staves below them are empty).
        std::map<int, PdfWord> firsts;
        for (const PdfWord &w : words)
            if (w.page == page && w.yMin > 100 && !w.text.contains(QRegularExpression("[^\\x{20}-\\x{7e}]"))) {
                const int row = int(std::lround(w.yMin));
                if (!firsts.count(row) || w.xMin < firsts.at(row).xMin)
                    firsts[row] = w;
            }
        QVERIFY2(firsts.size() >= 4, qPrintable(QString::number(firsts.size())));
        QList<double> widths;
        for (const auto &[row, w] : firsts) {
            // A strip across the box's left edge at the word's middle.
            const int x = int((w.xMin - testfiles::pointsOf(3)) * pxPerPt);
            const int y = int((w.yMin + w.yMax) / 2 * pxPerPt);
            const int width = int(testfiles::pointsOf(3) * pxPerPt);
            const QString png = m_dir.filePath(QString("edge-%1-%2-%3").arg(lines).arg(page).arg(row));
            const testfiles::Run r = testfiles::run("pdftoppm",
                { "-r", QString::number(dpi), "-gray", "-aa", "no", "-aaVector", "no", "-f", QString::number(page),
                    "-l", QString::number(page), "-x", QString::number(x), "-y", QString::number(y), "-W",
                    QString::number(width), "-H", "1", "-singlefile", "-png", pdf, png });
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            const QImage strip = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
            QVERIFY(!strip.isNull());
            // The box's edge: the last run of ink before the word's own.
            int ink = 0, lastRun = 0;
            for (int i = 0; i < strip.width(); ++i) {
                if (strip.constScanLine(0)[i] < 128) {
                    ++ink;
                } else if (ink > 0) {
                    lastRun = ink;
                    ink = 0;
                }
            }
            widths.append((ink > 0 ? ink : lastRun) * 25.4 / dpi);
        }
        for (double mm : widths)
            QVERIFY2(mm >= leastMm && qAbs(mm - widths.last()) <= 25.4 / dpi + 1e-9,
                qPrintable(QString("page %1: box lines %2 mm").arg(page).arg(
                    [&] { QStringList t; for (double v : widths) t << QString::number(v, 'f', 3); return t.join(", "); }())));
    }
}

void TestSentenceSheet::blocksSpreadEvenly_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<int>>("perPage");
    QTest::newRow("one copy") << QStringList {} << QList<int> { 5, 5 };
    QTest::newRow("two copies") << QStringList { "--copy-lines", "2" } << QList<int> { 4, 3, 3 };
    QTest::newRow("three copies") << QStringList { "--copy-lines", "3" } << QList<int> { 3, 3, 2, 2 };
    QTest::newRow("three copies, A5") << QStringList { "--copy-lines", "3", "--paper", "A5" } << QList<int> { 3, 3, 2, 2 };
    QTest::newRow("order") << QStringList { "--sentence", "order" } << QList<int> { 5, 5 };
}

// Ten one-line sentences fill as few pages as they need, evenly: never a
// page of one after full ones.
void TestSentenceSheet::blocksSpreadEvenly()
{
    QFETCH(QStringList, args);
    QFETCH(QList<int>, perPage);
    const QString pdf = print({}, args);
    QVERIFY(!pdf.isEmpty());
    QList<int> counts;
    for (const QString &page : testfiles::run("pdftotext", { pdf, "-" }).out.split('\f'))
        if (page.contains("もんだい"))
            counts.append(int(page.count(QRegularExpression("もんだい\\d+"))));
    QCOMPARE(counts, perPage);
}

QTEST_MAIN(TestSentenceSheet)
#include "tst_sentence_sheet.moc"
