#pragma once

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QFont>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace printing {

// Any failure of a print job: a cancelled dialog, a missing working copy, a
// read past its end, a printer error. The message says which, for logs and
// the command-line tool; the user sees the one fixed print message.
class PrintFailure : public std::runtime_error
{
public:
    explicit PrintFailure(const QString &reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// Short dashes stand in for dots where the dots must survive a copying
// machine: dots of a printer dot or two break up or vanish.
enum class DrawStyle : int16_t { Solid = 0, Dashed = 1, Dotted = 2, ShortDashes = 3 };
// How text is inked: filled (as always), or as its letters' outlines drawn
// with a thin black pen or as round dots along them, which a copying
// machine keeps where it drops a light grey.
enum class TextPaint : int16_t { Filled = 0, Outline = 1, Dots = 2 };
enum class LineKind { Line, Box };
enum class ScaleMode : int16_t { Millimetres = 6 };

// The font settings a surface keeps from job to job.
struct SurfaceFont
{
    QString name;
    float size = 8;
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    bool underline = false;
    QRgb color = qRgb(0, 0, 0);
    TextPaint paint = TextPaint::Filled;
};

// Where a device can print: the printable part of the paper and the origin
// of the surface's positions, both in millimetres from the paper's top-left
// corner as it lies (turned for landscape). An empty area is the whole paper.
struct PrintableArea
{
    QRectF area;
    QPointF origin;
};

// What the font dialog chose (it opens on the last choice): the same
// settings a surface keeps. The name is empty until the user has chosen.
using FontChoice = SurfaceFont;

// The Qt font of the settings, as every device draws it: letters never
// joined into ligatures (see withoutLigatures).
QFont qFontOf(const SurfaceFont &settings);

// Where printed pages are drawn. Positions are millimetres from the top-left
// of the page area, font sizes points, pen widths device pixels (never
// scaled). Text stands with the top-left of its character cell at the
// current position. Operations that fail throw PrintFailure.
class PageSurface
{
public:
    virtual ~PageSurface() = default;

    void setScaleMode(ScaleMode mode);
    void setCurrentX(float x) { m_x = x; }
    void setCurrentY(float y) { m_y = y; }
    float currentX() const { return m_x; }
    float currentY() const { return m_y; }

    // The family in effect for the requested name, as the device reports it.
    QString fontName() const { return familyInEffect(m_font.name); }
    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(float points) { m_font.size = points; }
    float fontSize() const { return m_font.size; }
    void setFontBold(bool on) { m_font.bold = on; }
    void setFontItalic(bool on) { m_font.italic = on; }
    void setFontStrikethru(bool on) { m_font.strikethru = on; }
    void setFontUnderline(bool on) { m_font.underline = on; }
    void setForeColor(QRgb color) { m_font.color = color; }
    const SurfaceFont &font() const { return m_font; }
    void setFont(const SurfaceFont &font) { m_font = font; }

    // Draws one line of text, then moves to x = 0 one line height down; an
    // empty text only moves.
    void printLine(const QString &text);

    void setDrawWidth(int16_t pixels) { m_drawWidth = pixels; }
    void setDrawStyle(DrawStyle style) { m_drawStyle = style; }
    void setDrawColor(QRgb color) { m_drawColor = color; }
    // The least width of the pen on paper, in millimetres, whatever the
    // device's resolution; 0 leaves the pen its pixels.
    void setDrawLeastMm(float mm) { m_drawLeastMm = mm; }
    float drawLeastMm() const { return m_drawLeastMm; }
    int16_t drawWidth() const { return m_drawWidth; }
    QRgb drawColor() const { return m_drawColor; }
    DrawStyle drawStyle() const { return m_drawStyle; }

    // A straight line, or the outline of a box with these opposite corners,
    // with the current pen and its colour (black unless set).
    void drawLine(float x1, float y1, float x2, float y2, LineKind kind = LineKind::Line);

    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Discards the job: nothing of it is printed or written.
    virtual void abort() = 0;

    virtual void setCopies(int16_t copies) = 0;
    virtual void setOrientation(int16_t orientation) = 0;  // 1 portrait, 2 landscape
    virtual QString deviceName() const = 0;
    // The name the job goes by: a PDF's title, a print queue's job name.
    virtual void setDocumentTitle(const QString &) {}
    // By default the whole paper, with the origin at its corner.
    virtual PrintableArea printableArea() const { return {}; }

    // What the device makes of a font: the family it really uses for a
    // requested name, and the height of a line in millimetres. A recording
    // measured like a device places every line exactly where the device would.
    virtual QString familyInEffect(const QString &requested) const = 0;
    virtual float lineHeightOf(const SurfaceFont &font) const = 0;

protected:
    virtual void paintText(float x, float y, const QString &text) = 0;
    virtual void paintLine(float x1, float y1, float x2, float y2, LineKind kind) = 0;
    virtual void scaleModeSet(ScaleMode) {}

private:
    float m_x = 0;
    float m_y = 0;
    SurfaceFont m_font;
    int16_t m_drawWidth = 1;
    DrawStyle m_drawStyle = DrawStyle::Solid;
    QRgb m_drawColor = qRgb(0, 0, 0);
    float m_drawLeastMm = 0;
};

}  // namespace printing
