// Sheet 1: questions in two columns of five, each over a four-line staff.
#include "layouts/canvas.h"
#include "layouts/four_line_sheet.h"

#include <QCoreApplication>

#include <algorithm>

using printing::DrawStyle;

namespace layouts {
namespace {

// The design: rows 25 mm apart from y 47, each row's staves 6 mm below its
// texts; the lower part's heading, then two practice staves or the answers.
constexpr double kFirstRowY = 47;
constexpr double kRowPitch = 25;
constexpr double kTextToStaff = 6;
constexpr double kStaffGap = 5;
constexpr double kPracticeHeadingY = 179;
constexpr double kAnswersHeadingY = 184;
constexpr double kHeadingToStaff = 9;
constexpr double kPracticeStaffY[] = {188, 215};
constexpr double kAnswersY = 195;
constexpr double kAnswerPitch = 7;
constexpr double kTextHeight = 7;  // room a line of text below takes (15 pt and its leading)

// Where the questions and the answers at the foot stand, and the room
// each has. A question stands at its number's height above its staff's top
// line (the staff starts under its fourth letter or so), and only its
// number's and its own row's ink share that height: a left question has
// room up to the right column's number, a right one up to the printable
// edge. An answer at the foot has room up to the next one, or the edge.
constexpr double kColumnX[] = {19, 94};
constexpr double kColumnStaffLeft[] = {35, 110};
constexpr double kNumberX[] = {13, 88};
constexpr double kQuestionLimit[] = {kNumberX[1], kPrintableRight};
constexpr double kAnswerX[] = {40, 100};
constexpr double kAnswerLimit[] = {kAnswerX[1], kPrintableRight};
constexpr double kQuestionPoints = 14;
constexpr double kAnswerPoints = 15;

// Where everything of the sheet stands for the job's staff style: as
// designed while the staves fit, lower where a staff needs more room. A
// heading is printed with what it heads or not at all, and the answers at
// the foot all or none (the job then prints them on an answer page).
struct SheetPlan
{
    double rowY[5] = {};
    bool rowFits[5] = {};
    double lowerHeadingY = 0;
    bool lowerHeadingFits = true;
    QList<double> practiceStaffY;  // those that fit
    double answerShift = 0;
    bool answersFit = true;
    FitReport report;
};

SheetPlan sheetPlan(const printing::PrintOptions &options, bool answersBelow)
{
    const double height = printing::staffGeometry(staffStyleOf(options), kStaffGap).height();
    const double bottom = pageBottom(options.paper());
    SheetPlan plan;
    plan.report.page = QCoreApplication::translate("StaffFit", "用紙１");
    QList<int> moved, dropped;
    double staffBottom = 0;  // of the row above
    for (int row = 0; row < 5; ++row) {
        const double designed = kFirstRowY + kRowPitch * row;
        plan.rowY[row] = row == 0 ? designed : std::max(designed, staffBottom + kClearBelowStaff);
        staffBottom = plan.rowY[row] + kTextToStaff + height;
        plan.rowFits[row] = staffBottom <= bottom;
        if (!plan.rowFits[row])
            dropped << 2 * row + 1 << 2 * row + 2;
        else if (plan.rowY[row] > designed)
            moved << 2 * row + 1 << 2 * row + 2;
    }
    std::sort(moved.begin(), moved.end());
    std::sort(dropped.begin(), dropped.end());
    for (int n : moved)
        plan.report.moved.append(circledNumber(n));
    for (int n : dropped)
        plan.report.dropped.append(circledNumber(n));

    const double headingY = answersBelow ? kAnswersHeadingY : kPracticeHeadingY;
    plan.lowerHeadingY = std::max(headingY, staffBottom + kClearBelowStaff);
    const bool headingFits = plan.lowerHeadingY + kTextHeight <= bottom;

    if (answersBelow) {
        plan.answerShift = plan.lowerHeadingY - kAnswersHeadingY;
        plan.answersFit = headingFits;
        for (int row = 0; row < 5; ++row)
            if (kAnswersY + kAnswerPitch * row + plan.answerShift + kTextHeight > bottom)
                plan.answersFit = false;
        plan.lowerHeadingFits = plan.answersFit;
        if (plan.answersFit && plan.answerShift > 0)
            plan.report.moved.append(QCoreApplication::translate("StaffFit", "答え合わせの見出しと答え"));
        return plan;
    }
    double earliest = plan.lowerHeadingY + kHeadingToStaff;
    QStringList movedStaves, droppedStaves;
    for (int i = 0; i < 2; ++i) {
        const double y = std::max(kPracticeStaffY[i], earliest);
        const QString name = QCoreApplication::translate("StaffFit", "練習の罫線 %1 段目").arg(i + 1);
        if (!headingFits || y + height > bottom) {
            droppedStaves.append(name);
            continue;
        }
        if (y > kPracticeStaffY[i])
            movedStaves.append(name);
        plan.practiceStaffY.append(y);
        earliest = y + height + kClearBetweenStaves;
    }
    // The practice heading goes with its staves.
    plan.lowerHeadingFits = !plan.practiceStaffY.isEmpty();
    const QString heading = QCoreApplication::translate("StaffFit", "練習の見出し");
    if (!plan.lowerHeadingFits)
        plan.report.dropped.append(heading);
    else if (plan.lowerHeadingY > headingY)
        plan.report.moved.append(heading);
    plan.report.moved += movedStaves;
    plan.report.dropped += droppedStaves;
    return plan;
}

void questions(Canvas &page, const SheetPlan &plan)
{
    page.size(kQuestionPoints);
    for (int k = 1; k <= 10; ++k) {
        const int row = (k - 1) / 2;
        if (plan.rowFits[row])
            page.nextLine(kColumnX[(k - 1) % 2], plan.rowY[row]);
        else
            page.skipLine();
    }
}

// The texts and strokes both sheet-1 rulings share, with the heading of
// the lower part of the page.
void staffSheetRuling(Canvas &page, const SheetPlan &plan, const QString &lowerHeading)
{
    sheetHeaderTexts(page);
    for (int k : {1, 3, 5, 7, 9, 2, 4, 6}) {
        if (!plan.rowFits[(k - 1) / 2])
            continue;
        page.size(14);
        page.text(kNumberX[1 - k % 2], plan.rowY[(k - 1) / 2], circledNumber(k));
    }
    for (int k : {8, 10}) {
        if (!plan.rowFits[(k - 1) / 2])
            continue;
        page.size(15);
        page.text(kNumberX[1], plan.rowY[(k - 1) / 2], circledNumber(k));
    }
    if (plan.lowerHeadingFits) {
        page.size(15);
        page.text(15, plan.lowerHeadingY, lowerHeading);
    }

    sheetHeaderFrame(page);
    for (double x1 : kColumnStaffLeft)
        for (int row = 0; row < 5; ++row)
            if (plan.rowFits[row])
                page.staff(x1, x1 + 50, plan.rowY[row] + kTextToStaff, kStaffGap);
}

}  // namespace

namespace four_line_sheet {

void text(printing::PrintJob &job)
{
    Canvas page(job);
    headingLines(page, 37);
    questions(page, sheetPlan(job.options, false));
}

void ruling(printing::PrintJob &job)
{
    Canvas page(job);
    const SheetPlan plan = sheetPlan(job.options, false);
    staffSheetRuling(page, plan, QStringLiteral("◆練習をしましょう。"));
    for (double y : plan.practiceStaffY)
        page.staff(16, 160, y, kStaffGap);
}

void textWithAnswersBelow(printing::PrintJob &job)
{
    Canvas page(job);
    const SheetPlan plan = sheetPlan(job.options, true);
    headingLines(page, 37);
    questions(page, plan);
    page.size(kAnswerPoints);
    for (int k = 1; k <= 10; ++k) {
        const int row = (k - 1) / 2;
        if (plan.answersFit)
            page.nextLine(kAnswerX[(k - 1) % 2], kAnswersY + kAnswerPitch * row + plan.answerShift);
        else
            page.skipLine();
    }
}

void rulingWithAnswersBelow(printing::PrintJob &job)
{
    Canvas page(job);
    staffSheetRuling(page, sheetPlan(job.options, true), QStringLiteral("◆答え合わせをしましょう。"));
}

FitReport fit(const printing::PrintOptions &options, bool answersBelow)
{
    return sheetPlan(options, answersBelow).report;
}

bool answersFitBelow(const printing::PrintOptions &options)
{
    return sheetPlan(options, true).answersFit;
}

QList<TextPlace> textPlaces(bool answersBelow)
{
    QList<TextPlace> places = headingPlaces();
    for (int k = 1; k <= 10; ++k) {
        const int column = (k - 1) % 2;
        places.append({3 + k, kColumnX[column], kQuestionPoints, kQuestionLimit[column]});
    }
    if (answersBelow)
        for (int k = 1; k <= 10; ++k) {
            const int column = (k - 1) % 2;
            places.append({13 + k, kAnswerX[column], kAnswerPoints, kAnswerLimit[column]});
        }
    return places;
}

}  // namespace four_line_sheet
}  // namespace layouts
