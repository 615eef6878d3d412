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

// A question ends where its solid writing line starts: the line lies at
// the foot of the question's letters, and pupils write on it. An answer at
// the right runs to the printable edge. The third heading line ends before
// the answer check's title beside it, when that is printed.
constexpr double kQuestionX = 22;
constexpr double kQuestionPoints = 14;
constexpr double kSolidLineX = 70;
constexpr double kAnswerX = 130;
constexpr double kAnswerPoints = 16;
constexpr double kHeadingLine3Y = 35;
constexpr double kAnswersTitleX = 125;
constexpr double kHeadingBeforeAnswersTitle = kAnswersTitleX - 2;

void questions(Canvas &page)
{
    page.size(kQuestionPoints);
    for (int i = 0; i < 10; ++i)
        page.nextLine(kQuestionX, rowY(i));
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
        page.baselinePen(3);
        page.line(kSolidLineX, y, 110, y);
        page.pen(1, DrawStyle::Dotted);
        page.line(dottedX, y, 160, y);
    }
}

}  // namespace

namespace one_line_sheet {

void text(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, kHeadingLine3Y);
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
    headingLines(page, kHeadingLine3Y, kHeadingBeforeAnswersTitle);
    page.size(10);
    page.text(kAnswersTitleX, 36, QStringLiteral("◆答え合わせをしましょう。"));
    questions(page);
    page.size(kAnswerPoints);
    for (int i = 0; i < 10; ++i)
        page.nextLine(kAnswerX, rowY(i));
}

void rulingWithAnswersRight(printing::PrintJob &job)
{
    Canvas page(job);
    lineSheetRuling(page, 125);
}

QList<TextPlace> textPlaces(bool answersRight)
{
    QList<TextPlace> places =
        headingPlaces(kHeadingLine3Y, answersRight ? kHeadingBeforeAnswersTitle : kPrintableRight);
    for (int k = 1; k <= 10; ++k)
        places.append({3 + k, kQuestionX, kQuestionPoints, kSolidLineX});
    if (answersRight)
        for (int k = 1; k <= 10; ++k)
            places.append({13 + k, kAnswerX, kAnswerPoints, kPrintableRight});
    return places;
}

}  // namespace one_line_sheet
}  // namespace layouts
