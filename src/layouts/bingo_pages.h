#pragma once

#include "layouts/bingo_deck.h"
#include "printing/page_surface.h"
#include "printing/print_options.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

// The pages of a bingo game: the cards, one, two or four to a page with
// lines to cut along, then the caller's sheet. Positions are design
// millimetres, scaled by the paper factor as every page kind is.
namespace layouts::bingo {

// What a card's cells show.
enum class CellMode {
    English, // the word in the learner's font, sized to the cell
    Japanese, // the Japanese prompt: pupils find the English word called
    Write, // a small staff: pupils copy words from the word box
};

struct Game
{
    QString heading; // line 1 of the list, or the bank's units
    QList<PoolWord> pool;
    Deck deck;
    CellMode cells = CellMode::English;
    int perPage = 1;
    bool caller = true;
};

// Cards a page holds on the paper: 4 on A4 and B5; on A5 and B6 a card of
// four to a page would be too small to write on, so 2.
int maxCardsPerPage(printing::Paper paper);

// The page in design millimetres.
QSizeF designPage(printing::Paper paper);

// Where the cards of a page go (first to last: left to right, top to
// bottom), and the cut lines between them, in design millimetres.
QList<QRectF> cardAreas(int perPage, printing::Paper paper);
QList<QLineF> cutLines(int perPage, printing::Paper paper);

// Where a card's parts go within its area.
struct CardLayout
{
    QRectF heading; // the heading rows
    QRectF grid; // the k×k cells, square, centred across the card
    double cell = 0;
    QRectF wordBox; // write cells only, below the grid or beside it on a wide card; empty otherwise
};
CardLayout layoutCard(const QRectF &area, int grid, CellMode cells);

// The size on paper, in points, of the word box's models (write cells; 0
// for other cells): under kMinWordBoxPoints pupils cannot read them.
constexpr double kMinWordBoxPoints = 6;
double wordBoxPoints(const printing::PrintOptions &options, const Game &game, const QString &modelFamily);

// What the pages print smaller than the least readable size (7 points on
// paper), or cut short to keep it, one note a kind: a heading cut, words
// that do not fit their cells. Empty when everything reads.
QStringList readabilityNotes(
    const printing::PrintOptions &options, const Game &game, const QString &printFamily, const QString &modelFamily);

// Draws every page of the game: startPage is called before each (it starts
// the page on the surface and sets the print font); modelFamily is the
// learner's font in effect.
void draw(printing::PageSurface &surface, const printing::PrintOptions &options, const Game &game,
    const QString &modelFamily, const std::function<void()> &startPage);

} // namespace layouts::bingo
