#include "layouts/model_type.h"

#include "printing/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>

namespace layouts {
namespace {

// How far the glyphs of text reach, each at the origin, in font units (y
// downwards): what matters is how far any of them reaches, not the run.
// Read from each glyph's control box, the outline's points, at about 64
// times the size (to 1/64 of a unit; FreeType takes sizes up to 65,535
// pixels), rather than from its outline as a path: Qt hints every outline
// it hands out at the font's own size, which ran the font's hinting
// program for each glyph and was most of a trace sheet's extra time. A
// font drawn with points at its curves' extremes, as fonts are, has the
// control box of its ink; anywhere else the box is larger, never smaller,
// so a model never grows past its band.
QRectF reachOfGlyphs(const QFont &font, const QString &text)
{
    const int times = std::max(1, 65000 / std::max(1, font.pixelSize()));
    QFont finer = font;
    finer.setPixelSize(font.pixelSize() * times);
    const QRawFont raw = QRawFont::fromFont(finer);
    QRectF reach;
    for (quint32 glyph : raw.glyphIndexesForString(text)) {
        const QRectF box = raw.boundingRect(glyph);
        if (box.isEmpty())
            continue;
        const QRectF bounds(box.topLeft() / times, box.size() / times);
        reach = reach.isNull() ? bounds : reach.united(bounds);
    }
    return reach;
}

// Every letter and digit a model word may hold, and its usual marks.
const QString kModelCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'-.,!?");

// What the model type needs of a family, in font units (a family read at
// 1000 pixels, unhinted): the same for every staff and every size it is set
// at.
struct FamilyMetrics
{
    double ascent = 0;
    double xHeight = 0;  // the ink of "x" above the baseline
    double above = 0;    // the highest ink of any model character
    double below = 0;    // the lowest
};

FamilyMetrics measureFamily(const QFont &font, int unitsPerEm)
{
    const QRawFont raw = QRawFont::fromFont(font);
    FamilyMetrics metrics;
    metrics.ascent = raw.ascent();
    metrics.xHeight = -reachOfGlyphs(font, QStringLiteral("x")).top();
    if (metrics.xHeight <= 0)
        metrics.xHeight = raw.xHeight() > 0 ? raw.xHeight() : unitsPerEm / 2.0;
    const QRectF ink = reachOfGlyphs(font, kModelCharacters);
    metrics.above = -ink.top();
    metrics.below = ink.bottom();
    return metrics;
}

// A trace sheet sets ten rows of one family, the overflow check the same
// ten again, and the font dialog's sample redraws at every change, so a
// family is measured once per process. The print preview and the window's workers
// may lay out pages beside the window's thread, hence the lock. The value
// is worked out outside the lock: two threads measuring the same family at
// once find the same figures.
template <typename Value, typename Measure>
Value measuredOnce(QHash<QString, Value> &measured, QMutex &lock, const QString &family, Measure measure)
{
    {
        const QMutexLocker locked(&lock);
        const auto found = measured.constFind(family);
        if (found != measured.constEnd())
            return *found;
    }
    const Value value = measure();
    const QMutexLocker locked(&lock);
    measured.insert(family, value);
    return value;
}

FamilyMetrics metricsOf(const QString &family, const QFont &font, int unitsPerEm)
{
    static QMutex lock;
    static QHash<QString, FamilyMetrics> measured;
    return measuredOnce(measured, lock, family, [&] { return measureFamily(font, unitsPerEm); });
}

// A family's ascent alone (the print font's, for prompts set on a staff's
// baseline), without reading any glyph.
double ascentUnitsOf(const QString &family, int unitsPerEm)
{
    static QMutex lock;
    static QHash<QString, double> measured;
    return measuredOnce(measured, lock, family, [&] {
        return QRawFont::fromFont(printing::unhintedFont(family, unitsPerEm)).ascent();
    });
}

}  // namespace

ModelType::ModelType(const QString &family, const printing::StaffGeometry &lines)
    : m_font(printing::unhintedFont(family, kUnitsPerEm)), m_lines(lines)
{
    const FamilyMetrics metrics = metricsOf(family, m_font, kUnitsPerEm);
    m_ascentUnits = metrics.ascent;
    m_unitsToMm = (lines.baseline() - lines.middleTop()) / metrics.xHeight;

    // The pens' half widths stay clear of the grey too.
    constexpr double kClearance = 0.15;
    const double above = metrics.above;
    const double below = metrics.below;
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
    return ascentUnitsOf(family, kPixels) / kPixels * points * 25.4 / 72;
}

}  // namespace layouts
