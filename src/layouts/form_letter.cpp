/*
 * Prints a form's letter in its corner, and the answer page's line of the letter followed by 版,
 * each on a new canvas so the paper factor scales it.
 */
#include "layouts/form_letter.h"

#include "layouts/canvas.h"

namespace layouts::form_letter {

void draw(printing::PrintJob &job, QChar letter)
{
    Canvas page(job);
    page.size(kSize);
    page.text(kX, kY, QString(letter));
}

QString answerHeadingText(QChar letter)
{
    return QString(letter) + QStringLiteral(" 版");
}

void answerHeading(printing::PrintJob &job, QChar letter)
{
    Canvas page(job);
    page.size(kAnswerHeadingSize);
    page.text(kAnswerHeadingX, kAnswerHeadingY, answerHeadingText(letter));
}

}  // namespace layouts::form_letter
