/*
 * Lays the pages of a half-size job two to a sheet. twoUpSheetPaper picks the sheet paper.
 * placeHalves works out, from the device's printable area, where each half page goes and how much
 * it shrinks. impose copies each planned pair of recorded half pages into a new recording, moved
 * and scaled by that placement, with a dashed cut line on every sheet.
 */
#include "printing/two_up.h"

#include "printing/pdf_surface.h"

namespace printing {

std::optional<Paper> twoUpSheetPaper(Paper half)
{
    switch (half) {
    case Paper::A5:
        return Paper::A4;
    case Paper::B6:
        return Paper::B5;
    case Paper::B5:
        return Paper::B4;
    case Paper::A4:
        return Paper::A3;
    case Paper::B4:
    case Paper::A3:
        break;
    }
    return std::nullopt;
}

QSizeF paperSizeMm(Paper paper)
{
    return pageSizeFor(paper).size(QPageSize::Millimeter);
}

HalfPlacement placeHalves(Paper half, const PrintableArea &printable)
{
    const QSizeF page = paperSizeMm(half);
    // Without a double (B4, A3), the half paper itself serves as the sheet.
    const QSizeF portrait = paperSizeMm(twoUpSheetPaper(half).value_or(half));
    // Width and height swap: the sheet lies landscape, with its halves side by side.
    const QRectF sheet(0, 0, portrait.height(), portrait.width());
    const double halfWidth = sheet.width() / 2;
    const QRectF area = printable.area.isEmpty() ? sheet : printable.area.intersected(sheet);
    const QRectF halves[2] = {QRectF(0, 0, halfWidth, sheet.height()), QRectF(halfWidth, 0, halfWidth, sheet.height())};

    HalfPlacement placement;
    // A few hundredths of a millimetre of reported margin are rounding.
    const bool wholeSheet = area.adjusted(-0.05, -0.05, 0.05, 0.05).contains(sheet);
    for (int k = 0; k < 2; ++k) {
        const QRectF usable = halves[k].intersected(area);
        // Scale starts at 1 and only falls, never enlarges. Example: A5 on A4 with a 5 mm margin
        // all round leaves each half 143.5 × 200 mm against a 148 × 210 page, so scale =
        // min(0.970, 0.952) = 0.952, the same for both halves.
        if (!wholeSheet)
            placement.scale = qMin(placement.scale, qMin(usable.width() / page.width(), usable.height() / page.height()));
    }
    for (int k = 0; k < 2; ++k) {
        if (wholeSheet) {
            placement.origin[k] = halves[k].topLeft();
        } else {
            const QRectF usable = halves[k].intersected(area);
            placement.origin[k] = usable.center() - QPointF(page.width(), page.height()) * placement.scale / 2;
        }
        // The placement is worked out in sheet millimetres; subtracting the printable origin gives
        // the device's coordinates.
        placement.origin[k] -= printable.origin;
    }
    placement.cut = QLineF(halfWidth, area.top(), halfWidth, area.bottom()).translated(-printable.origin);
    return placement;
}

namespace {

RecordedOp moved(RecordedOp op, const QPointF &origin, double scale)
{
    op.x1 = float(origin.x() + op.x1 * scale);
    op.y1 = float(origin.y() + op.y1 * scale);
    // Text keeps only its anchor point; its size and font size scale in place of a second point.
    if (op.kind == RecordedOp::Text) {
        op.size = float(op.size * scale);
        op.font.size = float(op.font.size * scale);
    } else {
        op.x2 = float(origin.x() + op.x2 * scale);
        op.y2 = float(origin.y() + op.y2 * scale);
    }
    return op;
}

}  // namespace

std::unique_ptr<RecordingSurface> impose(const RecordingSurface &halves, const QList<SheetPlan> &sheets,
                                         const HalfPlacement &placement)
{
    auto imposed = std::make_unique<RecordingSurface>();
    imposed->copies = halves.copies;
    imposed->orientation = 2;
    for (int s = 0; s < sheets.size(); ++s) {
        if (s > 0)
            imposed->newPage();
        // Each sheet opens in millimetre scale mode, so the moved coordinates are read as
        // millimetres.
        RecordedOp mode;
        mode.kind = RecordedOp::ScaleMode;
        mode.width = int(ScaleMode::Millimetres);
        imposed->ops.append(mode);
        const int pages[2] = {sheets.at(s).left, sheets.at(s).right};
        // A page number of 0 leaves that half blank, but the cut line is still drawn.
        for (int k = 0; k < 2; ++k)
            if (pages[k] > 0)
                for (const RecordedOp &op : halves.page(pages[k]))
                    imposed->ops.append(moved(op, placement.origin[k], placement.scale));
        // Appended after both halves, the cut line is drawn over them.
        imposed->ops.append(strokeOp(float(placement.cut.x1()), float(placement.cut.y1()), float(placement.cut.x2()),
                                     float(placement.cut.y2()), LineKind::Line, kCutLineWidth, DrawStyle::Dashed,
                                     qRgb(0x80, 0x80, 0x80)));
    }
    imposed->endDocument();
    return imposed;
}

}  // namespace printing
