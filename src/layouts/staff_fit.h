#pragma once

#include "printing/print_options.h"

#include <QString>
#include <QStringList>

// Taller staves need more room than a page was designed with. Items keep
// their designed places while there is room; where a staff would reach the
// item below, that item and everything under it move down, and what would
// then pass the paper's bottom margin is not printed. A page's report says
// which items it moved and which it left out.
namespace layouts {

// Room kept between a staff's bottom line and the text below it, and
// between two staves one above the other (design millimetres).
constexpr double kClearBelowStaff = 1;
constexpr double kClearBetweenStaves = 3;

struct FitReport
{
    QString page;         // the page kind, as the teacher knows it
    QStringList moved;    // items drawn lower than designed
    QStringList dropped;  // items left out: no room on the paper

    bool isEmpty() const { return moved.isEmpty() && dropped.isEmpty(); }
    // One line each for the moved and the dropped items.
    QStringList messages() const;
};

// The reports of every page with staves that a job with these options
// prints, as lines for the teacher; empty when everything stands as designed.
QStringList staffFitMessages(const printing::PrintOptions &options);

}  // namespace layouts
