/*
 * Works out, for one print job, the fit reports of every page with staves that the job prints, and
 * turns them into lines for the teacher. answersAsPrinted decides first whether an answer key
 * asked for at the bottom has to move to an answer page. staffFitMessages then asks each page kind
 * the options select for its FitReport, adds a note to sheet 1's report when the answers moved,
 * and joins every report's messages in page order.
 */
#include "layouts/staff_fit.h"

#include "layouts/four_line_sheet.h"
#include "layouts/practice_pages.h"
#include "layouts/trace_sheet.h"
#include "platform/sentence_list.h"

#include <QCoreApplication>

namespace layouts {

QStringList FitReport::messages() const
{
    // Moved items come first, then dropped ones, then the notes unchanged; a report with nothing
    // in it gives an empty list.
    QStringList lines;
    // The count picks the English verb ("③ does not fit", "③ and ④ do not fit").
    if (!moved.isEmpty())
        lines.append(QCoreApplication::translate("StaffFit", "%1: 罫線が高いため %2 を下へずらしました。", nullptr,
                                                 int(moved.size()))
                         .arg(page, platform::listInSentence(moved)));
    if (!dropped.isEmpty())
        lines.append(QCoreApplication::translate("StaffFit", "%1: 罫線が高いため %2 は用紙に入らず、印刷しません。", nullptr,
                                                 int(dropped.size()))
                         .arg(page, platform::listInSentence(dropped)));
    return lines + notes;
}

printing::AnswerPlacement answersAsPrinted(const printing::PrintOptions &options)
{
    using printing::AnswerPlacement;
    // Only the staff sheet with its answers at the bottom is ever moved: when four_line_sheet
    // finds the whole key will not fit below the staves, it goes to an answer page, and any other
    // placement is returned as asked.
    if (options.sheet() == printing::Sheet::Staves && options.answers() == AnswerPlacement::Bottom
        && !four_line_sheet::answersFitBelow(options))
        return AnswerPlacement::AnswerPage;
    return options.answers();
}

QStringList staffFitMessages(const printing::PrintOptions &options)
{
    using printing::AnswerPlacement;
    QList<FitReport> reports;
    const AnswerPlacement answers = answersAsPrinted(options);
    if (options.sheet() == printing::Sheet::Staves) {
        // Sheet 1 is measured with the answers where they will really print, so its report matches
        // the page that is drawn.
        FitReport sheet = four_line_sheet::fit(options, answers == AnswerPlacement::Bottom);
        // The only way the placement can differ from the asked one is the bottom-to-answer-page
        // switch above, so the note names just that.
        if (answers != options.answers())
            sheet.notes.append(QCoreApplication::translate("StaffFit",
                                                           "%1: 罫線が高いため答えが用紙の下に入りきらないので、"
                                                           "答えは全部、別紙（答えのページ）に印刷します。")
                                   .arg(sheet.page));
        reports.append(sheet);
    }
    if (options.sheet() == printing::Sheet::Trace)
        reports.append(trace_sheet::fit(options));
    if (options.practiceSheet())
        reports.append(practice_pages::blankStavesFit(options));
    if (answers == AnswerPlacement::PracticePrint)
        reports.append(practice_pages::modelAnswersFit(options));
    QStringList lines;
    for (const FitReport &report : reports)
        lines += report.messages();
    return lines;
}

}  // namespace layouts
