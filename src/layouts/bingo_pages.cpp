// Bingo cards for a class, and the caller's sheet the teacher calls from.
#include "layouts/bingo_pages.h"

#include "layouts/canvas.h"
#include "layouts/model_type.h"
#include "platform/sentence_list.h"
#include "printing/fonts.h"
#include "printing/print_job.h"
#include "printing/recording_surface.h"
#include "printing/two_up.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>

namespace layouts::bingo {
namespace {

using printing::DrawStyle;

constexpr double kPageMargin = 10;
constexpr double kCardGap = 10; // between two cards, the cut line in its middle
constexpr double kPointMm = 25.4 / 72;
// The least sizes on paper: text anyone reads at arm's length, and the word
// box's models, which pupils read close up to copy.
constexpr double kMinPoints = 7;

// Text sized to its room: at most points, smaller when the text is wider.
double fittedPoints(const QString &family, const QString &text, double points, double width)
{
    const double measured = printing::textWidthMm(family, points, text);
    return measured <= width || measured <= 0 ? points : points * width / measured;
}

// The least size of a line of text in design points: kMinPoints on paper.
double leastPoints(const printing::Paper paper)
{
    return kMinPoints / printing::paperFactor(paper);
}

// A line of text in its room: shrunk to fit down to the least readable
// size, and below that cut, with "…", at that size.
struct FittedLine
{
    QString text;
    double points = 0;
    bool cut = false;
};

FittedLine fitLine(const QString &family, const QString &text, double points, double least, double width)
{
    const double fitted = fittedPoints(family, text, points, width);
    if (fitted >= least)
        return { text, fitted, false };
    const QString ellipsis(QChar(0x2026));
    int fits = 0;
    int over = int(text.size());
    while (over - fits > 1) {
        const int middle = (fits + over) / 2;
        if (printing::textWidthMm(family, least, text.left(middle).trimmed() + ellipsis) <= width)
            fits = middle;
        else
            over = middle;
    }
    return { text.left(fits).trimmed() + ellipsis, least, true };
}

// A cell's word: on one line as large as the cell allows; a phrase that
// would be smaller than the least size goes on two lines; what is still
// smaller is printed so, and said.
struct CellText
{
    QStringList lines;
    double points = 0;
    bool small = false;
};

CellText fitCellWord(const QString &family, const QString &word, double cell, double largest, double least)
{
    const double room = cell * 0.86;
    CellText fitted { { word }, fittedPoints(family, word, largest, room), false };
    const int space = int(word.size()) / 2;
    int split = -1;
    for (int i = 0; i < word.size(); ++i)
        if (word.at(i) == QLatin1Char(' ') && (split < 0 || qAbs(i - space) < qAbs(split - space)))
            split = i;
    if (fitted.points < least && split > 0) {
        const QStringList lines { word.left(split).trimmed(), word.mid(split + 1).trimmed() };
        double points = qMin(largest, room / (2.4 * kPointMm));
        for (const QString &line : lines)
            points = qMin(points, fittedPoints(family, line, points, room));
        if (points > fitted.points)
            fitted = { lines, points, false };
    }
    fitted.small = fitted.points < least;
    return fitted;
}

// Prints text in the surface's font with its middle (half the x-height
// above the baseline, as a word's letters read) at cy, centred on cx or
// starting at it.
void placeText(Canvas &page, double x, double cy, double points, const QString &text, bool centred)
{
    const QString family = page.job().surface.fontName();
    const double width = printing::textWidthMm(family, points, text);
    const double baseline = cy + 0.25 * points * kPointMm;
    page.size(points);
    page.text(centred ? x - width / 2 : x, baseline - ascentMm(family, points), text);
}

void withFamily(Canvas &page, const QString &family, const std::function<void()> &draw)
{
    const printing::SurfaceFont font = page.job().surface.font();
    page.job().surface.setFontName(family);
    draw();
    page.job().surface.setFont(font);
}

// The heading rows: line 1 of the list at the left, BINGO in the middle,
// the card's number at the right; below them the name field.
struct HeadingSizes
{
    double points; // line 1, the number and the name label
    double bingoPoints; // BINGO
    double height; // both rows
};

HeadingSizes headingSizes(const QRectF &area)
{
    const double scale = qMin(1.0, qMin(area.width() / 162, area.height() / 160));
    HeadingSizes sizes;
    sizes.points = qMax(8.0, 12 * scale);
    sizes.bingoPoints = qMax(14.0, 26 * scale);
    sizes.height = sizes.bingoPoints * kPointMm * 1.2 + sizes.points * kPointMm * 1.8;
    return sizes;
}

// A word centred in its cell, in the family, as large as the cell allows.
void cellWord(
    Canvas &page, const QString &family, const QString &word, const QPointF &centre, double cell, double largest)
{
    if (word.trimmed().isEmpty())
        return;
    const CellText fitted = fitCellWord(family, word, cell, largest, leastPoints(page.job().options.paper()));
    const double pitch = fitted.points * kPointMm * 1.2;
    const double first = centre.y() - pitch * (fitted.lines.size() - 1) / 2;
    withFamily(page, family, [&] {
        for (int i = 0; i < fitted.lines.size(); ++i)
            placeText(page, centre.x(), first + i * pitch, fitted.points, fitted.lines.at(i), true);
    });
}

void drawCard(Canvas &page, const Game &game, const Card &card, const QRectF &area, const QString &modelFamily)
{
    const printing::PrintOptions &options = page.job().options;
    const int k = game.deck.grid;
    const CardLayout layout = layoutCard(area, k, game.cells);
    const HeadingSizes sizes = headingSizes(area);
    const QString printFamily = page.job().surface.fontName();

    // The heading.
    const double row1 = layout.heading.top() + sizes.bingoPoints * kPointMm * 0.6;
    const QString number = QStringLiteral("No. %1").arg(card.number);
    const double numberWidth = printing::textWidthMm(printFamily, sizes.points, number);
    const double bingoWidth = printing::textWidthMm(modelFamily, sizes.bingoPoints, QStringLiteral("BINGO"));
    const double headingRoom = area.width() / 2 - bingoWidth / 2 - 2;
    if (!game.heading.isEmpty()) {
        const FittedLine heading
            = fitLine(printFamily, game.heading, sizes.points, leastPoints(options.paper()), headingRoom);
        placeText(page, area.left(), row1, heading.points, heading.text, false);
    }
    placeText(page, area.right() - numberWidth, row1, sizes.points, number, false);
    withFamily(page, modelFamily,
        [&] { placeText(page, area.center().x(), row1, sizes.bingoPoints, QStringLiteral("BINGO"), true); });
    const double row2 = layout.heading.bottom() - sizes.points * kPointMm * 0.7;
    const double fieldLeft = area.left() + area.width() * 0.4;
    const QString label = printing::nameLabelText(options.nameLabel());
    if (!label.isEmpty())
        placeText(page, fieldLeft, row2, sizes.points, label, false);
    const double lineLeft = fieldLeft + printing::textWidthMm(printFamily, sizes.points, label + QStringLiteral(" "));
    page.pen(2, DrawStyle::Solid);
    page.line(lineLeft, layout.heading.bottom(), area.right(), layout.heading.bottom());

    // The cells' contents, then the grid over them.
    const double cell = layout.cell;
    for (int i = 0; i < k * k; ++i) {
        const QPointF centre(layout.grid.left() + (i % k + 0.5) * cell, layout.grid.top() + (i / k + 0.5) * cell);
        const int word = card.cells.at(i);
        const double largest = cell / kPointMm * 0.3;
        if (word == kFreeCell) {
            cellWord(page, modelFamily, QStringLiteral("FREE"), centre, cell, largest);
            continue;
        }
        const PoolWord &pair = game.pool.at(word);
        switch (game.cells) {
        case CellMode::English:
            cellWord(page, modelFamily, pair.english, centre, cell, largest);
            break;
        case CellMode::Japanese:
            cellWord(page, printFamily, pair.japanese, centre, cell, largest * 0.8);
            break;
        case CellMode::Write: {
            // Room for a word of a few letters; the staff is ruled as the
            // teacher chose for every staff.
            const double d = cell * 0.5 / page.staffLines(1).height();
            const double top = centre.y() - page.staffLines(d).height() / 2;
            page.staff(centre.x() - cell * 0.42, centre.x() + cell * 0.42, top, d);
            break;
        }
        }
    }
    page.pen(4, DrawStyle::Solid);
    page.box(layout.grid.left(), layout.grid.top(), layout.grid.right(), layout.grid.bottom());
    page.pen(2, DrawStyle::Solid);
    for (int i = 1; i < k; ++i) {
        page.line(
            layout.grid.left() + i * cell, layout.grid.top(), layout.grid.left() + i * cell, layout.grid.bottom());
        page.line(layout.grid.left(), layout.grid.top() + i * cell, layout.grid.right(), layout.grid.top() + i * cell);
    }
}

// The word box of write cells: every pool word in the learner's font on a
// small staff, in columns, for pupils to choose and copy. Every card's box
// is the same: it is planned once, its widths measured once.
constexpr double kWordBoxInset = 2;

struct WordBoxPlan
{
    int columns = 1;
    int rows = 0;
    double gap = 0; // the staves' middle band
    double pitch = 0;
    double columnWidth = 0;
};

WordBoxPlan planWordBox(const Canvas &page, const QRectF &box, const QList<PoolWord> &pool, const QString &modelFamily)
{
    WordBoxPlan plan;
    const int n = int(pool.size());
    if (n == 0 || box.isEmpty())
        return plan;
    const double unitStaff = page.staffLines(1).height();
    // A word's width grows with its staff: measured once on a staff of 1.
    const ModelType unitType(modelFamily, page.staffLines(1));
    double widestAtUnit = 0;
    for (const PoolWord &word : pool)
        widestAtUnit = qMax(widestAtUnit, unitType.width(word.english.trimmed()));
    // As many columns as give the largest type with the widest word fitting
    // its column.
    for (int columns = 1; columns <= qMin(n, 8); ++columns) {
        const int rows = (n + columns - 1) / columns;
        const double pitch = (box.height() - 2 * kWordBoxInset) / rows;
        double d = pitch * 0.72 / unitStaff;
        const double room = (box.width() - 2 * kWordBoxInset) / columns - 4;
        if (widestAtUnit * d > room && widestAtUnit > 0)
            d = room / widestAtUnit;
        if (d > plan.gap) {
            plan.gap = d;
            plan.columns = columns;
        }
    }
    plan.rows = (n + plan.columns - 1) / plan.columns;
    plan.pitch = (box.height() - 2 * kWordBoxInset) / plan.rows;
    plan.columnWidth = (box.width() - 2 * kWordBoxInset) / plan.columns;
    return plan;
}

void drawWordBox(Canvas &page, const Game &game, const QRectF &box, const WordBoxPlan &plan, const QString &modelFamily)
{
    const int n = int(game.pool.size());
    if (n == 0 || box.isEmpty())
        return;
    const printing::StaffGeometry unplaced = page.staffLines(plan.gap);
    const ModelType type(modelFamily, unplaced);
    withFamily(page, modelFamily, [&] {
        page.size(type.pointSize());
        for (int i = 0; i < n; ++i) {
            const double left = box.left() + kWordBoxInset + (i / plan.rows) * plan.columnWidth;
            const double top
                = box.top() + kWordBoxInset + (i % plan.rows) * plan.pitch + (plan.pitch - unplaced.height()) / 2;
            page.text(left + 3, type.textTop() + top, game.pool.at(i).english.trimmed());
        }
    });
    for (int i = 0; i < n; ++i) {
        const double left = box.left() + kWordBoxInset + (i / plan.rows) * plan.columnWidth;
        const double top
            = box.top() + kWordBoxInset + (i % plan.rows) * plan.pitch + (plan.pitch - unplaced.height()) / 2;
        page.staff(left + 1, left + plan.columnWidth - 1, top, plan.gap);
    }
    page.pen(2, DrawStyle::Solid);
    page.box(box.left(), box.top(), box.right(), box.bottom());
}

// The first-line table's entries: each call after which some card first
// has a line, and those cards' numbers, every card once.
QMap<int, QList<int>> cardsByFirstLine(const Game &game)
{
    QMap<int, QList<int>> byCall;
    for (const Card &card : game.deck.cards)
        byCall[firstLineCall(card, game.deck.grid, game.deck.callOrder)].append(card.number);
    return byCall;
}

// The card numbers of an entry as lines of at most width at the points.
QStringList wrappedCards(const QString &family, const QList<int> &numbers, double points, double width)
{
    QStringList lines;
    QString line;
    for (int i = 0; i < numbers.size(); ++i) {
        const QString card = QStringLiteral("No. %1").arg(numbers.at(i)) + (i + 1 < numbers.size() ? "," : "");
        const QString longer = line.isEmpty() ? card : line + QLatin1Char(' ') + card;
        if (!line.isEmpty() && printing::textWidthMm(family, points, longer) > width) {
            lines << line;
            line = card;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The caller's sheet: every pool word in the calling order, with its
// prompt and a box to tick, in two columns (more pages for a large pool);
// then, for cards with printed words, every card once with the call after
// which it first has a line (write cards are the pupils' own).
void drawCaller(Canvas &page, const Game &game, const QSizeF &pageSize, const std::function<void()> &startPage)
{
    const QString family = page.job().surface.fontName();
    const double least = leastPoints(page.job().options.paper());
    constexpr double kLeft = 15;
    constexpr double kTop = 30;
    constexpr double kPitch = 7.5;
    const double right = pageSize.width() - 15;
    const double bottom = pageSize.height() - kBottomMargin;
    const double columnWidth = (right - kLeft - 8) / 2;
    const int rowsPerColumn = int((bottom - kTop) / kPitch);
    const QList<int> &calls = game.deck.callOrder;
    // Printed in Japanese whatever the interface speaks, as every page is.
    const QString title = QStringLiteral("読み上げる順（ビンゴ）");

    auto heading = [&] {
        const FittedLine line = fitLine(family, game.heading, 14, least, right - kLeft - 70);
        placeText(page, kLeft, 14, line.points, line.text, false);
        placeText(page, right - printing::textWidthMm(family, 12, title), 14, 12, title, false);
        page.pen(3, DrawStyle::Solid);
        page.line(kLeft, 20, right, 20);
    };
    int called = 0;
    double y = kTop;
    while (called < calls.size()) {
        startPage();
        heading();
        const int onPage = qMin(int(calls.size()) - called, 2 * rowsPerColumn);
        const int rows = (onPage + 1) / 2;
        for (int i = 0; i < onPage; ++i) {
            const double left = kLeft + (i / rows) * (columnWidth + 8);
            const double cy = kTop + (i % rows) * kPitch + kPitch / 2;
            const PoolWord &word = game.pool.at(calls.at(called + i));
            const QString number = QString::number(called + i + 1);
            placeText(page, left + 7 - printing::textWidthMm(family, 11, number), cy, 11, number, false);
            page.pen(2, DrawStyle::Solid);
            page.box(left + 9, cy - 2, left + 13, cy + 2);
            const double englishRoom = columnWidth * 0.45;
            const FittedLine english = fitLine(family, word.english, 12, least, englishRoom - 2);
            placeText(page, left + 16, cy, english.points, english.text, false);
            const double promptLeft = left + 16 + englishRoom;
            const FittedLine prompt = fitLine(family, word.japanese, 10, least, left + columnWidth - promptLeft);
            placeText(page, promptLeft, cy, prompt.points, prompt.text, false);
            page.pen(1, DrawStyle::Dotted);
            page.line(left, cy + kPitch / 2, left + columnWidth, cy + kPitch / 2);
        }
        called += onPage;
        y = kTop + rows * kPitch;
    }
    if (game.cells == CellMode::Write)
        return;

    // The first lines, in two columns under the calls, continued on new pages.
    constexpr double kEntryPitch = 5.5;
    constexpr double kEntryPoints = 10;
    constexpr double kListIndent = 22;
    struct Entry
    {
        QString call;
        QStringList cards;
    };
    QList<Entry> entries;
    const QMap<int, QList<int>> byCall = cardsByFirstLine(game);
    for (auto it = byCall.cbegin(); it != byCall.cend(); ++it)
        entries.append({ QStringLiteral("%1番目:").arg(it.key()),
            wrappedCards(family, it.value(), kEntryPoints, columnWidth - kListIndent) });
    const QString tableTitle = QStringLiteral("最初に列がそろうカード（何番目の読み上げのあとか）");
    double top = y + 8;
    int next = 0;
    while (next < entries.size()) {
        if (top + 6 + kEntryPitch > bottom) {
            startPage();
            heading();
            top = kTop - 2;
        }
        placeText(page, kLeft, top, 11, tableTitle, false);
        const double first = top + 6;
        const int rowsHere = int((bottom - first) / kEntryPitch);
        int lines = 0;
        for (int i = next; i < entries.size(); ++i)
            lines += int(entries.at(i).cards.size());
        // Two balanced columns when the rest fits here; else full ones.
        const int firstColumn = lines <= 2 * rowsHere ? (lines + 1) / 2 : rowsHere;
        for (int column = 0; column < 2 && next < entries.size(); ++column) {
            const int limit = column == 0 ? firstColumn : rowsHere;
            const double left = kLeft + column * (columnWidth + 8);
            int used = 0;
            while (next < entries.size()) {
                const Entry &entry = entries.at(next);
                if (used > 0 && used + entry.cards.size() > limit)
                    break;
                const double cy = first + used * kEntryPitch;
                placeText(page, left + 4, cy, kEntryPoints, entry.call, false);
                for (int i = 0; i < entry.cards.size(); ++i)
                    placeText(page, left + kListIndent, cy + i * kEntryPitch, kEntryPoints, entry.cards.at(i), false);
                used += int(entry.cards.size());
                ++next;
            }
        }
        top = bottom; // what is left goes on a new page
    }
}

} // namespace

int maxCardsPerPage(printing::Paper paper)
{
    return paper == printing::Paper::A4 || paper == printing::Paper::B5 ? 4 : 2;
}

QSizeF designPage(printing::Paper paper)
{
    return printing::paperSizeMm(paper) / printing::paperFactor(paper);
}

QList<QRectF> cardAreas(int perPage, printing::Paper paper)
{
    const QSizeF page = designPage(paper);
    const QRectF whole(kPageMargin, kPageMargin, page.width() - 2 * kPageMargin, page.height() - 2 * kPageMargin);
    if (perPage <= 1)
        return { whole };
    const double halfHeight = (whole.height() - kCardGap) / 2;
    const QRectF top(whole.left(), whole.top(), whole.width(), halfHeight);
    const QRectF lower = top.translated(0, halfHeight + kCardGap);
    if (perPage == 2)
        return { top, lower };
    const double halfWidth = (whole.width() - kCardGap) / 2;
    const QRectF topLeft(whole.left(), whole.top(), halfWidth, halfHeight);
    const double across = halfWidth + kCardGap;
    const double down = halfHeight + kCardGap;
    return { topLeft, topLeft.translated(across, 0), topLeft.translated(0, down), topLeft.translated(across, down) };
}

QList<QLineF> cutLines(int perPage, printing::Paper paper)
{
    if (perPage <= 1)
        return {};
    const QSizeF page = designPage(paper);
    // Printers leave about 5 mm at the edges unprinted.
    const double middleY = page.height() / 2;
    QList<QLineF> lines { QLineF(5, middleY, page.width() - 5, middleY) };
    if (perPage == 4)
        lines.append(QLineF(page.width() / 2, 5, page.width() / 2, page.height() - 5));
    return lines;
}

CardLayout layoutCard(const QRectF &area, int grid, CellMode cells)
{
    CardLayout layout;
    const HeadingSizes sizes = headingSizes(area);
    layout.heading = QRectF(area.left(), area.top(), area.width(), sizes.height);
    const double gap = qMax(2.0, area.height() * 0.02);
    QRectF below(
        area.left(), layout.heading.bottom() + gap, area.width(), area.bottom() - layout.heading.bottom() - gap);
    if (cells == CellMode::Write) {
        if (below.width() > below.height() * 1.25) {
            // A wide card (two to a page) keeps its grid as tall as the card
            // allows, at the left, and the word box beside it.
            const double side = qMin(below.height(), below.width() * 0.6);
            layout.cell = side / grid;
            layout.grid = QRectF(below.left(), below.top(), side, side);
            layout.wordBox = QRectF(
                layout.grid.right() + 2 * gap, below.top(), below.right() - layout.grid.right() - 2 * gap, side);
            return layout;
        }
        // The grid keeps about three fifths of the room, the word box the rest.
        const double side = qMin(below.width(), below.height() * 0.62);
        layout.wordBox = QRectF(below.left(), below.top() + side + gap, below.width(), below.height() - side - gap);
        below.setHeight(side);
    }
    layout.cell = qMin(below.width(), below.height()) / grid;
    const double side = layout.cell * grid;
    layout.grid
        = QRectF(below.left() + (below.width() - side) / 2, below.top() + (below.height() - side) / 2, side, side);
    return layout;
}

void draw(printing::PageSurface &surface, const printing::PrintOptions &options, const Game &game,
    const QString &modelFamily, const std::function<void()> &startPage)
{
    printing::JobInput noLines { QByteArray(), QString() };
    printing::PrintJob job { surface, options, noLines };
    Canvas page(job);
    const printing::Paper paper = options.paper();
    const int perPage = qBound(1, game.perPage, maxCardsPerPage(paper));
    const QList<QRectF> areas = cardAreas(perPage, paper);
    // Every card's word box is the same size.
    const WordBoxPlan wordBox = game.cells == CellMode::Write
        ? planWordBox(page, layoutCard(areas.first(), game.deck.grid, game.cells).wordBox, game.pool, modelFamily)
        : WordBoxPlan {};
    for (int i = 0; i < game.deck.cards.size(); ++i) {
        if (i % perPage == 0) {
            startPage();
            page.pen(1, DrawStyle::Dashed);
            for (const QLineF &cut : cutLines(perPage, paper))
                page.line(cut.x1(), cut.y1(), cut.x2(), cut.y2());
        }
        const QRectF &area = areas.at(i % perPage);
        drawCard(page, game, game.deck.cards.at(i), area, modelFamily);
        if (game.cells == CellMode::Write)
            drawWordBox(page, game, layoutCard(area, game.deck.grid, game.cells).wordBox, wordBox, modelFamily);
    }
    if (game.caller)
        drawCaller(page, game, designPage(paper), startPage);
}

double wordBoxPoints(const printing::PrintOptions &options, const Game &game, const QString &modelFamily)
{
    if (game.cells != CellMode::Write || game.pool.isEmpty())
        return 0;
    printing::RecordingSurface measuring;
    printing::JobInput noLines { QByteArray(), QString() };
    printing::PrintJob job { measuring, options, noLines };
    const Canvas page(job);
    const int perPage = qBound(1, game.perPage, maxCardsPerPage(options.paper()));
    const QRectF box = layoutCard(cardAreas(perPage, options.paper()).first(), game.deck.grid, game.cells).wordBox;
    const WordBoxPlan plan = planWordBox(page, box, game.pool, modelFamily);
    return ModelType(modelFamily, page.staffLines(plan.gap)).pointSize() * printing::paperFactor(options.paper());
}

QStringList readabilityNotes(
    const printing::PrintOptions &options, const Game &game, const QString &printFamily, const QString &modelFamily)
{
    const printing::Paper paper = options.paper();
    const double least = leastPoints(paper);
    const int perPage = qBound(1, game.perPage, maxCardsPerPage(paper));
    const QRectF area = cardAreas(perPage, paper).first();
    const HeadingSizes sizes = headingSizes(area);
    const double bingoWidth = printing::textWidthMm(modelFamily, sizes.bingoPoints, QStringLiteral("BINGO"));
    QStringList notes;
    const FittedLine heading
        = fitLine(printFamily, game.heading, sizes.points, least, area.width() / 2 - bingoWidth / 2 - 2);
    if (heading.cut)
        notes << QCoreApplication::translate("Bingo", "見出しが長いので、カードには「%1」と印刷します。")
                     .arg(heading.text);
    if (game.cells == CellMode::Write)
        return notes;
    const CardLayout layout = layoutCard(area, game.deck.grid, game.cells);
    const double largest = layout.cell / kPointMm * 0.3;
    QStringList small;
    QSet<int> onCards;
    for (const Card &card : game.deck.cards)
        for (int word : card.cells)
            if (word != kFreeCell)
                onCards.insert(word);
    for (int word : std::as_const(onCards)) {
        const PoolWord &pair = game.pool.at(word);
        const bool english = game.cells == CellMode::English;
        const QString text = english ? pair.english : pair.japanese;
        if (fitCellWord(
                english ? modelFamily : printFamily, text, layout.cell, english ? largest : largest * 0.8, least)
                .small)
            small << text;
    }
    if (!small.isEmpty()) {
        small.sort();
        notes << QCoreApplication::translate("Bingo",
            "マスに入りきらないので、%1 ポイントより小さく印刷する単語があります: %2", nullptr, int(small.size()))
                     .arg(kMinPoints)
                     .arg(platform::listInSentence(small));
    }
    return notes;
}

} // namespace layouts::bingo
