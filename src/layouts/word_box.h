#pragma once

#include "layouts/canvas.h"

#include <QString>
#include <QStringList>

// A framed box of words for pupils to choose from and copy: each word in
// the learner's font, black, on a small four-line staff of its own, the
// words running left to right and onto further rows as the width allows
// (a word wider than the box is broken over rows, with hyphens).
namespace layouts::word_box {

// Design millimetres: the small staves are ruled as a staff designed with
// its lines 3 mm apart (the sheet's style, scaled down).
constexpr double kStaffGap = 3;
constexpr double kPadding = 3; // inside the frame
constexpr double kWordPad = 2; // a word's staff beyond its ink, each side
constexpr double kWordGap = 4; // between one word's staff and the next
constexpr double kRowGap = 2.5; // between rows of words

// The height a box of those words needs between left and right, with the
// options' staff style; 0 for no words.
double height(
    const printing::PrintOptions &options, const QString &family, const QStringList &words, double left, double right);

// Draws the box with its top at top; the surface's font is left as it was.
void draw(Canvas &page, const QString &family, const QStringList &words, double left, double right, double top);

} // namespace layouts::word_box
