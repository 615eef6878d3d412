#pragma once

#include "layouts/text_places.h"
#include "printing/print_job.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <functional>

// The sentence sheet: the heading block of sheet 1, then one block for each
// pair: its number and Japanese prompt on a line of their own, then
// full-width staves for the sentence, as the sheet's mode asks: a grey model
// to copy with empty staves under it, the words shuffled in boxes above an
// empty staff, or a model with a blank and the choices in a box at the foot
// of the page. The blocks are spread evenly over as few pages as they
// need, each page with the heading block; only a block taller than a page
// is split, its staves going on over the next.
namespace layouts::sentence_sheet {

// Design millimetres (B5), scaled by the paper factor like every page.
constexpr double kStaffLeft = 16;
constexpr double kStaffRight = 160; // the heading frame's right edge, as sheet 1's staves
constexpr double kModelInset = 2; // from the staff's start to the model's ink
constexpr double kFirstBlockTop = 46;
constexpr double kDesignedGap = 5; // the staves as sheet 1's
// A sentence wraps onto a second staff; one that needs more is named
// before printing (and printed on as many as it needs).
constexpr int kMostStaves = 2;

// A sentence that needs more staves than kMostStaves; line is its line in
// the word list being printed.
struct TooLong
{
    QString sentence;
    int line = 0;
};

// Draws the sheet's pages with the models in modelFamily. nextPage is called
// before every page after the first (the caller ends the page before and
// starts the next); form is the lettered form's letter (null for none),
// which each form shuffles with. The job's reader is left before the
// answers, as sheet 1 leaves it, for the pages that follow.
QList<TooLong> draw(
    printing::PrintJob &job, const QString &modelFamily, QChar form, const std::function<void()> &nextPage);

// How many of the sheet's blocks go on each page, for the lines given.
QList<int> blocksPerPage(const printing::PrintOptions &options, const QString &modelFamily, const QStringList &prompts,
    const QStringList &answers);

// What the teacher is told of a list's sentences before it prints (the
// window's list checks, mirovela-print's notes): braces that make no blank,
// words wider than a staff, each named by its line. listLines are the
// list's lines; printFamily stands for the models when the learner's font
// is missing.
QStringList listNotes(
    const printing::PrintOptions &options, const QStringList &listLines, const QString &printFamily);

// The staves the sentence's model takes with these options (its words on
// the empty staves pupils write on, for the order mode).
int stavesFor(const printing::PrintOptions &options, const QString &modelFamily, const QString &sentence);

// The answer page: the ten sentences in full, as keyLine gives them.
void answerPage(printing::PrintJob &job);

// A sentence as the answers after the sheet show it: as the pupils saw it
// (a blank's first choice) when they copied or ordered it, a frame's blank
// with its choices written "apples / bananas / grapes".
QString keyLine(const printing::PrintOptions &options, const QString &answer);

// Where the sheet (and its answer page) print the list's lines.
QList<TextPlace> textPlaces();
QList<TextPlace> answerPlaces();

} // namespace layouts::sentence_sheet
