#include "printing/text_paint.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace printing {
namespace {

// Round dots every pitch along each closed outline, the first on its start;
// an outline shorter than the pitch still gets its one dot, so that no
// stroke of a small letter goes missing.
void drawDots(QPainter &painter, const QPainterPath &path, double pitch, double radius)
{
    for (const QPolygonF &outline : path.toSubpathPolygons()) {
        if (outline.size() < 2)
            continue;
        double untilNext = 0;
        for (int i = 1; i < outline.size(); ++i) {
            const QLineF edge(outline.at(i - 1), outline.at(i));
            const double length = edge.length();
            double along = untilNext;
            while (along <= length) {
                painter.drawEllipse(edge.pointAt(length > 0 ? along / length : 0), radius, radius);
                along += pitch;
            }
            untilNext = along - length;
        }
    }
}

} // namespace

void drawPaintedText(QPainter &painter, const QPointF &origin, const QFont &font, const QString &text,
    const QColor &color, TextPaint paint, double dotsPerMm)
{
    if (paint == TextPaint::Filled) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(origin, text);
        return;
    }
    QPainterPath path;
    path.addText(origin, font, text);
    painter.save();
    if (paint == TextPaint::Outline) {
        QPen pen(color, kOutlinePenMm * dotsPerMm);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, pen);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        drawDots(painter, path, kDotPitchMm * dotsPerMm, kDotDiameterMm * dotsPerMm / 2);
    }
    painter.restore();
}

} // namespace printing
