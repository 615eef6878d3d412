#pragma once

#include "layouts/model_type.h"
#include "layouts/staff_fit.h"
#include "layouts/text_places.h"
#include "printing/print_job.h"
#include "printing/staff_style.h"

#include <QList>
#include <QRgb>

// The trace-and-copy sheet: the heading block of sheet 1, then one row per
// pair: number, Japanese prompt, and a staff with the English answer in
// light grey to trace, followed by room to copy it.
namespace layouts::trace_sheet {

// Light enough to write over, dark enough for a laser printer to keep solid
// (kDefaultModelGrey percent); a copying machine's text mode drops it.
constexpr QRgb kModelGrey = qRgb(0xb0, 0xb0, 0xb0);

// Rows of the page, in design millimetres: the ten staves, ruled in the
// job's staff style like sheet 1's, spread evenly from below the headings
// to the foot of the page (kept clear of the printer's margin).
constexpr double kFirstStaffTop = 46;
constexpr double kLastStaffBottom = 246;
constexpr double kDesignedGap = 5;     // as sheet 1's staves
constexpr double kLeastStaffGap = 3;  // between one staff and the next
// The staves keep their 110 mm (a model and its copy side by side) and end
// at the heading frame's right edge, as sheet 1's do.
constexpr double kStaffLeft = 50;
constexpr double kStaffRight = 160;
constexpr double kModelInset = 2;  // from the staff's start to the model
constexpr double kCopyGap = 4;     // between the model and the room to copy

// The staves of the page: where each row's lines lie, and the gap the
// staff style is ruled with (sheet 1's, unless ten staves that tall would
// not fit on the paper, when they are ruled just small enough).
struct Rows
{
    double designedGap = kDesignedGap;
    printing::StaffGeometry geometry;
    double top = kFirstStaffTop;
    double pitch = 0;

    printing::StaffGeometry row(int i) const;  // 0..9, placed on the page
};
Rows rowsFor(const printing::PrintOptions &options);

// An answer whose model and one copy do not fit on its staff; line is its
// line in the word list being printed.
struct TooLong
{
    QString word;
    int line = 0;
};

// Draws the whole sheet with the models in modelFamily; the job's reader
// is left where sheet 1 leaves it (before the answers), for the pages that
// follow. Returns the answers too long for a copy; they print all the same.
QList<TooLong> draw(printing::PrintJob &job, const QString &modelFamily);

// Whether a model word and one copy of it fit on its staff.
bool hasRoomToCopy(const ModelType &type, const QString &word);

// The family a learner's font is installed under, as this machine's fonts
// name it (「クレー One」 for "Klee One" in a Japanese locale); empty when
// it is not installed.
QString modelFamilyInEffect(const QString &asked);

// Says when ten staves of the asked band do not fit on the paper, and the
// band the sheet prints instead.
FitReport fit(const printing::PrintOptions &options);

// Where the sheet prints the list's lines: headings, prompts (set smaller
// before the staff when long), and the models on their staves.
QList<TextPlace> textPlaces();

}  // namespace layouts::trace_sheet
