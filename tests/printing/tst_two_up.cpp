// Two half-size pages to a sheet, without a window or a device: where the
// halves go for a PDF and for a printer with margins, and what the sheets
// made of a recording hold.
#include "printing/two_up.h"

#include <QtTest>

using namespace printing;

// Tests two-up printing, where two half-size pages share one landscape sheet. twoUpSheetPaper
// picks the sheet paper for a half paper. placeHalves turns a printable area into a scale, two
// half origins and a cut line. impose copies a RecordingSurface's pages onto new sheets following
// a list of SheetPlan entries. twoPages records the two pages that the imposition tests reuse.
// Printer margins given in points become a landscape area in millimetres, and each placed half is
// moved back into paper millimetres so it can be checked against that area.
Q_DECLARE_METATYPE(printing::Paper)

namespace {

// The printable area of a landscape sheet with margins in points.
PrintableArea landscapeWithMargins(Paper sheet, const QMarginsF &marginsPt)
{
    // paperSizeMm is portrait, so the landscape sheet is portrait height wide and portrait width
    // high: A4 gives 297 by 210 mm.
    const QSizeF portrait = paperSizeMm(sheet);
    // Millimetres per point, about 0.3528, so a 40 pt margin is about 14.1 mm.
    const double pt = 25.4 / 72;
    const QMarginsF margins = marginsPt * pt;
    PrintableArea printable;
    // For A4 with margins of 40, 25, 30 and 20 pt, the area runs from about (14.11, 8.82) to
    // (286.42, 202.94) mm.
    printable.area = QRectF(QPointF(margins.left(), margins.top()),
                            QPointF(portrait.height() - margins.right(), portrait.width() - margins.bottom()));
    // The origin is the area's top-left, so placement coordinates relative to it are turned back
    // into paper millimetres by adding it.
    printable.origin = printable.area.topLeft();
    return printable;
}

// Page one has "one" at (10, 20) and a line from x 5 to 140 at y 30. Page two has "two" at (15,
// 25) and a box from (5, 200) to (140, 205). Both use 12 pt text, and these numbers are what the
// imposition checks compare against.
RecordingSurface twoPages()
{
    RecordingSurface halves;
    halves.setScaleMode(ScaleMode::Millimetres);
    halves.setFontSize(12);
    halves.setCurrentX(10);
    halves.setCurrentY(20);
    halves.printLine(QStringLiteral("one"));
    halves.drawLine(5, 30, 140, 30);
    halves.newPage();
    halves.setCurrentX(15);
    halves.setCurrentY(25);
    halves.printLine(QStringLiteral("two"));
    halves.drawLine(5, 200, 140, 205, LineKind::Box);
    // Closes the recording, and the imposed copy must likewise end with an EndDoc op.
    halves.endDocument();
    return halves;
}

// Keeps the ops in their recorded order, which the text and x checks rely on.
QList<RecordedOp> ofKind(const QList<RecordedOp> &ops, RecordedOp::Kind kind)
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : ops)
        if (op.kind == kind)
            result.append(op);
    return result;
}

}  // namespace

class TestTwoUp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheetPapers();
    void onAPdfEachHalfLiesOnItsHalf_data();
    void onAPdfEachHalfLiesOnItsHalf();
    void onAPrinterBothHalvesStayInsideItsMargins_data();
    void onAPrinterBothHalvesStayInsideItsMargins();
    void sheetsHoldTheirPagesMoved_data();
    void sheetsHoldTheirPagesMoved();
    void shrunkHalvesShrinkWhole();
};

void TestTwoUp::sheetPapers()
{
    // Each half maps to the paper of twice its area. B4 and A3 have nothing larger, so they give
    // no sheet.
    QCOMPARE(twoUpSheetPaper(Paper::A5), std::optional<Paper>(Paper::A4));
    QCOMPARE(twoUpSheetPaper(Paper::B6), std::optional<Paper>(Paper::B5));
    QCOMPARE(twoUpSheetPaper(Paper::B5), std::optional<Paper>(Paper::B4));
    QCOMPARE(twoUpSheetPaper(Paper::A4), std::optional<Paper>(Paper::A3));
    QVERIFY(!twoUpSheetPaper(Paper::B4));
    QVERIFY(!twoUpSheetPaper(Paper::A3));
}

void TestTwoUp::onAPdfEachHalfLiesOnItsHalf_data()
{
    QTest::addColumn<Paper>("half");
    QTest::addColumn<double>("halfWidth");  // of the landscape sheet
    QTest::addColumn<double>("height");
    // halfWidth is half the landscape sheet's width: 297 / 2 = 148.5 for A4 and 257 / 2 = 128.5
    // for B5. height is the sheet's short side.
    QTest::newRow("A5 on A4") << Paper::A5 << 148.5 << 210.0;
    QTest::newRow("JIS B6 on JIS B5") << Paper::B6 << 128.5 << 182.0;
    QTest::newRow("JIS B5 on JIS B4") << Paper::B5 << 182.0 << 257.0;
    QTest::newRow("A4 on A3") << Paper::A4 << 210.0 << 297.0;
}

void TestTwoUp::onAPdfEachHalfLiesOnItsHalf()
{
    QFETCH(Paper, half);
    QFETCH(double, halfWidth);
    QFETCH(double, height);
    // A default PrintableArea places the halves at full size, side by side, with the cut running
    // down the middle over the whole height.
    const HalfPlacement placement = placeHalves(half, PrintableArea{});
    QCOMPARE(placement.scale, 1.0);
    QCOMPARE(placement.origin[0], QPointF(0, 0));
    QCOMPARE(placement.origin[1], QPointF(halfWidth, 0));
    QCOMPARE(placement.cut, QLineF(halfWidth, 0, halfWidth, height));
    // A printer that can print on the whole sheet is a PDF.
    PrintableArea whole;
    // An area covering the whole sheet must place the halves exactly as the default area does.
    whole.area = QRectF(0, 0, 2 * halfWidth, height);
    QCOMPARE(placeHalves(half, whole).origin[1], QPointF(halfWidth, 0));
}

void TestTwoUp::onAPrinterBothHalvesStayInsideItsMargins_data()
{
    QTest::addColumn<Paper>("half");
    QTest::addColumn<Paper>("sheet");
    QTest::addColumn<QMarginsF>("margins");  // of the landscape sheet, in points
    // Wide margins at the sides: the halves' width binds.
    const QMarginsF wide(40, 25, 30, 20);
    // Deep margins along the sheet's top and bottom (a printer that grips
    // the paper's long edges): the halves' height binds.
    const QMarginsF tall(10, 55, 10, 55);
    QTest::newRow("A5 on A4") << Paper::A5 << Paper::A4 << wide;
    QTest::newRow("JIS B6 on JIS B5") << Paper::B6 << Paper::B5 << wide;
    QTest::newRow("A5 on A4, margins taller than wide") << Paper::A5 << Paper::A4 << tall;
    QTest::newRow("JIS B6 on JIS B5, margins taller than wide") << Paper::B6 << Paper::B5 << tall;
    QTest::newRow("JIS B5 on JIS B4") << Paper::B5 << Paper::B4 << wide;
    QTest::newRow("A4 on A3, margins taller than wide") << Paper::A4 << Paper::A3 << tall;
}

void TestTwoUp::onAPrinterBothHalvesStayInsideItsMargins()
{
    QFETCH(Paper, half);
    QFETCH(Paper, sheet);
    QFETCH(QMarginsF, margins);
    const PrintableArea printable = landscapeWithMargins(sheet, margins);
    const HalfPlacement placement = placeHalves(half, printable);
    const QSizeF page = paperSizeMm(half) * placement.scale;
    // Margins must shrink the halves, but only a little.
    QVERIFY2(placement.scale < 1 && placement.scale > 0.7, qPrintable(QString::number(placement.scale)));
    const double middle = paperSizeMm(sheet).height() / 2;
    // The area is widened by 1e-6 mm so that floating-point rounding at a touching edge does not
    // fail the containment check.
    const QRectF area = printable.area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    bool touches = false;  // shrunk only as much as needed: a half meets the area's edges
    for (int k = 0; k < 2; ++k) {
        // Back in the paper's millimetres.
        const QRectF onPaper(placement.origin[k] + printable.origin, page);
        QVERIFY2(area.contains(onPaper), qPrintable(QStringLiteral("half %1 at %2,%3 to %4,%5 mm")
                                                        .arg(k)
                                                        .arg(onPaper.left())
                                                        .arg(onPaper.top())
                                                        .arg(onPaper.right())
                                                        .arg(onPaper.bottom())));
        // The left half must end at or before the sheet's middle, and the right half must start at
        // or after it.
        QVERIFY(k == 0 ? onPaper.right() <= middle : onPaper.left() >= middle);
        // A half that fills the area's height means the tall margins bound the scale. A half that
        // meets the area's left or right edge means the wide margins did.
        touches = touches || qAbs(onPaper.height() - printable.area.height()) < 1e-6
               || qAbs(onPaper.left() - printable.area.left()) < 1e-6
               || qAbs(onPaper.right() - printable.area.right()) < 1e-6;
    }
    QVERIFY2(touches, qPrintable(QString::number(placement.scale)));
    // The cut is stored relative to the printable origin. On paper it must sit at the middle and
    // span exactly the printable height.
    const QLineF cut = placement.cut.translated(printable.origin);
    QCOMPARE(cut.x1(), middle);
    QCOMPARE(cut.y1(), printable.area.top());
    QCOMPARE(cut.y2(), printable.area.bottom());
}

void TestTwoUp::sheetsHoldTheirPagesMoved_data()
{
    QTest::addColumn<QList<SheetPlan>>("sheets");
    QTest::addColumn<QStringList>("texts");  // every text of the sheets, in order
    QTest::addColumn<QList<double>>("xs");   // where each stands
    // Each SheetPlan entry names the left and right page, and 0 leaves the right half empty.
    // Right-half x values are offset by 148.5: 10 + 148.5 = 158.5 and 15 + 148.5 = 163.5.
    QTest::newRow("each page twice") << QList<SheetPlan>{{1, 1}, {2, 2}} << QStringList{"one", "one", "two", "two"}
                                     << QList<double>{10, 158.5, 15, 163.5};
    QTest::newRow("pages in pairs") << QList<SheetPlan>{{1, 2}} << QStringList{"one", "two"} << QList<double>{10, 163.5};
    QTest::newRow("an odd page alone") << QList<SheetPlan>{{2, 0}} << QStringList{"two"} << QList<double>{15};
}

void TestTwoUp::sheetsHoldTheirPagesMoved()
{
    QFETCH(QList<SheetPlan>, sheets);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, xs);
    const RecordingSurface halves = twoPages();
    // A5 with a default area means scale 1, so recorded x values only shift by the half's offset.
    const std::unique_ptr<RecordingSurface> imposed = impose(halves, sheets, placeHalves(Paper::A5, {}));
    QCOMPARE(imposed->pageCount(), sheets.size());
    QCOMPARE(imposed->orientation, 2);
    QCOMPARE(imposed->ops.last().kind, RecordedOp::EndDoc);
    QStringList seen;
    QList<double> at;
    for (int s = 1; s <= imposed->pageCount(); ++s) {
        const QList<RecordedOp> page = imposed->page(s);
        for (const RecordedOp &text : ofKind(page, RecordedOp::Text)) {
            seen << text.text;
            at << text.x1;
            QCOMPARE(text.font.size, 12.f);
        }
        // The strokes of each page moved with it, and the dashed cut line last.
        const QList<RecordedOp> lines = ofKind(page, RecordedOp::Line) + ofKind(page, RecordedOp::Box);
        QVERIFY(!lines.isEmpty());
        // impose appends the cut line after each sheet's own ops, dashed and vertical at x 148.5.
        const RecordedOp cut = page.last();
        QCOMPARE(cut.style, int(DrawStyle::Dashed));
        QCOMPARE(cut.x1, 148.5f);
        QCOMPARE(cut.x2, 148.5f);
        for (const RecordedOp &stroke : page.mid(0, page.size() - 1)) {
            if (stroke.kind == RecordedOp::Text)
                continue;
            // Strokes past 148.5 belong to the right half. Removing that offset must give back the
            // recorded 5 and 140.
            const bool right = stroke.x1 > 148.5f;
            QCOMPARE(stroke.x1 - (right ? 148.5f : 0.f), 5.f);
            QVERIFY(stroke.x2 - (right ? 148.5f : 0.f) == 140.f);
        }
    }
    QCOMPARE(seen, texts);
    QCOMPARE(at.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i)
        QVERIFY2(qAbs(at.at(i) - xs.at(i)) < 1e-4, qPrintable(QString::number(at.at(i))));
    // The recording itself is left as it was.
    QCOMPARE(halves.pageCount(), 2);
    // impose must leave its input unchanged: still two pages, with the first op at its recorded x.
    QCOMPARE(halves.page(1).first().x1, 10.f);
}

// On a printer with margins everything of a half page shrinks alike: where
// its texts and strokes stand, and the texts' size.
void TestTwoUp::shrunkHalvesShrinkWhole()
{
    // The wide margins on A4 force a scale below 0.95, so a missed scaling would show.
    const HalfPlacement placement = placeHalves(Paper::A5, landscapeWithMargins(Paper::A4, QMarginsF(40, 25, 30, 20)));
    const double scale = placement.scale;
    QVERIFY(scale < 0.95);
    const std::unique_ptr<RecordingSurface> imposed = impose(twoPages(), QList<SheetPlan>{{1, 2}}, placement);
    const QList<RecordedOp> page = imposed->page(1);
    const QList<RecordedOp> texts = ofKind(page, RecordedOp::Text);
    QCOMPARE(texts.size(), 2);
    const QPointF at[] = {{10, 20}, {15, 25}};
    for (int k = 0; k < 2; ++k) {
        const RecordedOp &text = texts.at(k);
        // Both the font size and the op's own size are scaled: 12 × scale.
        QCOMPARE(text.font.size, float(12 * scale));
        QCOMPARE(text.size, float(12 * scale));
        // Each position is the half's origin plus the recorded point times the scale. For example,
        // "two" lands at origin[1] + (15, 25) × scale.
        QCOMPARE(text.x1, float(placement.origin[k].x() + at[k].x() * scale));
        QCOMPARE(text.y1, float(placement.origin[k].y() + at[k].y() * scale));
    }
    // The first Line op is page one's line, so it belongs to the left half. The Box belongs to the
    // right half.
    const RecordedOp line = ofKind(page, RecordedOp::Line).first();
    QCOMPARE(line.x1, float(placement.origin[0].x() + 5 * scale));
    QCOMPARE(line.x2, float(placement.origin[0].x() + 140 * scale));
    QCOMPARE(line.y2, float(placement.origin[0].y() + 30 * scale));
    const RecordedOp box = ofKind(page, RecordedOp::Box).first();
    QCOMPARE(box.x2, float(placement.origin[1].x() + 140 * scale));
    QCOMPARE(box.y2, float(placement.origin[1].y() + 205 * scale));
}

QTEST_MAIN(TestTwoUp)
#include "tst_two_up.moc"
