#include "printing/image_surface.h"

#include "printing/fonts.h"
#include "printing/line_weight.h"
#include "printing/text_paint.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageWriter>

#include <cmath>
#include <utility>

namespace printing {

namespace {

// The resolution the recorded pens' pixels belong to, and that text is laid
// out at: the PDFs'. Laid out at the image's own resolution, every letter's
// advance would be rounded to its coarser pixels, and a long line would end
// pixels away from where it ends in the PDF.
constexpr double kPenDpi = 600;

void setResolution(QImage &image, double dpi)
{
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

bool isGrey(QRgb colour)
{
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

QRgb mixed(QRgb from, QRgb to, double share)
{
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// A page's 256 colours: for each colour drawn, its tints towards the white
// paper and its shades towards black (what smoothing makes of a line's
// edges and of its crossing a black one), and greys in the rest.
QList<QRgb> paletteFor(const QList<QRgb> &colours)
{
    constexpr int kTints = 32, kShades = 16;
    QList<QRgb> table;
    for (const QRgb colour : colours) {
        for (int i = 0; i < kTints; ++i)
            table.append(mixed(colour, qRgb(255, 255, 255), double(i) / kTints));
        for (int i = 1; i <= kShades; ++i)
            table.append(mixed(colour, qRgb(0, 0, 0), double(i) / (kShades + 1)));
    }
    const int greys = 256 - int(table.size());
    for (int i = 0; i < greys; ++i) {
        const int level = int(std::lround(255.0 * i / (greys - 1)));
        table.append(qRgb(level, level, level));
    }
    return table;
}

// A finished page as the bytes of its PNG file: greyscale as drawn, or
// brought down to a palette of the colours drawn (nearest colours, no
// dithering: a line's edge stays a clean tint). Runs beside the drawing, on
// nothing but its own copies. The PNG, or no bytes and the reason.
std::pair<QByteArray, QString> encodePage(const QImage &page, const QList<QRgb> &colours, double dpi)
{
    QImage image = page.format() == QImage::Format_Grayscale8
                       ? page
                       : page.convertToFormat(QImage::Format_Indexed8, paletteFor(colours));
    setResolution(image, dpi);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (image.isNull() || !writer.write(image))
        return {QByteArray(), image.isNull() ? QStringLiteral("out of memory") : writer.errorString()};
    return {png, QString()};
}

}  // namespace

ImageSurface::ImageSurface(QSizeF paperMm, int dpi) : m_paperMm(paperMm), m_dotsPerMm(dpi / 25.4) {}

ImageSurface::~ImageSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

QSize ImageSurface::pixelSize() const
{
    return QSize(int(std::lround(px(float(m_paperMm.width())))), int(std::lround(px(float(m_paperMm.height())))));
}

void ImageSurface::begin()
{
    if (m_painter.isActive())
        return;
    m_page = QImage(pixelSize(), QImage::Format_Grayscale8);
    if (m_page.isNull())
        throw PrintFailure(QStringLiteral("no memory for a page image of %1 x %2 pixels")
                               .arg(pixelSize().width())
                               .arg(pixelSize().height()));
    // Fonts are sized for the PDFs' resolution while drawing; the file says
    // the image's own.
    setResolution(m_page, kPenDpi);
    m_page.fill(Qt::white);
    m_colours.clear();
    if (!m_painter.begin(&m_page))
        throw PrintFailure(QStringLiteral("a page image could not be started"));
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

void ImageSurface::useColour(QRgb colour)
{
    if (isGrey(colour))
        return;
    if (!m_colours.contains(colour) && m_colours.size() < kMaxPaletteColours)
        m_colours.append(colour);
    if (m_page.format() != QImage::Format_Grayscale8)
        return;
    // The page so far goes on in full colour; it is brought down to a
    // palette when it is done. Qt maps to a palette from this format: in
    // any other, a 600 dpi page would be copied once more for it.
    m_painter.end();
    m_page = m_page.convertToFormat(QImage::Format_ARGB32);
    if (m_page.isNull())
        throw PrintFailure(QStringLiteral("no memory for a page image of %1 x %2 pixels in colour")
                               .arg(pixelSize().width())
                               .arg(pixelSize().height()));
    setResolution(m_page, kPenDpi);
    if (!m_painter.begin(&m_page))
        throw PrintFailure(QStringLiteral("a page image could not be started"));
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

void ImageSurface::finishPage()
{
    begin();  // a page with nothing on it is a white page
    m_painter.end();
    // The page before has been encoded while this one was drawn; this one is
    // encoded while the next is drawn. At most two pages are held at once.
    collectEncodedPage();
    m_encoding = std::async(std::launch::async, encodePage, std::exchange(m_page, QImage()), m_colours,
                            m_dotsPerMm * 25.4);
}

void ImageSurface::collectEncodedPage()
{
    if (!m_encoding.valid())
        return;
    const auto [png, problem] = m_encoding.get();
    if (png.isEmpty())
        throw PrintFailure(QStringLiteral("a page image could not be made: %1").arg(problem));
    m_pngs.append(png);
}

void ImageSurface::newPage()
{
    finishPage();
}

void ImageSurface::endDocument()
{
    finishPage();
    collectEncodedPage();
}

void ImageSurface::abort()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_encoding.valid())
        m_encoding.wait();
    m_encoding = {};
    m_page = QImage();
    m_colours.clear();
    m_pngs.clear();
}

QFont ImageSurface::qFontFor(const SurfaceFont &settings) const
{
    QFont font = qFontOf(settings);
    // The outlines as designed, as in the PDF: hinting would move every
    // letter to this resolution's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString ImageSurface::familyInEffect(const QString &requested) const
{
    return QFontInfo(QFont(requested)).family();
}

float ImageSurface::lineHeightOf(const SurfaceFont &font) const
{
    QImage probe(1, 1, QImage::Format_Grayscale8);
    setResolution(probe, kPenDpi);
    return float(QFontMetricsF(qFontFor(font), &probe).height() / (kPenDpi / 25.4));
}

void ImageSurface::paintText(float x, float y, const QString &text)
{
    begin();
    useColour(font().color);
    const QFont qfont(qFontFor(font()), &m_page);
    const QFontMetricsF metrics(qfont, &m_page);
    const double layoutDotsPerMm = kPenDpi / 25.4;
    m_painter.save();
    m_painter.scale(m_dotsPerMm / layoutDotsPerMm, m_dotsPerMm / layoutDotsPerMm);
    drawPaintedText(m_painter, QPointF(x * layoutDotsPerMm, y * layoutDotsPerMm + metrics.ascent()), qfont, text,
                    QColor(font().color), font().paint, layoutDotsPerMm);
    m_painter.restore();
}

namespace {

// A line along a row or a column of pixels covers whole pixels: smoothed
// over part of a third pixel, a two-pixel line would be dark in only one.
double onPixels(double centre, double width)
{
    return std::round(centre - width / 2) + width / 2;
}

}  // namespace

void ImageSurface::paintLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    begin();
    useColour(drawColor());
    const double onPaper = drawWidth() * m_dotsPerMm * 25.4 / kPenDpi;  // the pen's width here
    // Scaled down, a baseline of three printer dots and a dotted guide of one
    // would both come out at the least width, the baseline no heavier.
    const int least = drawWidth() > 1 ? kMinImageLinePixels + 1 : kMinImageLinePixels;
    const double width = qMax<double>(qMax<double>(least, std::round(onPaper)),
                                      std::ceil(drawLeastMm() * m_dotsPerMm - 0.01));
    QPen pen{QColor(drawColor())};
    pen.setWidthF(width);
    const bool dotted = drawStyle() == DrawStyle::Dotted;
    if (dotted) {
        // Dots as long as the pen is wide on paper, twice that apart, as in
        // the PDF, in whole pixels and at least one: smoothed over part of
        // two columns, a dot of a pixel would be two grey ones, and a dotted
        // guide a faint grey line.
        const double dot = qMax(1.0, std::round(onPaper)) / width;
        pen.setDashPattern({dot, 2 * dot});
        pen.setCapStyle(Qt::FlatCap);
    } else if (drawStyle() == DrawStyle::ShortDashes) {
        const double dash = kShortDashMm * m_dotsPerMm / width;
        pen.setDashPattern({dash, dash});
        pen.setCapStyle(Qt::FlatCap);
    } else if (drawStyle() == DrawStyle::Dashed) {
        const double dash = 2 * m_dotsPerMm / width;
        pen.setDashPattern({dash, dash});
        pen.setCapStyle(Qt::FlatCap);
    }
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    QPointF from(px(x1), px(y1));
    QPointF to(px(x2), px(y2));
    if (kind == LineKind::Box || from.y() == to.y()) {
        from.setY(onPixels(from.y(), width));
        to.setY(onPixels(to.y(), width));
        if (dotted)  // the dots start on a pixel's edge
            from.setX(std::round(from.x()));
    }
    if (kind == LineKind::Box || from.x() == to.x()) {
        from.setX(onPixels(from.x(), width));
        to.setX(onPixels(to.x(), width));
        if (dotted)
            from.setY(std::round(from.y()));
    }
    if (kind == LineKind::Box)
        m_painter.drawRect(QRectF(from, to).normalized());
    else
        m_painter.drawLine(from, to);
}

}  // namespace printing
