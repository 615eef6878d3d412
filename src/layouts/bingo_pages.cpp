// Bingo cards for a class, and the caller's sheet the teacher calls from.
#include "layouts/bingo_pages.h"

#include "layouts/canvas.h"
#include "layouts/model_type.h"
#include "printing/fonts.h"
#include "printing/print_job.h"
#include "printing/two_up.h"

#include <QCoreApplication>
#include <QMap>

namespace layouts::bingo {
namespace {

using printing::DrawStyle;

constexpr double kPageMargin = 10;
constexpr double kCardGap = 10; // between two cards, the cut line in its middle
constexpr double kPointMm = 25.4 / 72;

// Text sized to its room: at most points, smaller when the text is wider.
double fittedPoints(const QString &family, const QString &text, double points, double width)
{
    const double measured = printing::textWidthMm(family, points, text);
    return measured <= width || measured <= 0 ? points : points * width / measured;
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
    const double points = fittedPoints(family, word, largest, cell * 0.86);
    withFamily(page, family, [&] { placeText(page, centre.x(), centre.y(), points, word, true); });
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
    if (!game.heading.isEmpty())
        placeText(page, area.left(), row1, fittedPoints(printFamily, game.heading, sizes.points, headingRoom),
            game.heading, false);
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
// small staff, in columns, for pupils to choose and copy.
void drawWordBox(Canvas &page, const Game &game, const QRectF &box, const QString &modelFamily)
{
    const int n = int(game.pool.size());
    if (n == 0 || box.isEmpty())
        return;
    constexpr double kInset = 2;
    const double unitStaff = page.staffLines(1).height();
    // As many columns as give the largest type with the widest word fitting
    // its column.
    int bestColumns = 1;
    double bestGap = 0;
    for (int columns = 1; columns <= qMin(n, 8); ++columns) {
        const int rows = (n + columns - 1) / columns;
        const double pitch = (box.height() - 2 * kInset) / rows;
        double d = pitch * 0.72 / unitStaff;
        const double room = (box.width() - 2 * kInset) / columns - 4;
        double widest = 0;
        const ModelType type(modelFamily, page.staffLines(d));
        for (const PoolWord &word : game.pool)
            widest = qMax(widest, type.width(word.english.trimmed()));
        if (widest > room && widest > 0)
            d *= room / widest;
        if (d > bestGap) {
            bestGap = d;
            bestColumns = columns;
        }
    }
    const int rows = (n + bestColumns - 1) / bestColumns;
    const double pitch = (box.height() - 2 * kInset) / rows;
    const double columnWidth = (box.width() - 2 * kInset) / bestColumns;
    const printing::StaffGeometry unplaced = page.staffLines(bestGap);
    for (int i = 0; i < n; ++i) {
        const double left = box.left() + kInset + (i / rows) * columnWidth;
        const double top = box.top() + kInset + (i % rows) * pitch + (pitch - unplaced.height()) / 2;
        const printing::StaffGeometry staff = unplaced.at(top);
        const ModelType type(modelFamily, staff);
        withFamily(page, modelFamily, [&] {
            page.size(type.pointSize());
            page.text(left + 3, type.textTop(), game.pool.at(i).english.trimmed());
        });
        page.staff(left + 1, left + columnWidth - 1, top, bestGap);
    }
    page.pen(2, DrawStyle::Solid);
    page.box(box.left(), box.top(), box.right(), box.bottom());
}

// The caller's sheet: every pool word in the calling order, with its
// prompt and a box to tick, in two columns (more pages for a large pool);
// then which cards can first have a line, and after which call.
void drawCaller(Canvas &page, const Game &game, const QSizeF &pageSize, const std::function<void()> &startPage)
{
    const QString family = page.job().surface.fontName();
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
        placeText(page, kLeft, 14, fittedPoints(family, game.heading, 14, right - kLeft - 70), game.heading, false);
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
            placeText(
                page, left + 16, cy, fittedPoints(family, word.english, 12, englishRoom - 2), word.english, false);
            const double promptLeft = left + 16 + englishRoom;
            placeText(page, promptLeft, cy, fittedPoints(family, word.japanese, 10, left + columnWidth - promptLeft),
                word.japanese, false);
            page.pen(1, DrawStyle::Dotted);
            page.line(left, cy + kPitch / 2, left + columnWidth, cy + kPitch / 2);
        }
        called += onPage;
        y = kTop + rows * kPitch;
    }

    // The first lines: which cards can call BINGO, after which call.
    QMap<int, QList<int>> byCall;
    for (const Card &card : game.deck.cards)
        byCall[firstLineCall(card, game.deck.grid, calls)].append(card.number);
    constexpr int kRowsShown = 5;
    const double needed = 10 + kRowsShown * 6;
    if (y + needed > bottom) {
        startPage();
        heading();
        y = kTop - 6;
    }
    y += 8;
    placeText(page, kLeft, y, 11, QStringLiteral("最初に列がそろうカード（何番目の読み上げのあとか）"), false);
    int shown = 0;
    for (auto it = byCall.cbegin(); it != byCall.cend() && shown < kRowsShown; ++it, ++shown) {
        y += 6;
        QStringList cards;
        for (int number : it.value())
            cards << QStringLiteral("No. %1").arg(number);
        const QString callText = QStringLiteral("%1番目:").arg(it.key());
        placeText(page, kLeft + 4, y, 10, callText, false);
        const QString list = cards.join(QStringLiteral(", "));
        placeText(page, kLeft + 28, y, fittedPoints(family, list, 10, right - kLeft - 28), list, false);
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
            drawWordBox(page, game, layoutCard(area, game.deck.grid, game.cells).wordBox, modelFamily);
    }
    if (game.caller)
        drawCaller(page, game, designPage(paper), startPage);
}

} // namespace layouts::bingo
