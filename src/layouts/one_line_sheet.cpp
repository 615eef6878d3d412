// Sheet 2: one item per row, each with a solid writing line and a dotted one.
#include "layouts/canvas.h"
#include "layouts/one_line_sheet.h"

using printing::DrawStyle;

namespace layouts {
namespace {

double rowY(int i)
{
    return 48 + 19 * i;
}

void questions(Canvas &page)
{
    page.size(14);
    for (int i = 0; i < 10; ++i)
        page.nextLine(22, rowY(i));
}

// Header, numbers and the writing lines; the dotted line starts at dottedX.
void lineSheetRuling(Canvas &page, double dottedX)
{
    sheetHeaderTexts(page);
    for (int i = 0; i < 10; ++i) {
        page.size(i < 8 ? 14 : 15);
        page.text(15, rowY(i), circledNumber(i + 1));
    }
    sheetHeaderFrame(page);
    for (int i = 0; i < 10; ++i) {
        const double y = rowY(i) + 5;
        page.pen(3, DrawStyle::Solid);
        page.line(70, y, 110, y);
        page.pen(1, DrawStyle::Dotted);
        page.line(dottedX, y, 160, y);
    }
}

}  // namespace

namespace one_line_sheet {

void text(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, 35);
    questions(page);
}

void ruling(printing::PrintJob &job)
{
    Canvas page(job);
    lineSheetRuling(page, 120);
}

void textWithAnswersRight(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, 35);
    page.size(10);
    page.text(125, 36, QStringLiteral("◆答え合わせをしましょう。"));
    questions(page);
    page.size(16);
    for (int i = 0; i < 10; ++i)
        page.nextLine(130, rowY(i));
}

void rulingWithAnswersRight(printing::PrintJob &job)
{
    Canvas page(job);
    lineSheetRuling(page, 125);
}

}  // namespace one_line_sheet
}  // namespace layouts
