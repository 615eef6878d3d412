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

// Where everything of the sheet stands for the job's staff style: as
// designed while the staves fit, lower where a staff needs more room.
struct SheetPlan
{
    double rowY[5] = {};
    bool rowFits[5] = {};
    double lowerHeadingY = 0;
    bool lowerHeadingFits = true;
    QList<double> practiceStaffY;  // those that fit
    double answerShift = 0;
    bool answerRowFits[5] = {};
    FitReport report;
};

SheetPlan sheetPlan(const printing::PrintOptions &options, bool answersBelow)
{
    const double height = printing::staffGeometry(options.staffStyle(), kStaffGap).height();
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
    if (!moved.isEmpty())
        plan.report.moved.append(circledNumbers(moved));
    if (!dropped.isEmpty())
        plan.report.dropped.append(circledNumbers(dropped));

    const double headingY = answersBelow ? kAnswersHeadingY : kPracticeHeadingY;
    plan.lowerHeadingY = std::max(headingY, staffBottom + kClearBelowStaff);
    plan.lowerHeadingFits = plan.lowerHeadingY + kTextHeight <= bottom;
    const QString heading = answersBelow ? QCoreApplication::translate("StaffFit", "答え合わせの見出し")
                                         : QCoreApplication::translate("StaffFit", "練習の見出し");
    if (!plan.lowerHeadingFits)
        plan.report.dropped.append(heading);
    else if (plan.lowerHeadingY > headingY)
        plan.report.moved.append(heading);

    if (answersBelow) {
        plan.answerShift = plan.lowerHeadingY - kAnswersHeadingY;
        QList<int> lost;
        for (int row = 0; row < 5; ++row) {
            plan.answerRowFits[row] = kAnswersY + kAnswerPitch * row + plan.answerShift + kTextHeight <= bottom;
            if (!plan.answerRowFits[row])
                lost << 2 * row + 1 << 2 * row + 2;
        }
        if (plan.answerShift > 0 && lost.size() < 10)
            plan.report.moved.append(QCoreApplication::translate("StaffFit", "答え"));
        if (!lost.isEmpty())
            plan.report.dropped.append(QCoreApplication::translate("StaffFit", "答え %1").arg(circledNumbers(lost)));
        return plan;
    }
    double earliest = plan.lowerHeadingY + kHeadingToStaff;
    for (int i = 0; i < 2; ++i) {
        const double y = std::max(kPracticeStaffY[i], earliest);
        const QString name = QCoreApplication::translate("StaffFit", "練習の罫線 %1 段目").arg(i + 1);
        if (y + height > bottom) {
            plan.report.dropped.append(name);
            continue;
        }
        if (y > kPracticeStaffY[i])
            plan.report.moved.append(name);
        plan.practiceStaffY.append(y);
        earliest = y + height + kClearBetweenStaves;
    }
    return plan;
}

void questions(Canvas &page, const SheetPlan &plan)
{
    page.size(14);
    for (int k = 1; k <= 10; ++k) {
        const int row = (k - 1) / 2;
        if (plan.rowFits[row])
            page.nextLine(k % 2 ? 19 : 94, plan.rowY[row]);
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
        page.text(k % 2 ? 13 : 88, plan.rowY[(k - 1) / 2], circledNumber(k));
    }
    for (int k : {8, 10}) {
        if (!plan.rowFits[(k - 1) / 2])
            continue;
        page.size(15);
        page.text(88, plan.rowY[(k - 1) / 2], circledNumber(k));
    }
    if (plan.lowerHeadingFits) {
        page.size(15);
        page.text(15, plan.lowerHeadingY, lowerHeading);
    }

    sheetHeaderFrame(page);
    for (double x1 : {35, 110})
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
    page.size(15);
    for (int k = 1; k <= 10; ++k) {
        const int row = (k - 1) / 2;
        if (plan.answerRowFits[row])
            page.nextLine(k % 2 ? 40 : 100, kAnswersY + kAnswerPitch * row + plan.answerShift);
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

}  // namespace four_line_sheet
}  // namespace layouts
