// The extra pages: a blank page of staves, and the answers as models to copy.
#include "layouts/canvas.h"
#include "layouts/practice_pages.h"

using printing::DrawStyle;

namespace layouts::practice_pages {

void blankStaves(printing::PrintJob &job)
{
    Canvas page(job);
    for (int i = 0; i < 10; ++i)
        page.staff(15, 160, 18 + 22 * i, 4);
}

void modelAnswers(printing::PrintJob &job)
{
    Canvas page(job);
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
        page.size(i < 8 ? 14 : 15);
        page.text(13, 49 + 19 * i, circledNumber(i + 1));
    }
    page.pen(3, DrawStyle::Solid);
    for (int i = 0; i < 10; ++i)
        page.box(70, 45 + 19 * i, 110, 57 + 19 * i);
    for (int i = 0; i < 10; ++i)
        page.staff(120, 160, 45 + 19 * i, 4);

    page.size(18);
    for (int i = 0; i < 10; ++i)
        page.nextLine(22, 48 + 19 * i);
}

}  // namespace layouts::practice_pages
