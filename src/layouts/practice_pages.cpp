// The extra pages: a blank page of staves, and the answers as models to copy.
#include "layouts/canvas.h"
#include "layouts/practice_pages.h"

#include "layouts/sentence_sheet.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

using printing::DrawStyle;

namespace layouts::practice_pages {
namespace {

// Both pages have ten rows of staves with their lines 4 mm apart; the blank
// page's rows 22 mm apart from y 18, the models' 19 mm apart from y 45,
// each beside a 12 mm box.
constexpr double kStaffGap = 4;
constexpr double kBlankFirstY = 18;
constexpr double kBlankPitch = 22;
constexpr double kModelFirstY = 45;
constexpr double kModelPitch = 19;
constexpr double kModelBoxHeight = 12;
// The answers of the practice print stand before their row's box.
constexpr double kAnswerX = 22;
constexpr double kAnswerPoints = 18;
constexpr double kModelBoxLeft = 70;

struct RowsPlan
{
    double y[10] = {};
    bool fits[10] = {};
    FitReport report;
};

// Ten rows, each as designed or lower, so that a row's staff keeps clear of
// the next; rows that would pass the bottom margin are left out.
RowsPlan rowsPlan(const printing::PrintOptions &options, double firstY, double pitch, double minHeight,
                  const QString &page, const std::function<QString(int)> &rowName)
{
    const double height = std::max(minHeight, printing::staffGeometry(staffStyleOf(options), kStaffGap).height());
    const double bottom = pageBottom(options.paper());
    RowsPlan plan;
    plan.report.page = page;
    QList<int> moved, dropped;
    double earliest = firstY;
    for (int i = 0; i < 10; ++i) {
        const double designed = firstY + pitch * i;
        plan.y[i] = std::max(designed, earliest);
        plan.fits[i] = plan.y[i] + height <= bottom;
        if (!plan.fits[i])
            dropped << i + 1;
        else if (plan.y[i] > designed)
            moved << i + 1;
        earliest = plan.y[i] + height + kClearBetweenStaves;
    }
    for (int n : moved)
        plan.report.moved.append(rowName(n));
    for (int n : dropped)
        plan.report.dropped.append(rowName(n));
    return plan;
}

RowsPlan blankPlan(const printing::PrintOptions &options)
{
    return rowsPlan(options, kBlankFirstY, kBlankPitch, 0, QCoreApplication::translate("StaffFit", "練習用紙"),
                    [](int n) { return QCoreApplication::translate("StaffFit", "%1 段目").arg(n); });
}

RowsPlan modelPlan(const printing::PrintOptions &options)
{
    return rowsPlan(options, kModelFirstY, kModelPitch, kModelBoxHeight,
                    QCoreApplication::translate("StaffFit", "練習プリント"), circledNumber);
}

}  // namespace

void blankStaves(printing::PrintJob &job)
{
    Canvas page(job);
    const RowsPlan plan = blankPlan(job.options);
    for (int i = 0; i < 10; ++i)
        if (plan.fits[i])
            page.staff(15, 160, plan.y[i], kStaffGap);
}

void modelAnswers(printing::PrintJob &job)
{
    Canvas page(job);
    const RowsPlan plan = modelPlan(job.options);
    page.size(12);
    page.text(110, 10, kDateLine);
    page.text(70, 19, QStringLiteral("・　　 ・"));
    page.pen(3, DrawStyle::Solid);
    page.line(145, 14, 160, 14);
    page.width(5);
    page.line(15, 26, 60, 26);
    page.line(90, 26, 160, 26);
    page.size(12);
    const QString label = printing::nameLabelText(job.options.nameLabel());
    if (!label.isEmpty())
        page.text(90, 18, label);
    page.size(13);
    page.text(15, 30, QStringLiteral("◆練習をしましょう。"));

    for (int i = 0; i < 10; ++i) {
        if (!plan.fits[i])
            continue;
        page.size(i < 8 ? 14 : 15);
        page.text(13, plan.y[i] + 4, circledNumber(i + 1));
    }
    page.pen(3, DrawStyle::Solid);
    for (int i = 0; i < 10; ++i)
        if (plan.fits[i])
            page.box(kModelBoxLeft, plan.y[i], 110, plan.y[i] + kModelBoxHeight);
    for (int i = 0; i < 10; ++i)
        if (plan.fits[i])
            page.staff(120, 160, plan.y[i], kStaffGap);

    page.size(kAnswerPoints);
    // A sentence sheet's answers are written with its marks ("^Ken",
    // "{a/b}"): the practice print shows them as the answer page does.
    const bool sentences = job.options.sheet() == printing::Sheet::Sentences;
    for (int i = 0; i < 10; ++i) {
        if (!plan.fits[i])
            page.skipLine();
        else if (sentences)
            page.text(kAnswerX, plan.y[i] + 3, sentence_sheet::keyLine(job.options, job.input.next()));
        else
            page.nextLine(kAnswerX, plan.y[i] + 3);
    }
}

FitReport blankStavesFit(const printing::PrintOptions &options)
{
    return blankPlan(options).report;
}

FitReport modelAnswersFit(const printing::PrintOptions &options)
{
    return modelPlan(options).report;
}

QList<TextPlace> modelAnswerPlaces()
{
    QList<TextPlace> places;
    for (int k = 1; k <= 10; ++k)
        places.append({13 + k, kAnswerX, kAnswerPoints, kModelBoxLeft});
    return places;
}

}  // namespace layouts::practice_pages
