/*
 * Implements PageSurface's device-independent parts: lines of text move the current position by
 * the device's line height, lines and boxes go to the device's paintLine, and every device builds
 * its Qt font from the same settings.
 */
#include "printing/page_surface.h"

#include "printing/fonts.h"

namespace printing {

void PageSurface::setScaleMode(ScaleMode mode)
{
    scaleModeSet(mode);
}

void PageSurface::printLine(const QString &text)
{
    if (!text.isEmpty())
        paintText(m_x, m_y, text);
    // The line height comes from the device, so positions move exactly as that device would space
    // its lines.
    m_y += lineHeightOf(m_font);
    m_x = 0;
}

void PageSurface::drawLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    paintLine(x1, y1, x2, y2, kind);
}

QFont qFontOf(const SurfaceFont &settings)
{
    QFont font(settings.name);
    // A size of zero or less becomes 1 point, because setPointSizeF does not accept it.
    font.setPointSizeF(settings.size > 0 ? settings.size : 1);
    font.setBold(settings.bold);
    font.setItalic(settings.italic);
    font.setStrikeOut(settings.strikethru);
    font.setUnderline(settings.underline);
    return withoutLigatures(font);
}

}  // namespace printing
