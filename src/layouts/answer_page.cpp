#include "layouts/answer_page.h"

namespace layouts::answer_page {

// Drawn straight on the surface: each text moves the position one line down
// by itself, and an empty line leaves a blank row between the answers.
void draw(printing::PrintJob &job)
{
    printing::PageSurface &surface = job.surface;
    const double factor = printing::paperFactor(job.options.paper());
    surface.setFontSize(float(18 * factor));
    surface.setCurrentX(float(21 * factor));
    surface.setCurrentY(float(30 * factor));
    surface.printLine(QStringLiteral("◆答え合わせをしましょう。"));
    surface.setCurrentY(float(46 * factor));
    for (int i = 0; i < 10; ++i) {
        surface.setCurrentX(float(21 * factor));
        surface.printLine(job.input.next());
        surface.printLine(QString());
    }
}

}  // namespace layouts::answer_page
