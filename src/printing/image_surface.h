#pragma once

#include "printing/page_surface.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRgb>
#include <QSizeF>

#include <future>

namespace printing {

// The resolutions page images may have, and the one they get unless asked.
constexpr int kMinImageDpi = 72;
constexpr int kMaxImageDpi = 600;
constexpr int kDefaultImageDpi = 200;
// No line of a page image is thinner: a tablet that scales the image down
// keeps a line of two pixels, where a thinner one fades away.
constexpr int kMinImageLinePixels = 2;

// Draws pages as images, white paper of a size in millimetres at a
// resolution, each page kept as the bytes of a PNG file once it is done (a
// finished page is not kept as an image). A page drawn only in black, white
// and greys is a greyscale image; a page with a colour on it (a red or blue
// baseline) keeps it, 8 bits a pixel all the same: a palette of greys and of
// the tints and shades of the colours drawn. A page is encoded on a thread
// of its own while the next is drawn. The file says the resolution
// asked. Pens are device pixels of the 600 dpi the PDFs are drawn at,
// scaled to the image, never thinner than kMinImageLinePixels, and a pen
// heavier than the thinnest never as thin as it; dashes and dots keep their
// length on the paper.
class ImageSurface : public PageSurface
{
public:
    // The colours of a palette page besides greys, at most; a further colour
    // is drawn as the nearest of the palette's.
    static constexpr int kMaxPaletteColours = 4;

    ImageSurface(QSizeF paperMm, int dpi);
    ~ImageSurface() override;

    // Every page of the document, as PNG bytes, first page first, once the
    // document has ended.
    const QList<QByteArray> &pngPages() const { return m_pngs; }
    QSize pixelSize() const;

    void newPage() override;
    void endDocument() override;
    void abort() override;
    void setCopies(int16_t) override {}
    void setOrientation(int16_t) override {}
    QString deviceName() const override { return QStringLiteral("image"); }
    QString familyInEffect(const QString &requested) const override;
    float lineHeightOf(const SurfaceFont &font) const override;

protected:
    void paintText(float x, float y, const QString &text) override;
    void paintLine(float x1, float y1, float x2, float y2, LineKind kind) override;

private:
    void begin();
    void useColour(QRgb colour);
    void finishPage();
    void collectEncodedPage();
    QFont qFontFor(const SurfaceFont &font) const;
    double px(float mm) const { return mm * m_dotsPerMm; }

    QSizeF m_paperMm;
    double m_dotsPerMm;
    QImage m_page;  // greyscale until a colour is drawn on it
    QList<QRgb> m_colours;  // the colours drawn on this page
    QPainter m_painter;
    QList<QByteArray> m_pngs;
    // The page before, being encoded; its PNG, or why it could not be made.
    std::future<std::pair<QByteArray, QString>> m_encoding;
};

}  // namespace printing
