#pragma once

#include "printing/print_options.h"

#include <QList>

// Where the layouts print the lines of a word list, and how much room each
// place has: every layout exports the places it prints at, and draws from
// the same numbers; the check for lines that run past their place reads
// these tables only, so that it cannot drift from the pages.
namespace layouts {

struct TextPlace
{
    enum Kind {
        Text,       // printed as it is in the print font, however long
        Shrinking,  // set smaller when long, down to smallestPoints, then as it is
        Model,      // a model to trace on a staff of the trace sheet, with room to copy it beside
        Sentence,   // a sentence on the sentence sheet's full-width staves, wrapped onto a second one at most
        Heading,    // a heading line in its cell: smaller when long, down to smallestPoints, then on two
                    // lines where the cell is tall enough, else cut (see heading_fit.h)
    };
    int line = 0;  // 1 to 23, as the teacher counts the list's lines
    double x = 0;  // design millimetres (B5), before the paper factor
    double points = 0;
    double limit = 0;  // where its room ends: a divider, a staff, the next column or the printable edge
    Kind kind = Text;
    double smallestPoints = 0;  // Shrinking and Heading only
    int row = 0;                // Model only: the staff, 0 to 9
    double top = 0;             // Heading only: the cell from the line's top
    double bottom = 0;          // to where the next ink starts
};

// Every place a job with these options prints a line of the word list at,
// on every page it prints (the sheet, the answer page, the practice print).
QList<TextPlace> textPlaces(const printing::PrintOptions &options);

}  // namespace layouts
