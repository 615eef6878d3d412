#pragma once

#include "printing/staff_style.h"

#include <QFont>
#include <QString>

namespace layouts {

// The type of the models pupils trace on a staff, sized from the font's own
// outlines: the ink of "x" spans the middle band exactly, so every x-height
// letter stands on the baseline and reaches the second line. Should the
// font's ascenders or descenders be too long for the outer bands, the type
// is made just small enough to keep all ink between the top and bottom
// lines; the baseline stays where it is.
class ModelType
{
public:
    ModelType(const QString &family, const printing::StaffGeometry &lines);

    double pointSize() const { return m_unitsToMm * kUnitsPerEm * 72 / 25.4; }
    // Where the surface must place a line of text (the top of its cell) for
    // its baseline to lie on the staff's baseline.
    double textTop() const { return m_lines.baseline() - m_ascentUnits * m_unitsToMm; }
    // The advance of a word set in this type.
    double width(const QString &word) const;
    // Where a word's ink starts and ends, from where it is set: words spaced
    // by their ink look evenly spaced, whatever their letters' side bearings.
    struct Ink
    {
        double left = 0, right = 0;
    };
    Ink ink(const QString &word) const;
    // Whether the x-height fills the middle band (false only when the
    // font's long letters made it smaller).
    bool fillsMiddleBand() const { return m_fillsMiddleBand; }

private:
    static constexpr int kUnitsPerEm = 1000;
    QFont m_font;  // at kUnitsPerEm pixels, so that outlines are read in font units
    printing::StaffGeometry m_lines;
    double m_unitsToMm = 0;
    double m_ascentUnits = 0;
    bool m_fillsMiddleBand = true;
};

// The height of a family's ascent at a point size, in millimetres: how far
// below the top of its cell a line of text has its baseline.
double ascentMm(const QString &family, double points);

}  // namespace layouts
