#pragma once

#include "printing/page_surface.h"

#include <QList>

#include <functional>

namespace printing {

// One drawing operation with the values it was drawn with.
struct RecordedOp
{
    enum Kind { ScaleMode, Text, Line, Box, NewPage, EndDoc, Abort };
    Kind kind = Text;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: position in x1, y1
    float size = 0;                        // text: font size in points
    QString fontName;                      // text: the name set on the surface
    SurfaceFont font;                      // text: every font setting in effect (styles, colour)
    QString text;
    int width = 0;                         // lines and boxes: pen
    int style = 0;
    QRgb color = qRgb(0, 0, 0);            // lines and boxes: pen colour
    float leastMm = 0;                     // lines and boxes: the pen's least width on paper
};

// A line or a box with the pen it is drawn with.
RecordedOp strokeOp(float x1, float y1, float x2, float y2, LineKind kind, int16_t width, DrawStyle style,
                    QRgb color = qRgb(0, 0, 0), float leastMm = 0);

// A surface that draws nothing and records every operation. A job is drawn
// whole onto one first; only a complete recording is replayed onto a device.
class RecordingSurface : public PageSurface
{
public:
    // Measured like the device, when one is given (the recording must not
    // outlive it); otherwise by the rules below.
    explicit RecordingSurface(const PageSurface *measuredLike = nullptr);

    QList<RecordedOp> ops;
    int copies = 1;
    int orientation = 1;
    // Without a device: line height in millimetres per point of font size.
    double lineHeightPerPoint = 25.4 / 72.0;
    // Without a device: which family a requested name resolves to; by
    // default the fonts of this machine decide, as they do on paper.
    std::function<QString(const QString &)> resolveFamily;
    // Throws PrintFailure at the n-th text or stroke (counted from 1); 0 never.
    int failAtDrawing = 0;

    void newPage() override;
    void endDocument() override;
    void abort() override;
    void setCopies(int16_t value) override { copies = value; }
    void setOrientation(int16_t value) override { orientation = value; }
    QString deviceName() const override { return QStringLiteral("recording"); }
    QString familyInEffect(const QString &requested) const override;
    float lineHeightOf(const SurfaceFont &font) const override;

    // Whether that device answers every font question this recording asked
    // (the family in effect, a line's height) as it was answered: then a
    // recording for that device would place every line alike, and this one
    // may be replayed onto it as it is.
    bool measuresLike(const PageSurface &device) const;

    // The operations on page n (from 1), without the page breaks.
    QList<RecordedOp> page(int n) const;
    int pageCount() const;

protected:
    void paintText(float x, float y, const QString &text) override;
    void paintLine(float x1, float y1, float x2, float y2, LineKind kind) override;
    void scaleModeSet(printing::ScaleMode mode) override;

private:
    void countDrawing();
    const PageSurface *m_measuredLike;
    // The questions asked while recording, with their answers.
    mutable QList<std::pair<QString, QString>> m_familiesAsked;
    mutable QList<std::pair<SurfaceFont, float>> m_heightsAsked;
    int m_drawings = 0;
};

// Draws a complete recording onto a device, operation by operation, with the
// values it was recorded with, and ends the device's document.
void replay(const RecordingSurface &recording, PageSurface &device);

// The same for the pages first to last (from 1) only; the device gets just
// those pages, the first of them as its first page. Pages past the end of
// the recording are not there to print.
void replay(const RecordingSurface &recording, PageSurface &device, int first, int last);

}  // namespace printing
