/*
 * Turns the options' model style into the surface's ink: a grey of the given luminance, or black
 * with hollow or dotted letters, changing only the text colour and the font's paint.
 */
#include "layouts/model_ink.h"

#include <cmath>

namespace layouts {

QRgb modelGreyColor(int percent)
{
    // The percent is clamped to 0–100 and scaled to 0–255, then rounded: 40 gives 102, and 150
    // gives 255.
    const int level = int(std::lround(qBound(0, percent, 100) * 255 / 100.0));
    return qRgb(level, level, level);
}

void inkModels(printing::PageSurface &surface, const printing::PrintOptions &options)
{
    switch (options.modelStyle()) {
    case printing::ModelStyle::Grey:
        surface.setForeColor(modelGreyColor(options.modelGrey()));
        return;
    case printing::ModelStyle::Outline:
        surface.setForeColor(qRgb(0, 0, 0));
        // Starts from the surface's current font, so its family and size stay and only the paint
        // changes.
        surface.setFont([&] {
            printing::SurfaceFont font = surface.font();
            font.paint = printing::TextPaint::Outline;
            return font;
        }());
        return;
    case printing::ModelStyle::Dots:
        surface.setForeColor(qRgb(0, 0, 0));
        surface.setFont([&] {
            printing::SurfaceFont font = surface.font();
            font.paint = printing::TextPaint::Dots;
            return font;
        }());
        return;
    }
}

} // namespace layouts
