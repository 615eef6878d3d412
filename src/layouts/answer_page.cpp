#include "layouts/answer_page.h"

#include "layouts/canvas.h"

namespace layouts::answer_page {
namespace {
constexpr double kAnswerX = 21;
constexpr double kAnswerPoints = 18;
}  // namespace

// Drawn straight on the surface: each text moves the position one line down
// by itself, and an empty line leaves a blank row between the answers.
void draw(printing::PrintJob &job)
{
    printing::PageSurface &surface = job.surface;
    const double factor = printing::paperFactor(job.options.paper());
    surface.setFontSize(float(kAnswerPoints * factor));
    surface.setCurrentX(float(kAnswerX * factor));
    surface.setCurrentY(float(30 * factor));
    surface.printLine(QStringLiteral("◆答え合わせをしましょう。"));
    surface.setCurrentY(float(46 * factor));
    for (int i = 0; i < 10; ++i) {
        surface.setCurrentX(float(kAnswerX * factor));
        surface.printLine(job.input.next());
        surface.printLine(QString());
    }
}

QList<TextPlace> textPlaces()
{
    QList<TextPlace> places;
    for (int k = 1; k <= 10; ++k)
        places.append({13 + k, kAnswerX, kAnswerPoints, kPrintableRight});
    return places;
}

}  // namespace layouts::answer_page
