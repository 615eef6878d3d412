#include "layouts/staff_fit.h"

#include "layouts/four_line_sheet.h"
#include "layouts/practice_pages.h"

#include <QCoreApplication>

namespace layouts {

QStringList FitReport::messages() const
{
    QStringList lines;
    const QString separator = QStringLiteral("、");
    if (!moved.isEmpty())
        lines.append(QCoreApplication::translate("StaffFit", "%1: 罫線が高いため %2 を下へずらしました。")
                         .arg(page, moved.join(separator)));
    if (!dropped.isEmpty())
        lines.append(QCoreApplication::translate("StaffFit", "%1: 罫線が高いため %2 は用紙に入らず、印刷しません。")
                         .arg(page, dropped.join(separator)));
    return lines;
}

QStringList staffFitMessages(const printing::PrintOptions &options)
{
    using printing::AnswerPlacement;
    QList<FitReport> reports;
    if (options.sheet() == printing::Sheet::Staves)
        reports.append(four_line_sheet::fit(options, options.answers() == AnswerPlacement::Bottom));
    if (options.practiceSheet())
        reports.append(practice_pages::blankStavesFit(options));
    if (options.answers() == AnswerPlacement::PracticePrint)
        reports.append(practice_pages::modelAnswersFit(options));
    QStringList lines;
    for (const FitReport &report : reports)
        lines += report.messages();
    return lines;
}

}  // namespace layouts
