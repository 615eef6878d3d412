#include "layouts/model_type.h"

#include "printing/fonts.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>

namespace layouts {
namespace {

// The ink of the glyphs of text, each at the origin, in font units (y
// downwards): what matters is how far any of them reaches, not the run.
QRectF inkOfGlyphs(const QRawFont &raw, const QString &text)
{
    QRectF ink;
    for (quint32 glyph : raw.glyphIndexesForString(text)) {
        const QRectF bounds = raw.pathForGlyph(glyph).boundingRect();
        if (!bounds.isEmpty())
            ink = ink.isNull() ? bounds : ink.united(bounds);
    }
    return ink;
}

// Every letter and digit a model word may hold, and its usual marks.
const QString kModelCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'-.,!?");

}  // namespace

ModelType::ModelType(const QString &family, const printing::StaffGeometry &lines)
    : m_font(printing::unhintedFont(family, kUnitsPerEm)), m_lines(lines)
{
    const QRawFont raw = QRawFont::fromFont(m_font);
    m_ascentUnits = raw.ascent();
    double xHeight = -inkOfGlyphs(raw, QStringLiteral("x")).top();
    if (xHeight <= 0)
        xHeight = raw.xHeight() > 0 ? raw.xHeight() : kUnitsPerEm / 2.0;
    m_unitsToMm = (lines.baseline() - lines.middleTop()) / xHeight;

    // The pens' half widths stay clear of the grey too.
    constexpr double kClearance = 0.15;
    const QRectF ink = inkOfGlyphs(raw, kModelCharacters);
    const double above = -ink.top();
    const double below = ink.bottom();
    if (above > 0 && above * m_unitsToMm > lines.baseline() - lines.top() - kClearance) {
        m_unitsToMm = (lines.baseline() - lines.top() - kClearance) / above;
        m_fillsMiddleBand = false;
    }
    if (below > 0 && below * m_unitsToMm > lines.bottom() - lines.baseline() - kClearance) {
        m_unitsToMm = (lines.bottom() - lines.baseline() - kClearance) / below;
        m_fillsMiddleBand = false;
    }
}

double ModelType::width(const QString &word) const
{
    return QFontMetricsF(m_font).horizontalAdvance(word) * m_unitsToMm;
}

ModelType::Ink ModelType::ink(const QString &word) const
{
    QPainterPath path;
    path.addText(0, 0, m_font, word);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return {0, width(word)};
    return {bounds.left() * m_unitsToMm, bounds.right() * m_unitsToMm};
}

double ascentMm(const QString &family, double points)
{
    constexpr int kPixels = 1000;
    return QRawFont::fromFont(printing::unhintedFont(family, kPixels)).ascent() / kPixels * points * 25.4 / 72;
}

}  // namespace layouts
