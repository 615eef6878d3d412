#pragma once

#include "printing/print_job.h"

#include <QList>
#include <QString>

// The machine test page: one page the teacher runs through the staff-room
// printing machine in its text and photo modes, to see which greys, pens,
// model styles and handwriting lines come through. Every sample is labelled.
namespace layouts::test_page {

// The grey patches' luminance in percent, light to dark as labelled.
QList<int> patchLuminances();
// The widths of the sample lines, in millimetres on paper.
QList<double> lineWidthsMm();
// The word the model samples show.
inline const QString kModelWord = QStringLiteral("apple");

// Where the samples stand, in design millimetres (B5, before the paper
// factor), for the tests that read the page back.
constexpr double kPatchTop = 30;
constexpr double kPatchHeight = 12;
constexpr double kPatchLeft = 15;
constexpr double kPatchWidth = 15;
constexpr double kPatchPitch = 16;

// The label of a patch, as printed under it.
QString patchLabel(int luminance);
// The label of a line sample, as printed before it.
QString lineLabel(double widthMm, bool dotted);

// Draws the page on the job's surface (its input is not read).
void draw(printing::PrintJob &job);

} // namespace layouts::test_page
