#pragma once

#include "printing/print_job.h"

#include <QChar>

// The letter of a form (版), for jobs that print several orders of one list.
// It stands in the same corner of every page kind, above the header's left
// end, where no page draws anything: even the sheets' headings start below
// the header frame's top edge, and the extra pages start lower still.
namespace layouts::form_letter {

// Design millimetres and points (B5), scaled by the paper factor like
// everything else on the page.
constexpr double kX = 15;
constexpr double kY = 10;
constexpr double kSize = 10;

// The form's letter in its corner; drawn last on a page, so that nothing
// the page draws depends on it.
void draw(printing::PrintJob &job, QChar letter);

// The separate answer page's line naming its form ("A 版"), to the right of
// the page's heading and at its height and size.
constexpr double kAnswerHeadingX = 120;
constexpr double kAnswerHeadingY = 30;
constexpr double kAnswerHeadingSize = 18;
QString answerHeadingText(QChar letter);
void answerHeading(printing::PrintJob &job, QChar letter);

}  // namespace layouts::form_letter
