#pragma once

#include "printing/print_options.h"
#include "printing/recording_surface.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <memory>
#include <optional>

namespace printing {

// The paper two half-size pages share side by side, turned to landscape:
// A4 for A5, JIS B5 for JIS B6, JIS B4 for JIS B5, A3 for A4. B4 and A3
// have none here.
std::optional<Paper> twoUpSheetPaper(Paper half);

// A paper's size in millimetres, portrait.
QSizeF paperSizeMm(Paper paper);

// One sheet: the pages of the half-size job (from 1) on its left and right
// halves; 0 leaves that half empty. Which pages pair up is the job's plan
// (job/two_up_plan).
struct SheetPlan
{
    int left = 0;
    int right = 0;
    bool operator==(const SheetPlan &other) const { return left == other.left && right == other.right; }
};

// Where the half pages go on a sheet, in the device's millimetres.
struct HalfPlacement
{
    QPointF origin[2];  // each half page's top-left corner
    double scale = 1;   // the half pages' size against their design
    QLineF cut;         // the dashed line to cut the sheet along
};

// The pen of the cut line: thin, in device pixels as every pen.
constexpr int kCutLineWidth = 3;

// Where the halves of a sheet of the half paper's double go for a device
// that prints inside printable. Where the whole sheet is printable (a PDF),
// each half page lies exactly on its half, its top-left corner at the half's,
// as if cut out of it. Otherwise both half pages are shrunk alike, only as
// much as needed, and each is centred in the printable part of its half, so
// that nothing of either falls into the margin the device cannot print. The
// cut line runs down the middle of the sheet, within the printable area.
HalfPlacement placeHalves(Paper half, const PrintableArea &printable);

// The sheets of a job recorded on half-size pages: every sheet as planned,
// its half pages moved (and scaled) into place, with the cut line between
// them. The recording itself is left as it is.
std::unique_ptr<RecordingSurface> impose(const RecordingSurface &halves, const QList<SheetPlan> &sheets,
                                         const HalfPlacement &placement);

}  // namespace printing
