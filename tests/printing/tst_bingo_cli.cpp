// Bingo cards from mirovela-print, read back from the PDF: pdftotext -bbox
// grouped by cell for what the cards hold, pdftoppm's pixels for where the
// grid and the cut lines are.
#include "common/pdf_words.h"
#include "common/run_program.h"
#include "layouts/bingo_pages.h"
#include "printing/print_options.h"
#include "printing/two_up.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace printing;
using layouts::bingo::CellMode;
using testfiles::PdfWord;

namespace {

// One word of a list: the English answer and the Japanese prompt.
struct Pair
{
    QString english;
    QString japanese;
};

// Three lists: multi-word answers, and "dog" twice (taken once), so the
// pool holds 29 words.
const QList<QList<Pair>> kLists {
    { { "dog", "いぬ" }, { "cat", "ねこ" }, { "polar bear", "しろくま" }, { "rabbit", "うさぎ" }, { "horse", "うま" },
        { "monkey", "さる" }, { "elephant", "ぞう" }, { "bird", "とり" }, { "fish", "さかな" }, { "pig", "ぶた" } },
    { { "ice cream", "アイスクリーム" }, { "hot dog", "ホットドッグ" }, { "apple", "りんご" }, { "banana", "バナナ" },
        { "grapes", "ぶどう" }, { "lemon", "レモン" }, { "melon", "メロン" }, { "peach", "もも" },
        { "cherry", "さくらんぼ" }, { "orange", "オレンジ" } },
    { { "red", "赤" }, { "blue", "青" }, { "yellow", "黄色" }, { "green", "緑" }, { "white", "白" }, { "black", "黒" },
        { "pink", "ピンク" }, { "purple", "むらさき" }, { "brown", "茶色" }, { "Dog", "いぬ" } },
};

// Builds a 23-line list file: a heading numbered n, a class line and an empty line, then the ten
// Japanese lines and the ten English lines, each ending in "\r\n".
QByteArray listBytes(const QList<Pair> &pairs, int n)
{
    QByteArray data = "どうぶつとたべもの " + QByteArray::number(n) + "\r\n５年１組\r\n\r\n";
    for (const Pair &pair : pairs)
        data += pair.japanese.toUtf8() + "\r\n";
    for (const Pair &pair : pairs)
        data += pair.english.toUtf8() + "\r\n";
    return data;
}

// Joins the first lists in order, dropping a pair whose lower-cased English was already taken;
// "Dog" in the third list is dropped because of "dog" in the first, so three lists give 29 pairs.
QList<Pair> poolOf(int lists)
{
    QList<Pair> pool;
    QSet<QString> seen;
    for (int i = 0; i < lists; ++i)
        for (const Pair &pair : kLists.at(i))
            if (!seen.contains(pair.english.toLower())) {
                seen.insert(pair.english.toLower());
                pool.append(pair);
            }
    return pool;
}

testfiles::Run bingo(const QStringList &args, const QString &folder = QString())
{
    return testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), args, folder);
}

// Any name other than A4, A5 or B5 maps to B6.
Paper paperOf(const QString &name)
{
    return name == "A4" ? Paper::A4 : name == "A5" ? Paper::A5 : name == "B5" ? Paper::B5 : Paper::B6;
}

// A design rectangle in PDF points on the paper.
QRectF inPoints(const QRectF &design, Paper paper)
{
    // paperFactor scales design mm to paper mm, and 72 / 25.4 turns mm into points; with a factor
    // of 1, 10 design mm would be about 28.35 pt.
    const double f = paperFactor(paper) * 72 / 25.4;
    return QRectF(design.x() * f, design.y() * f, design.width() * f, design.height() * f);
}

// The text in a rectangle of a page: its words left to right, rows top to bottom.
QString textIn(const QList<PdfWord> &words, int page, const QRectF &rect)
{
    // A word belongs to the rectangle by its centre point, so a word lying across the edge of two
    // cells falls in only one of them.
    QList<PdfWord> inside;
    for (const PdfWord &w : words)
        if (w.page == page && rect.contains(QPointF((w.xMin + w.xMax) / 2, (w.yMin + w.yMax) / 2)))
            inside.append(w);
    std::sort(inside.begin(), inside.end(), [](const PdfWord &a, const PdfWord &b) {
        // Words whose tops are within 2 points of each other count as one row and are ordered by
        // x; otherwise the higher word comes first.
        return qAbs(a.yMin - b.yMin) > 2 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QStringList texts;
    for (const PdfWord &w : inside)
        texts << w.text;
    return texts.join(QLatin1Char(' '));
}

// A card as read back: number comes from the "No. N" heading and stays 0 when none is read; cells
// are in reading order.
struct CardText
{
    int number = 0;
    QStringList cells;
};

// The cards of a PDF, cell by cell as the page's words lie in them.
QList<CardText> cardsOf(const QList<PdfWord> &words, int cards, int perPage, int grid, CellMode mode, Paper paper)
{
    QList<CardText> found;
    // Card i lies in area i % perPage on page i / perPage + 1; with 4 a page, card 6 (i = 5) is
    // the second area of page 2.
    const QList<QRectF> areas = layouts::bingo::cardAreas(perPage, paper);
    for (int i = 0; i < cards; ++i) {
        const QRectF area = areas.at(i % perPage);
        const layouts::bingo::CardLayout layout = layouts::bingo::layoutCard(area, grid, mode);
        const int page = i / perPage + 1;
        CardText card;
        const QString heading = textIn(words, page, inPoints(layout.heading, paper));
        const QRegularExpressionMatch number = QRegularExpression("No\\. (\\d+)").match(heading);
        card.number = number.hasMatch() ? number.captured(1).toInt() : 0;
        for (int c = 0; c < grid * grid; ++c) {
            // Cells are rebuilt from the layout's grid corner and square cell size in row-major
            // order: c % grid is the column and c / grid the row, so for grid 5, c = 12 is the
            // centre.
            const QRectF cell(layout.grid.left() + (c % grid) * layout.cell,
                layout.grid.top() + (c / grid) * layout.cell, layout.cell, layout.cell);
            card.cells << textIn(words, page, inPoints(cell, paper));
        }
        found.append(card);
    }
    return found;
}

// Rows of the caller's sheet, as "N english japanese": words of a column
// whose middles lie within 3 points of each other.
QStringList callerRows(const QList<PdfWord> &words, int page, double pageWidth)
{
    QStringList texts;
    // The caller's sheet is split into two columns by each word's left edge against half the page
    // width.
    for (int column = 0; column < 2; ++column) {
        QList<PdfWord> inColumn;
        for (const PdfWord &w : words)
            if (w.page == page && (w.xMin < pageWidth / 2 ? 0 : 1) == column)
                inColumn.append(w);
        auto middle = [](const PdfWord &w) { return (w.yMin + w.yMax) / 2; };
        std::sort(inColumn.begin(), inColumn.end(), [&](const PdfWord &a, const PdfWord &b) {
            return qAbs(middle(a) - middle(b)) > 3 ? middle(a) < middle(b) : a.xMin < b.xMin;
        });
        QStringList row;
        double rowMiddle = -100;
        for (const PdfWord &w : inColumn) {
            // A row is closed when a word's middle lies more than 3 points from the middle of the
            // row's first word, not the previous one, so small drift along a row cannot chain two
            // rows together.
            if (qAbs(middle(w) - rowMiddle) > 3 && !row.isEmpty()) {
                texts << row.join(QLatin1Char(' '));
                row.clear();
            }
            if (row.isEmpty())
                rowMiddle = middle(w);
            row << w.text;
        }
        // The last row of each column is flushed after the loop, so the result is the left
        // column's rows followed by the right column's.
        if (!row.isEmpty())
            texts << row.join(QLatin1Char(' '));
    }
    return texts;
}

} // namespace

class TestBingoCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cardsReadBack_data();
    void cardsReadBack();
    void callerHasEveryWordOnce();
    void seedGivesTheSameCards();
    void missingLearnersFontIsSaid();
    void gridIsSquareAndCentred_data();
    void gridIsSquareAndCentred();
    void writeCellsKeepTheirStavesInside();
    void refusals_data();
    void refusals();
    void hostileInput_data();
    void hostileInput();
    void boldLinesReachTheCards();
    void bankUnitsTwoUpAndImages();

private:
    // Holds the list files and every PDF and image the slots write; all of them are removed with
    // the test object.
    QTemporaryDir m_dir;
    // Paths of the three list files in kLists order, so mid(0, n) picks the first n lists.
    QStringList m_lists;
};

void TestBingoCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < kLists.size(); ++i) {
        const QString path = m_dir.filePath(QStringLiteral("list%1.txt").arg(i + 1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(listBytes(kLists.at(i), i + 1));
        m_lists << path;
    }
}

void TestBingoCli::cardsReadBack_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("lists");
    QTest::addColumn<int>("cards");
    // A 3×3 card from one list uses 9 of its 10 words; 60 cards is the most the tool accepts, as
    // the refusal rows show.
    QTest::newRow("3x3 English, one list, 4 a page, A4") << 3 << "english" << 4 << "A4" << 1 << 60;
    QTest::newRow("4x4 Japanese, 2 a page, B5") << 4 << "japanese" << 2 << "B5" << 2 << 60;
    QTest::newRow("5x5 English, 1 a page, A4") << 5 << "english" << 1 << "A4" << 3 << 60;
    QTest::newRow("5x5 Japanese, 4 a page, B5") << 5 << "japanese" << 4 << "B5" << 3 << 35;
    QTest::newRow("3x3 English, 2 a page, B6") << 3 << "english" << 2 << "B6" << 2 << 35;
    QTest::newRow("4x4 English, A5") << 4 << "english" << 1 << "A5" << 2 << 35;
    QTest::newRow("5x5 write, 2 a page, A4") << 5 << "write" << 2 << "A4" << 3 << 35;
}

void TestBingoCli::cardsReadBack()
{
    QFETCH(int, grid);
    QFETCH(QString, cells);
    QFETCH(int, perPage);
    QFETCH(QString, paper);
    QFETCH(int, lists);
    QFETCH(int, cards);
    // The data tag names the PDF, so each row writes a file of its own.
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const testfiles::Run r
        = bingo(QStringList { "--bingo", QString::number(grid), "--cards", QString::number(cards), "--cells", cells,
                    "--per-page", QString::number(perPage), "--paper", paper, "--seed", "11", "-o", pdf }
            + m_lists.mid(0, lists));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY2(testfiles::readPdfWords(pdf, &pages, &words, &error), qPrintable(error));
    // Ceiling division: 35 cards at 4 a page give (35 + 3) / 4 = 9 pages, and the caller's sheet
    // adds one more.
    const int cardPages = (cards + perPage - 1) / perPage;
    QCOMPARE(pages.size(), cardPages + 1);

    const QList<Pair> pool = poolOf(lists);
    QSet<QString> english;
    QSet<QString> japanese;
    for (const Pair &pair : pool) {
        english.insert(pair.english);
        japanese.insert(pair.japanese);
    }
    const CellMode mode = cells == "english" ? CellMode::English
        : cells == "japanese"                ? CellMode::Japanese
                                             : CellMode::Write;
    const QList<CardText> found = cardsOf(words, cards, perPage, grid, mode, paperOf(paper));
    // For grid 5 the centre index is 25 / 2 = 12, the FREE cell; 3×3 and 4×4 cards have no free
    // cell to check.
    const int centre = grid * grid / 2;
    QSet<QString> places;
    QSet<QString> sets;
    for (int i = 0; i < found.size(); ++i) {
        const CardText &card = found.at(i);
        // Cards must be numbered 1 to N in print order.
        QCOMPARE(card.number, i + 1);
        QSet<QString> onCard;
        for (int c = 0; c < card.cells.size(); ++c) {
            const QString &text = card.cells.at(c);
            if (grid == 5 && c == centre) {
                QCOMPARE(text, QStringLiteral("FREE"));
                continue;
            }
            if (mode == CellMode::Write) {
                QVERIFY2(text.isEmpty(), qPrintable(text));
                continue;
            }
            const QSet<QString> &from = mode == CellMode::English ? english : japanese;
            QVERIFY2(
                from.contains(text), qPrintable(QStringLiteral("card %1 cell %2: '%3'").arg(i + 1).arg(c).arg(text)));
            QVERIFY2(
                !onCard.contains(text), qPrintable(QStringLiteral("card %1 holds '%2' twice").arg(i + 1).arg(text)));
            onCard.insert(text);
        }
        if (mode == CellMode::Write)
            continue;
        // place keeps the cells in order, so it catches a card laid out exactly like an earlier
        // one; the sorted set catches the same words in another order.
        const QString place = card.cells.join(QLatin1Char('|'));
        QVERIFY2(!places.contains(place), qPrintable(QStringLiteral("card %1 repeats an earlier card").arg(i + 1)));
        places.insert(place);
        QStringList set = card.cells;
        set.sort();
        sets.insert(set.join(QLatin1Char('|')));
    }
    // Sets differ wherever the pool allows it; a 3×3 from one list (9 of
    // 10 words) has only ten sets.
    const int perCard = grid * grid - (grid == 5 ? 1 : 0);
    // setsCanDiffer says whether the pool allows every card a different set; in the 3×3 one-list
    // row, 10 words taken 9 at a time give only 10 sets for 60 cards.
    if (mode != CellMode::Write && layouts::bingo::setsCanDiffer(int(pool.size()), perCard, cards))
        QCOMPARE(sets.size(), cards);
    if (mode == CellMode::Write) {
        // Every word of the pool once in each card's word box.
        const QList<QRectF> areas = layouts::bingo::cardAreas(perPage, paperOf(paper));
        // Only the word box of the first card on page 1 is checked.
        const QRectF box = layouts::bingo::layoutCard(areas.at(0), grid, mode).wordBox;
        // Padding with spaces lets every word be matched whole, as " word ".
        QString inBox = QLatin1Char(' ') + textIn(words, 1, inPoints(box, paperOf(paper))) + QLatin1Char(' ');
        // Longer words first: "hot dog" holds "dog".
        QList<Pair> longestFirst = pool;
        std::sort(longestFirst.begin(), longestFirst.end(),
            [](const Pair &a, const Pair &b) { return a.english.size() > b.english.size(); });
        for (const Pair &pair : longestFirst) {
            const QString word = QLatin1Char(' ') + pair.english + QLatin1Char(' ');
            QVERIFY2(inBox.count(word) == 1, qPrintable(pair.english + " in the word box: " + inBox));
            // Each match is replaced by a single space, so the spaces around the next word are
            // kept, e.g. " a b " becomes " b "; whatever is left at the end was not a pool word.
            inBox.replace(word, QStringLiteral(" "));
        }
        QCOMPARE(inBox.trimmed(), QString());
    }
}

void TestBingoCli::callerHasEveryWordOnce()
{
    const QString pdf = m_dir.filePath("caller.pdf");
    // With no --per-page each of the 3 cards takes a page of its own, so the caller's sheet is the
    // fourth page.
    testfiles::Run r = bingo(QStringList { "--bingo", "5", "--cards", "3", "--seed", "4", "-o", pdf } + m_lists);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY(testfiles::readPdfWords(pdf, &pages, &words, &error));
    QCOMPARE(pages.size(), 4);
    const QStringList rows = callerRows(words, 4, pages.at(3).width);
    QSet<int> numbers;
    QStringList called;
    for (const QString &row : rows) {
        // Only rows that start with a number are calls; headings and other lines are skipped.
        const QRegularExpressionMatch m = QRegularExpression("^(\\d+) (.+)$").match(row);
        if (!m.hasMatch())
            continue;
        // A call counts when its text equals "english japanese" for one pair of the full 29-word
        // pool.
        for (const Pair &pair : poolOf(3))
            if (m.captured(2) == pair.english + " " + pair.japanese) {
                numbers.insert(m.captured(1).toInt());
                called << pair.english;
            }
    }
    QCOMPARE(called.size(), 29);
    QCOMPARE(QSet<QString>(called.begin(), called.end()).size(), 29);
    // 29 distinct numbers, 1 and 29 among them, one for each of the 29 distinct words.
    QCOMPARE(numbers.size(), 29);
    QVERIFY(numbers.contains(1) && numbers.contains(29));
    // The first lines name cards of this deck.
    QVERIFY2(QRegularExpression("No\\. [123]").match(textIn(words, 4, QRectF(0, 0, 1000, 2000))).hasMatch(),
        "no card named on the caller's sheet");

    // --no-caller drops the caller's sheet, leaving the three card pages.
    r = bingo(QStringList { "--bingo", "5", "--cards", "3", "--no-caller", "-o", pdf } + m_lists);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    pages.clear();
    QVERIFY(testfiles::readPdfWords(pdf, &pages, &words, &error));
    QCOMPARE(pages.size(), 3);
}

void TestBingoCli::seedGivesTheSameCards()
{
    auto textOf = [&](const QString &seed) {
        const QString pdf = m_dir.filePath("seed" + seed + ".pdf");
        const testfiles::Run r
            = bingo(QStringList { "--bingo", "4", "--cards", "10", "--seed", seed, "-o", pdf } + m_lists);
        // pdftotext writes to stdout with "-"; when the tool fails, its error text is returned
        // instead, so the comparisons below fail and show it.
        return r.exitCode == 0 ? testfiles::run("pdftotext", { pdf, "-" }).out : r.err;
    };
    const QString first = textOf("8");
    QVERIFY(first.contains("BINGO"));
    // The same seed must give the same text, and a different seed different text.
    QCOMPARE(textOf("8"), first);
    QVERIFY(textOf("9") != first);
}

// The cards' words are in the learner's font: one that is not installed is
// said, as for the trace sheet, and the cards print in the print font.
void TestBingoCli::missingLearnersFontIsSaid()
{
    const QString pdf = m_dir.filePath("nofont.pdf");
    const testfiles::Run missing
        = bingo(QStringList { "--bingo", "3", "--cards", "2", "--model-font", "No Such Learner Font", "-o", pdf }
                + m_lists);
    QCOMPARE(missing.exitCode, 0);
    // The missing font is named between 「 and 」 on stderr, yet the run exits 0 with cards printed;
    // when the fonts are found, no 「 appears at all.
    QVERIFY2(missing.err.contains("「No Such Learner Font」"), qPrintable(missing.err));
    QVERIFY(testfiles::run("pdftotext", { pdf, "-" }).out.contains("BINGO"));
    const testfiles::Run found = bingo(QStringList { "--bingo", "3", "--cards", "2", "-o", pdf } + m_lists);
    QCOMPARE(found.exitCode, 0);
    QVERIFY2(!found.err.contains("「"), qPrintable(found.err));
    // Cards written as page images say it too.
    const QString images = m_dir.filePath("nofont-images");
    QVERIFY(QDir().mkpath(images));
    const testfiles::Run asImages = bingo(
        QStringList { "--bingo", "3", "--cards", "2", "--model-font", "No Such Learner Font", "--png", images } + m_lists);
    QCOMPARE(asImages.exitCode, 0);
    QVERIFY2(asImages.err.contains("「No Such Learner Font」"), qPrintable(asImages.err));
    // Writing PNG pages still produces images after the note.
    QVERIFY(!QDir(images).entryList({ "*.png" }).isEmpty());
}

void TestBingoCli::gridIsSquareAndCentred_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("paper");
    QTest::newRow("5x5 English, 1, A4") << 5 << "english" << 1 << "A4";
    QTest::newRow("4x4 Japanese, 2, B5") << 4 << "japanese" << 2 << "B5";
    QTest::newRow("3x3 English, 4, A4") << 3 << "english" << 4 << "A4";
    QTest::newRow("5x5 write, 1, A4") << 5 << "write" << 1 << "A4";
    QTest::newRow("4x4 write, 2, B5") << 4 << "write" << 2 << "B5";
    QTest::newRow("3x3 English, 2, A5") << 3 << "english" << 2 << "A5";
    QTest::newRow("5x5 English, 2, B6") << 5 << "english" << 2 << "B6";
}

namespace {

// At 300 dpi a millimetre is about 11.81 pixels.
constexpr int kDpi = 300;
constexpr double kPxPerMm = kDpi / 25.4;

bool dark(const QImage &image, int x, int y)
{
    // A pixel is ink when it is darker than mid-gray.
    return qGray(image.pixel(x, y)) < 128;
}

// Lines of ink in a region: for each pixel row (or column), its longest
// dark run if at least minimum long; adjacent rows merged into one line.
struct InkLine
{
    // The merged line's centre, set only when the line closes.
    double at; // centre, in pixels
    // The start and end of the longest run on the line's first pixel row.
    int from, to; // the run's extent
};

QList<InkLine> inkLines(const QImage &image, const QRect &region, bool horizontal, int minimum)
{
    QList<InkLine> lines;
    const int outerFrom = horizontal ? region.top() : region.left();
    const int outerTo = horizontal ? region.bottom() : region.right();
    const int innerFrom = horizontal ? region.left() : region.top();
    const int innerTo = horizontal ? region.right() : region.bottom();
    int start = -1;
    InkLine current {};
    // The loop goes one step past the region so that a line reaching its last row is still closed;
    // on that step best stays 0.
    for (int o = outerFrom; o <= outerTo + 1; ++o) {
        int best = 0, bestFrom = 0, run = 0;
        if (o <= outerTo)
            for (int i = innerFrom; i <= innerTo; ++i) {
                const bool ink = horizontal ? dark(image, i, o) : dark(image, o, i);
                // run counts consecutive dark pixels; the longest run of the row and its start are
                // kept.
                run = ink ? run + 1 : 0;
                if (run > best) {
                    best = run;
                    bestFrom = i - run + 1;
                }
            }
        if (best >= minimum) {
            if (start < 0) {
                start = o;
                // A line takes its extent from its first row only; the rows merged after it do not
                // change from and to.
                current = { 0, bestFrom, bestFrom + best - 1 };
            }
        } else if (start >= 0) {
            // The centre lies midway between the first and the last inked row: rows 100 to 103
            // give 101.5.
            current.at = (start + o - 1) / 2.0;
            lines.append(current);
            start = -1;
        }
    }
    return lines;
}

// The grid of a card: the widest set of k+1 horizontal lines sharing one
// extent, and the vertical lines within it.
struct FoundGrid
{
    QList<double> rows, columns;
    QRectF rect; // pixels
};

FoundGrid findGrid(const QImage &image, const QRect &card, int k)
{
    FoundGrid grid;
    // Horizontal runs must be at least 15 mm, about 177 pixels, so letters and short marks are not
    // taken for lines.
    const QList<InkLine> lines = inkLines(image, card, true, int(15 * kPxPerMm));
    QList<InkLine> best;
    for (const InkLine &line : lines) {
        QList<InkLine> same;
        // Lines whose ends agree within 3 pixels form a group; a group of exactly k + 1 lines is a
        // grid candidate, and the one whose first line is longest wins.
        for (const InkLine &other : lines)
            if (qAbs(other.from - line.from) <= 3 && qAbs(other.to - line.to) <= 3)
                same.append(other);
        if (same.size() == k + 1 && (best.isEmpty() || line.to - line.from > best.first().to - best.first().from))
            best = same;
    }
    // When no group is found the grid stays empty, and the callers' count checks fail.
    if (best.isEmpty())
        return grid;
    for (const InkLine &line : best)
        grid.rows.append(line.at);
    // The band spans the grid from its first to its last row line, and a vertical line must be
    // dark over 90% of its height, so words inside the cells are not taken for columns.
    const QRect band(best.first().from, qRound(best.first().at), best.first().to - best.first().from + 1,
        qRound(best.last().at - best.first().at));
    for (const InkLine &line : inkLines(image, band, false, int(band.height() * 0.9)))
        grid.columns.append(line.at);
    grid.rect = QRectF(QPointF(best.first().from, grid.rows.first()), QPointF(best.first().to, grid.rows.last()));
    return grid;
}

QImage renderPage(const QString &pdf, int page, const QString &base)
{
    // Renders one page in gray at kDpi; -singlefile writes base.png without a page number in the
    // name.
    testfiles::run("pdftoppm",
        { "-gray", "-r", QString::number(kDpi), "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
            "-png", pdf, base });
    return QImage(base + ".png").convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

void TestBingoCli::gridIsSquareAndCentred()
{
    QFETCH(int, grid);
    QFETCH(QString, cells);
    QFETCH(int, perPage);
    QFETCH(QString, paper);
    const QString pdf = m_dir.filePath("geometry.pdf");
    // One page full of cards and no caller's sheet, so page 1 holds all the cards.
    const testfiles::Run r
        = bingo(QStringList { "--bingo", QString::number(grid), "--cards", QString::number(perPage), "--cells", cells,
                    "--per-page", QString::number(perPage), "--paper", paper, "--no-caller", "-o", pdf }
            + m_lists);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage page = renderPage(pdf, 1, m_dir.filePath("geometry"));
    QVERIFY(!page.isNull());
    const Paper p = paperOf(paper);
    const QSizeF paperMm = paperSizeMm(p);
    // A rendered width within 2 pixels of the paper's width confirms that kPxPerMm converts this
    // image.
    QVERIFY(qAbs(page.width() - paperMm.width() * kPxPerMm) <= 2);

    // The cards: margins of 10 design mm, 10 between two cards.
    const double f = paperFactor(p);
    // The card rectangles are worked out here from the stated margins, not taken from cardAreas.
    // halfW leaves three 10 mm gaps, two margins and one between cards: a design width of 210
    // would give halfW = 90.
    const double designW = paperMm.width() / f;
    const double designH = paperMm.height() / f;
    const double halfW = (designW - 30) / 2;
    const double halfH = (designH - 30) / 2;
    QList<QRectF> cards;
    if (perPage == 1)
        cards << QRectF(10, 10, designW - 20, designH - 20);
    else if (perPage == 2)
        cards << QRectF(10, 10, designW - 20, halfH) << QRectF(10, 20 + halfH, designW - 20, halfH);
    else
        cards << QRectF(10, 10, halfW, halfH) << QRectF(20 + halfW, 10, halfW, halfH)
              << QRectF(10, 20 + halfH, halfW, halfH) << QRectF(20 + halfW, 20 + halfH, halfW, halfH);
    for (const QRectF &design : cards) {
        // Design mm to paper mm with the factor, then to pixels.
        const QRectF mm(design.x() * f, design.y() * f, design.width() * f, design.height() * f);
        const QRect px = QRect(qRound(mm.x() * kPxPerMm), qRound(mm.y() * kPxPerMm), qRound(mm.width() * kPxPerMm),
            qRound(mm.height() * kPxPerMm));
        const FoundGrid found = findGrid(page, px, grid);
        QCOMPARE(found.rows.size(), grid + 1);
        QCOMPARE(found.columns.size(), grid + 1);
        for (int i = 0; i < grid; ++i) {
            // Every cell must be as high as it is wide and as high as the first cell, within 0.2
            // mm, so the grid is square and even.
            const double height = (found.rows.at(i + 1) - found.rows.at(i)) / kPxPerMm;
            const double width = (found.columns.at(i + 1) - found.columns.at(i)) / kPxPerMm;
            const double first = (found.rows.at(1) - found.rows.at(0)) / kPxPerMm;
            QVERIFY2(qAbs(height - width) <= 0.2 && qAbs(height - first) <= 0.2,
                qPrintable(
                    QStringLiteral("cell %1: %2 × %3 mm, the first %4 mm").arg(i).arg(width).arg(height).arg(first)));
        }
        // On a wide write card the grid's left edge must be within 0.3 mm of the card's left, and
        // the grid more than half the card's width.
        if (cells == "write" && perPage == 2) {
            // A wide card keeps its grid at the left, the word box beside it.
            const double offLeft = found.rect.left() / kPxPerMm - mm.left();
            QVERIFY2(qAbs(offLeft) <= 0.3, qPrintable(QStringLiteral("grid %1 mm off the card's left").arg(offLeft)));
            QVERIFY2(found.rect.width() / kPxPerMm > mm.width() * 0.5,
                qPrintable(QStringLiteral("grid %1 mm wide").arg(found.rect.width() / kPxPerMm)));
        } else {
            const double offCentre = (found.rect.center().x() / kPxPerMm) - mm.center().x();
            QVERIFY2(
                qAbs(offCentre) <= 0.3, qPrintable(QStringLiteral("grid %1 mm off the card's centre").arg(offCentre)));
        }
        // The grid has to lie between the card's top and bottom edges.
        QVERIFY(found.rect.top() / kPxPerMm > mm.top() && found.rect.bottom() / kPxPerMm < mm.bottom());
    }

    // The cut lines: dashed, across the middle of the page (and down it, four
    // to a page); none with one card.
    auto dashedRuns = [&](bool horizontal, int at) {
        // runs counts light-to-dark changes, one per dash; ink counts the dark pixels.
        int runs = 0, ink = 0;
        bool before = false;
        const int length = horizontal ? page.width() : page.height();
        for (int i = 0; i < length; ++i) {
            const bool d = horizontal ? dark(page, i, at) : dark(page, at, i);
            ink += d;
            runs += d && !before;
            before = d;
        }
        return std::pair<int, int>(runs, ink);
    };
    auto cutAt = [&](bool horizontal) {
        const int middle = qRound((horizontal ? page.height() : page.width()) / 2.0);
        // Rows or columns within 6 pixels of the page's middle are tried.
        for (int at = middle - 6; at <= middle + 6; ++at) {
            const auto [runs, ink] = dashedRuns(horizontal, at);
            // Only a dashed line passes: at least 20 dashes with ink over a third of the page's
            // length; a solid line is a single run.
            if (runs >= 20 && ink * 3 >= (horizontal ? page.width() : page.height()))
                return true;
        }
        return false;
    };
    // A horizontal cut line appears with 2 or 4 cards a page, a vertical one only with 4.
    QCOMPARE(cutAt(true), perPage >= 2);
    QCOMPARE(cutAt(false), perPage == 4);
}

void TestBingoCli::writeCellsKeepTheirStavesInside()
{
    const QString pdf = m_dir.filePath("write.pdf");
    const testfiles::Run r = bingo(
        QStringList { "--bingo", "4", "--cards", "1", "--cells", "write", "--staff", "5:9:5", "--no-caller", "-o", pdf }
        + m_lists);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage page = renderPage(pdf, 1, m_dir.filePath("write"));
    // 20 pixels are trimmed from each edge of the page before the grid is searched for.
    const FoundGrid found = findGrid(page, page.rect().adjusted(20, 20, -20, -20), 4);
    QCOMPARE(found.rows.size(), 5);
    QCOMPARE(found.columns.size(), 5);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Inside the cell, clear of its grid lines' pens.
            const QRect inside(qRound(found.columns.at(column)) + 6, qRound(found.rows.at(row)) + 6,
                qRound(found.columns.at(column + 1) - found.columns.at(column)) - 12,
                qRound(found.rows.at(row + 1) - found.rows.at(row)) - 12);
            // The baseline: solid across most of the cell, off its sides.
            const QList<InkLine> solid = inkLines(page, inside, true, int(inside.width() * 0.6));
            // Each cell holds exactly one line at least 60% of its inset width: the staff's
            // baseline.
            QVERIFY2(solid.size() == 1,
                qPrintable(QStringLiteral("cell %1,%2: %3 solid lines").arg(row).arg(column).arg(solid.size())));
            // The baseline must end more than 2 pixels inside the inset cell on both sides.
            QVERIFY(solid.first().from > inside.left() + 2 && solid.first().to < inside.right() - 2);
            // Every other line of the staff inside the cell too: no ink on its
            // first and last rows.
            for (int x = inside.left(); x <= inside.right(); ++x)
                QVERIFY(!dark(page, x, inside.top()) && !dark(page, x, inside.bottom()));
        }
}

void TestBingoCli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("lists");
    QTest::addColumn<QString>("said");
    // A 5×5 card needs 24 words (25 cells less FREE), and one list gives 10; 4×4 needs 16, and two
    // lists give 20.
    QTest::newRow("5x5 from one list") << QStringList { "--bingo", "5" } << 1 << "24 語が要りますが、単語は 10 語";
    QTest::newRow("4x4 from one list") << QStringList { "--bingo", "4" } << 1 << "16 語が要りますが、単語は 10 語";
    QTest::newRow("5x5 from two lists") << QStringList { "--bingo", "5" } << 2 << "24 語が要りますが、単語は 20 語";
    QTest::newRow("61 cards") << QStringList { "--bingo", "3", "--cards", "61" } << 1 << "--cards は 1 から 60";
    QTest::newRow("no cards") << QStringList { "--bingo", "3", "--cards", "0" } << 1 << "--cards は 1 から 60";
    QTest::newRow("6x6") << QStringList { "--bingo", "6" } << 1 << "--bingo は 3、4、5";
    // Four cards a page is refused on A5.
    QTest::newRow("four on A5") << QStringList { "--bingo", "3", "--per-page", "4", "--paper", "A5" } << 1
                                << "2 枚まで";
    QTest::newRow("three a page") << QStringList { "--bingo", "3", "--per-page", "3" } << 1 << "--per-page は 1、2、4";
    QTest::newRow("cells") << QStringList { "--bingo", "3", "--cells", "picture" } << 1 << "--cells は english";
    QTest::newRow("cards without bingo") << QStringList { "--cards", "3" } << 1 << "--cards は --bingo と一緒に";
    QTest::newRow("with forms") << QStringList { "--bingo", "3", "--forms", "2" } << 1
                                << "--forms は --bingo と一緒に使えません";
}

void TestBingoCli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, lists);
    QFETCH(QString, said);
    const QString pdf = m_dir.filePath("refused.pdf");
    // The PDF of an earlier row is removed, so the existence check below sees only this run.
    QFile::remove(pdf);
    const testfiles::Run r = bingo(args + QStringList { "-o", pdf } + m_lists.mid(0, lists));
    // Every refusal exits with 2.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
}

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY returns from this helper only; the test is already marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A list of 23 lines of these pairs (ten, the rest left empty).
QByteArray listOf(const QList<Pair> &pairs, const QByteArray &heading = "Words")
{
    // Empty pairs pad the list to ten, so the file always has 23 lines: a heading, two empty
    // lines, ten prompts and ten answers.
    QList<Pair> ten = pairs;
    while (ten.size() < 10)
        ten.append(Pair {});
    QByteArray data = heading + "\r\n\r\n\r\n";
    for (const Pair &pair : ten)
        data += pair.japanese.toUtf8() + "\r\n";
    for (const Pair &pair : ten)
        data += pair.english.toUtf8() + "\r\n";
    return data;
}

// Two-digit numbers after the stem: numbered("word", 1, 3) gives word01, word02, word03 with
// prompts ことば1 to ことば3.
QList<Pair> numbered(const QString &stem, int from, int count)
{
    QList<Pair> pairs;
    for (int i = from; i < from + count; ++i)
        pairs.append(
            { QStringLiteral("%1%2").arg(stem).arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("ことば%1").arg(i) });
    return pairs;
}

// A bank of units of these sizes, words unit-numbered.
QByteArray bankOf(const QList<std::pair<QString, int>> &units)
{
    // n runs across all units, so every word is distinct: Unit 1 of 12 gives word0 to word11, and
    // the next unit starts at word12.
    QByteArray data = "単元,日本語,英語\n";
    int n = 0;
    for (const auto &[unit, count] : units)
        for (int i = 0; i < count; ++i, ++n)
            data += unit.toUtf8() + ",ことば" + QByteArray::number(n) + ",word" + QByteArray::number(n) + "\n";
    return data;
}

} // namespace

// Hostile input to --bingo, each with what must happen: a note naming the
// list, line or word (the cards printed all the same), or exit 2 naming
// the option or the cause with no file written.
void TestBingoCli::hostileInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<QByteArray>>("files"); // written as in1.txt, in2.txt... (.csv for a bank)
    QTest::addColumn<bool>("bank");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");

    // Ten distinct words: enough for a 3×3 card and too few for 4×4.
    const QByteArray ten = listOf(numbered("word", 1, 10));
    QByteArray fifteen; // a heading, six prompts, six answers: pairs mismatched
    {
        QList<QByteArray> lines { "Short", "", "" };
        for (int i = 1; i <= 6; ++i)
            lines << "ことば" + QByteArray::number(i);
        for (int i = 1; i <= 6; ++i)
            lines << "short" + QByteArray::number(i);
        // 3 + 6 + 6 = 15 lines, where a list needs 23.
        fifteen = lines.join("\r\n") + "\r\n";
    }
    QByteArray badByte = listOf(numbered("word", 1, 10));
    badByte.replace("word05", "wo\xffrd05");
    // café precomposed and with a combining accent: one word, so 9 in all.
    QList<Pair> cafe = numbered("word", 1, 8);
    cafe.append(Pair { QString::fromUtf8("caf\xc3\xa9"), "カフェ" });
    cafe.append(Pair { QString::fromUtf8("cafe\xcc\x81"), "カフェ" });
    // Ten answers, but in Japanese cells "nothing" has no prompt and "large" shares 大きい with
    // "big", which leaves 8 words.
    QList<Pair> prompts = numbered("word", 1, 7);
    prompts.append(Pair { "big", "大きい" });
    prompts.append(Pair { "large", "大きい" });
    prompts.append(Pair { "nothing", "" });

    // --copies is refused for bingo, and the message points to --cards.
    QTest::newRow("--copies 2") << QStringList { "--bingo", "3", "--copies", "2" } << QList<QByteArray> { ten } << false
                                << 2 << QStringList { "--copies", "--cards" } << QStringList {};
    QTest::newRow("--copies 1 is one copy")
        << QStringList { "--bingo", "3", "--copies", "1", "--cards", "2" } << QList<QByteArray> { ten } << false << 0
        << QStringList {} << QStringList { "--copies" };
    // The first list is well formed; only in2.txt is named, with its 15 lines.
    QTest::newRow("a 15-line list") << QStringList { "--bingo", "3", "--cards", "2" }
                                    << QList<QByteArray> { ten, fifteen } << false << 0
                                    << QStringList { "in2.txt: 23行ではありません（15行）" } << QStringList {};
    QTest::newRow("a byte that is no character")
        << QStringList { "--bingo", "3", "--cards", "2" } << QList<QByteArray> { badByte } << false << 0
        << QStringList { "in1.txt: ", "文字として読み込めないバイト", "18行目" } << QStringList {};
    QTest::newRow("café in two forms") << QStringList { "--bingo", "3", "--cards", "2" }
                                       << QList<QByteArray> { listOf(cafe) } << false << 0
                                       << QStringList { "単語が 9 語なので" } << QStringList {};
    QTest::newRow("Japanese cells: no prompt, a shared prompt")
        << QStringList { "--bingo", "3", "--cells", "japanese" } << QList<QByteArray> { listOf(prompts) } << false << 2
        << QStringList { "nothing", "large（「大きい」は big に使います）", "単語は 8 語しかありません" }
        << QStringList {};
    QTest::newRow("Japanese cells from enough words")
        << QStringList { "--bingo", "3", "--cells", "japanese", "--cards", "2" }
        << QList<QByteArray> { listOf(prompts), ten } << false << 0 << QStringList { "nothing" }
        << QStringList { "しかありません" };
    QTest::newRow("a bank's left-out rows")
        << QStringList { "--bingo", "3", "--cards", "2" }
        << QList<QByteArray> { bankOf({ { "Unit 1", 12 } }) + "Unit 1,ことば,\n" } << true << 0
        << QStringList { "使わない行があります", "14" } << QStringList {};
    // Unit 1 alone has 12 words where 5×5 needs 24; the advice is to add units, not word lists.
    QTest::newRow("too few in one unit of several")
        << QStringList { "--bingo", "5", "--unit", "Unit 1" }
        << QList<QByteArray> { bankOf({ { "Unit 1", 12 }, { "Unit 2", 12 } }) } << true << 2
        << QStringList { "単語は 12 語", "単元を増やして" } << QStringList { "ワードリストを増やす" };
    // The whole bank has 20 words, so the advice turns to a grid with fewer cells.
    QTest::newRow("too few in the whole bank")
        << QStringList { "--bingo", "5" } << QList<QByteArray> { bankOf({ { "Unit 1", 12 }, { "Unit 2", 8 } }) } << true
        << 2 << QStringList { "単語は 20 語", "マスの少ない" } << QStringList { "ワードリストを増やす" };
    QTest::newRow("too few in lists") << QStringList { "--bingo", "4" } << QList<QByteArray> { ten } << false << 2
                                      << QStringList { "ワードリストを増やす" } << QStringList {};
    // 300 words are too many for a write card's word box, so the run is refused.
    QTest::newRow("write cells from 300 words")
        << QStringList { "--bingo", "5", "--cells", "write" } << QList<QByteArray> { bankOf({ { "All", 300 } }) }
        << true << 2 << QStringList { "300 語", "読めません" } << QStringList {};
    QTest::newRow("write cells from 40 words, 4 a page")
        << QStringList { "--bingo", "5", "--cells", "write", "--per-page", "4", "--cards", "4" }
        << QList<QByteArray> { bankOf({ { "All", 40 } }) } << true << 0 << QStringList {}
        << QStringList { "読めません" };
    const QString longUnit = QStringLiteral("Unit %1 My Summer Vacation and the Festival");
    QTest::newRow("a three-unit heading")
        << QStringList { "--bingo", "4", "--cards", "4", "--per-page", "4", "--unit", longUnit.arg(1), "--unit",
               longUnit.arg(2), "--unit", longUnit.arg(3) }
        << QList<QByteArray> { bankOf({ { longUnit.arg(1), 8 }, { longUnit.arg(2), 8 }, { longUnit.arg(3), 8 } }) }
        << true << 0 << QStringList { "見出しが長いので", "Unit 1 My Summer" } << QStringList {};
    // Three lists, the last padded with empty pairs, give 25 words, enough for 5×5; the long word
    // has to be set below 7 points, and the note names it.
    QTest::newRow("a word too long for its cell")
        << QStringList { "--bingo", "5", "--per-page", "4", "--cards", "4" }
        << QList<QByteArray> { listOf(numbered("word", 1, 10)), listOf(numbered("w", 11, 10)),
               listOf(numbered("antidisestablishmentarianism", 21, 5)) }
        << false << 0 << QStringList { "7 ポイントより小さく", "antidisestablishmentarianism" } << QStringList {};
}

void TestBingoCli::hostileInput()
{
    QFETCH(QStringList, args);
    QFETCH(QList<QByteArray>, files);
    QFETCH(bool, bank);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    QTemporaryDir dir;
    QStringList inputs;
    for (int i = 0; i < files.size(); ++i) {
        // The files are named in1, in2 and so on, matching the names the expected messages give.
        const QString path = dir.filePath(QStringLiteral("in%1.%2").arg(i + 1).arg(bank ? "csv" : "txt"));
        writeFile(path, files.at(i));
        inputs << path;
    }
    const QString pdf = dir.filePath("out.pdf");
    const testfiles::Run r
        = bingo(args + QStringList { "-o", pdf } + (bank ? QStringList { "--bank" } : QStringList {}) + inputs);
    QVERIFY2(r.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(r.exitCode).arg(r.err)));
    // The PDF exists exactly when the run exits 0.
    QCOMPARE(QFile::exists(pdf), exitCode == 0);
    for (const QString &text : said)
        QVERIFY2(r.err.contains(text), qPrintable(QStringLiteral("'%1' not in: %2").arg(text, r.err)));
    for (const QString &text : notSaid)
        QVERIFY2(!r.err.contains(text), qPrintable(QStringLiteral("'%1' in: %2").arg(text, r.err)));
}

// 太い罫線 (--lines bold) reaches bingo cards: the grid's lines read back
// from the page at least as wide as the bold pens' least widths.
void TestBingoCli::boldLinesReachTheCards()
{
    // Measures the ink across the second vertical line at the middle of the first row of a
    // one-card 4×4 sheet; -1 means the tool failed, -2 that no grid was found.
    auto innerLineWidth = [&](const QString &weight) -> double {
        const QString pdf = m_dir.filePath("lines-" + weight + ".pdf");
        const testfiles::Run r
            = bingo(QStringList { "--bingo", "4", "--cards", "1", "--no-caller", "--lines", weight, "-o", pdf }
                + m_lists.mid(0, 2));
        if (r.exitCode != 0)
            return -1;
        const QImage page = renderPage(pdf, 1, m_dir.filePath("lines-" + weight));
        const FoundGrid found = findGrid(page, page.rect().adjusted(20, 20, -20, -20), 4);
        if (found.columns.size() != 5)
            return -2;
        // Across the second vertical line, at the middle of the first row.
        const int y = qRound((found.rows.at(0) + found.rows.at(1)) / 2);
        const int x = qRound(found.columns.at(1));
        int from = x;
        int to = x;
        // Walks out from the line's centre while pixels stay dark; a 3-pixel line reads as about
        // 0.25 mm.
        while (dark(page, from - 1, y))
            --from;
        while (dark(page, to + 1, y))
            ++to;
        return (to - from + 1) / kPxPerMm;
    };
    const double fine = innerLineWidth("fine");
    const double bold = innerLineWidth("bold");
    QVERIFY2(fine > 0 && bold > 0, qPrintable(QStringLiteral("%1 %2").arg(fine).arg(bold)));
    // Bold has to reach 0.2 mm, less one pixel for rendering, and be wider than fine.
    QVERIFY2(bold >= 0.2 - 1 / kPxPerMm && bold > fine,
        qPrintable(QStringLiteral("bold %1 mm, fine %2 mm").arg(bold).arg(fine)));
}

void TestBingoCli::bankUnitsTwoUpAndImages()
{
    const QString bank = QStringLiteral(MIROVELA_EXAMPLES "/wordbank.csv");
    // Two units of the example bank: 22 words, the units' names as the heading.
    const QString pdf = m_dir.filePath("bank.pdf");
    // Four cards at 2 a page fill two A5 pages, and the caller's sheet makes three; two A5 pages
    // to an A4 sheet give two sheets.
    testfiles::Run r = bingo({ "--bingo", "4", "--cards", "4", "--bank", bank, "--unit", "Unit 1", "--unit", "Unit 2",
        "--paper", "A5", "--per-page", "2", "--two-up", "-o", pdf });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QList<testfiles::PdfPageSize> pages;
    QList<PdfWord> words;
    QString error;
    QVERIFY(testfiles::readPdfWords(pdf, &pages, &words, &error));
    // Two pages of cards and the caller's sheet, two A5 to an A4 sheet.
    QCOMPARE(pages.size(), 2);
    // A sheet holding two A5 pages side by side is landscape.
    QVERIFY(pages.first().width > pages.first().height);
    QStringList numbers;
    // Card numbers are the words after "No." on the first sheet, sorted because their reading
    // order depends on layout.
    for (int i = 1; i < words.size(); ++i)
        if (words.at(i).page == 1 && words.at(i - 1).text == "No.")
            numbers << words.at(i).text;
    numbers.sort();
    QCOMPARE(numbers, QStringList({ "1", "2", "3", "4" }));
    QVERIFY(testfiles::run("pdftotext", { pdf, "-" }).out.contains("Unit 1・Unit 2"));

    // A unit the bank lacks is refused, and the message names it.
    r = bingo({ "--bingo", "4", "--bank", bank, "--unit", "Unit 9", "-o", pdf });
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("Unit 9"), qPrintable(r.err));

    const QString images = m_dir.filePath("images");
    QVERIFY(QDir().mkpath(images));
    // Images are named after the list file; one page of cards plus the caller's sheet gives
    // exactly two PNGs.
    r = bingo({ "--bingo", "3", "--cards", "2", "--per-page", "2", "--png", images, "--dpi", "72", m_lists.first() });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(
        QDir(images).entryList(QDir::Files, QDir::Name), QStringList({ "list1-bingo-1.png", "list1-bingo-2.png" }));
}

// A QCoreApplication is enough: the test reads files and images and opens no window.
QTEST_GUILESS_MAIN(TestBingoCli)
#include "tst_bingo_cli.moc"
