/*
 * Picks a font that skips fallback lookup when its own face covers the text.
 */
#include "window_parts/fixed_text_font.h"

#include <QFontMetrics>
#include <QList>

namespace window_parts {

QFont fontForFixedText(const QFont &font, const QString &text)
{
    QFont alone = font;
    alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    const QFontMetrics metrics(alone);
    // A single letter missing from the lone face returns the font unchanged, keeping fallback
    // faces.
    for (const uint letter : text.toUcs4()) {
        if (!metrics.inFontUcs4(letter))
            return font;
    }
    return alone;
}

}  // namespace window_parts
