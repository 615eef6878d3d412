#pragma once

#include "layouts/text_places.h"

#include <QString>
#include <QStringList>

// A heading line fitted to its cell. Teachers type short headings, but a
// word bank's unit title ("Unit 2 My Summer Vacation") becomes a heading
// the teacher never typed: it is set at its designed size when it fits,
// else smaller down to a readable size, else on two lines where the cell
// is tall enough for them, else cut with "…" (and named by the list checks).
namespace layouts {

// The smallest heading a pupil reads comfortably, in design points (times
// the paper factor on paper, as every size of the page).
constexpr double kSmallestHeadingPoints = 9;

struct FittedHeading
{
    double points = 0;  // design points
    QStringList lines;  // one, or two stacked one line height apart
    bool cut = false;   // letters left out so that it stays in its cell
    double lineHeight = 0;  // design millimetres from one line's top to the next's
};

// The print font a heading is measured and set in.
struct HeadingFont
{
    QString family;
    bool bold = false;
    bool italic = false;
};

// The text set for its place (a TextPlace of kind Heading): within the
// room from place.x to place.limit, and from place.top to place.bottom.
FittedHeading fitHeading(const TextPlace &place, const QString &text, const HeadingFont &font);

}  // namespace layouts
