// Sheet 1: questions in two columns of five, each over a four-line staff.
#include "layouts/canvas.h"
#include "layouts/four_line_sheet.h"

using printing::DrawStyle;

namespace layouts {
namespace {

// Item k (1..10) sits in the left column when odd, the right when even,
// row (k - 1) / 2, rows 25 mm apart from y 47.
double itemY(int k)
{
    return 47 + 25 * ((k - 1) / 2);
}

void questions(Canvas &page)
{
    page.size(14);
    for (int k = 1; k <= 10; ++k)
        page.nextLine(k % 2 ? 19 : 94, itemY(k));
}

// The texts and strokes both sheet-1 rulings share, with the heading of
// the lower part of the page.
void staffSheetRuling(Canvas &page, const QString &lowerHeading, double lowerHeadingY)
{
    sheetHeaderTexts(page);
    for (int k : {1, 3, 5, 7, 9, 2, 4, 6}) {
        page.size(14);
        page.text(k % 2 ? 13 : 88, itemY(k), circledNumber(k));
    }
    for (int k : {8, 10}) {
        page.size(15);
        page.text(88, itemY(k), circledNumber(k));
    }
    page.size(15);
    page.text(15, lowerHeadingY, lowerHeading);

    sheetHeaderFrame(page);
    for (double x1 : {35, 110})
        for (int row = 0; row < 5; ++row)
            page.staff(x1, x1 + 50, 53 + 25 * row, 5);
}

}  // namespace

namespace four_line_sheet {

void text(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, 37);
    questions(page);
}

void ruling(printing::PrintJob &job)
{
    Canvas page(job);
    staffSheetRuling(page, QStringLiteral("◆練習をしましょう。"), 179);
    page.staff(16, 160, 188, 5);
    page.staff(16, 160, 215, 5);
}

void textWithAnswersBelow(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, 37);
    questions(page);
    page.size(15);
    for (int k = 1; k <= 10; ++k)
        page.nextLine(k % 2 ? 40 : 100, 195 + 7 * ((k - 1) / 2));
}

void rulingWithAnswersBelow(printing::PrintJob &job)
{
    Canvas page(job);
    staffSheetRuling(page, QStringLiteral("◆答え合わせをしましょう。"), 184);
}

}  // namespace four_line_sheet
}  // namespace layouts
