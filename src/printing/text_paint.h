#pragma once

#include "printing/page_surface.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace printing {

// The pen of hollow letters and the dots of dotted ones, on paper: thick
// enough for a copying machine's text mode to keep, thin and sparse enough
// to leave the letter to the pupil's pencil.
constexpr double kOutlinePenMm = 0.15;
constexpr double kDotDiameterMm = 0.3;
constexpr double kDotPitchMm = 0.8;

// Draws text with the left end of its baseline at origin, inked as paint
// says: filled as QPainter draws text, or its glyphs' outlines (the font's
// own path of the text) stroked or dotted. dotsPerMm is the painter's
// coordinates per millimetre, which set the pen and the dots' size.
void drawPaintedText(QPainter &painter, const QPointF &origin, const QFont &font, const QString &text,
    const QColor &color, TextPaint paint, double dotsPerMm);

} // namespace printing
