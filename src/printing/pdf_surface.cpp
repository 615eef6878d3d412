#include "printing/pdf_surface.h"

#include "platform/atomic_write.h"
#include "platform/logging.h"
#include "platform/pdf_check.h"
#include "printing/fonts.h"
#include "printing/line_weight.h"
#include "printing/page_buffers.h"
#include "printing/text_paint.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

namespace printing {

QPageSize pageSizeFor(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return QPageSize(QPageSize::A4);
    case Paper::A5:
        return QPageSize(QPageSize::A5);
    case Paper::B5:
        return QPageSize(QPageSize::JisB5);
    case Paper::B6:
        return QPageSize(QPageSize::JisB6);
    // The B4 of Japanese schools is JIS B4 (257 x 364 mm), not ISO's B4.
    case Paper::B4:
        return QPageSize(QPageSize::JisB4);
    case Paper::A3:
        return QPageSize(QPageSize::A3);
    }
    return QPageSize(QPageSize::A4);
}

namespace {

// Qt's PDF writer says the time it was made in the document's information,
// the file's first object: a job made again gives other bytes. With
// SOURCE_DATE_EPOCH set, that date is the one it gives, in UTC. The date
// keeps its length (spaces follow it inside the dictionary), so that every
// offset of the cross-reference table holds.
void stampCreationDate(QByteArray &pdf)
{
    bool number = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed().toLongLong(&number);
    if (!number || seconds < 0)
        return;
    const QByteArray key = QByteArrayLiteral("/CreationDate (");
    const qsizetype at = pdf.indexOf(key);
    const qsizetype firstObjectEnd = pdf.indexOf("endobj");
    if (at < 0 || at > firstObjectEnd)
        return;
    const qsizetype start = at + key.size();
    const qsizetype end = pdf.indexOf(')', start);
    const QByteArray date = "D:"
        + QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    if (end < 0 || end > firstObjectEnd || date.size() > end - start)
        return;
    pdf.replace(start, end + 1 - start, date + ')' + QByteArray(end - start - date.size(), ' '));
}

}  // namespace

PdfSurface::PdfSurface() = default;

PdfSurface::PdfSurface(const QString &pdfFile, Paper paper)
{
    writePdfTo(pdfFile);
    m_pdf->bytes.open(QIODevice::WriteOnly);
    m_pdf->writer = std::make_unique<QPdfWriter>(&m_pdf->bytes);
    // As makePdfPrinter sets its printer up, so that every position is the same.
    m_pdf->writer->setResolution(600);
    m_pdf->writer->setPageLayout(
        QPageLayout(pageSizeFor(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    m_pdf->writer->setCreator(QStringLiteral("ミロベラ Miro-VELA"));
}

void PdfSurface::writePdfTo(const QString &target)
{
    m_pdf = std::make_unique<PdfInMemory>();
    m_pdf->target = target;
}

QString PdfSurface::pdfTarget() const
{
    return m_pdf ? m_pdf->target : QString();
}

QPaintDevice *PdfSurface::metricsDevice() const
{
    return m_pdf->writer.get();
}

int PdfSurface::resolution() const
{
    return m_pdf->writer->resolution();
}

PdfSurface::~PdfSurface()
{
    // A subclass has aborted its own job already; what is left is the PDF's.
    if (!m_finished)
        PdfSurface::abort();
}

void PdfSurface::begin()
{
    if (m_painter.isActive())
        return;
    if (m_pdf->target.isEmpty())
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "PDF のファイル名がありません"));
    beginPdf();
}

void PdfSurface::beginPdf()
{
    keepPageBuffersForReuse();
    if (!m_painter.begin(m_pdf->writer.get()))
        throw PrintFailure(
            QCoreApplication::translate("PrintFailure", "%1: PDF を書き始められませんでした").arg(m_pdf->target));
    m_dotsPerMm = m_pdf->writer->resolution() / 25.4;
}

QFont PdfSurface::qFontFor(const SurfaceFont &settings) const
{
    return QFont(qFontOf(settings), metricsDevice());
}

QString PdfSurface::familyInEffect(const QString &requested) const
{
    return QFontInfo(QFont(QFont(requested), metricsDevice())).family();
}

float PdfSurface::lineHeightOf(const SurfaceFont &font) const
{
    const QFontMetricsF metrics(qFontFor(font), metricsDevice());
    return float(metrics.height() / (resolution() / 25.4));
}

void PdfSurface::paintText(float x, float y, const QString &text)
{
    begin();
    drawText(x, y, font(), text);
    if (m_copies > 1) {
        RecordedOp op;
        op.kind = RecordedOp::Text;
        op.x1 = x;
        op.y1 = y;
        op.font = font();
        op.text = text;
        m_drawn.append(op);
    }
}

void PdfSurface::drawText(float x, float y, const SurfaceFont &settings, const QString &text)
{
    const QFont font = qFontFor(settings);
    const QFontMetricsF metrics(font, metricsDevice());
    drawPaintedText(m_painter, QPointF(px(x), px(y) + metrics.ascent()), font, text, QColor(settings.color),
                    settings.paint, m_dotsPerMm);
}

void PdfSurface::paintLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    begin();
    const RecordedOp op = strokeOp(x1, y1, x2, y2, kind, drawWidth(), drawStyle(), drawColor(), drawLeastMm());
    drawStroke(op);
    if (m_copies > 1)
        m_drawn.append(op);
}

void PdfSurface::drawStroke(const RecordedOp &stroke)
{
    QPen pen { QColor(stroke.color) };
    // A least width on paper is in the device's dots; on the screen, where
    // pens are screen pixels, a tenth of a millimetre a pixel keeps the bold
    // pens apart.
    const double least = m_forScreen ? std::round(stroke.leastMm * 10) : std::ceil(stroke.leastMm * m_dotsPerMm - 0.01);
    const double width = qMax<double>(stroke.width, least);
    pen.setWidthF(width);
    if (DrawStyle(stroke.style) == DrawStyle::Dashed) {
        // Dashes of 2 mm with gaps as long, whatever the pen's width.
        const double dash = m_forScreen ? 6 : 2 * m_dotsPerMm / qMax(1.0, width);
        pen.setDashPattern({ dash, dash });
        pen.setCapStyle(Qt::FlatCap);
    } else if (DrawStyle(stroke.style) == DrawStyle::ShortDashes) {
        const double dash = m_forScreen ? 2 : kShortDashMm * m_dotsPerMm / qMax(1.0, width);
        pen.setDashPattern({ dash, dash });
        pen.setCapStyle(Qt::FlatCap);
    } else if (DrawStyle(stroke.style) == DrawStyle::Dotted) {
        // A square cap would turn every dot into a dash.
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
    }
    if (m_forScreen) {
        // The preview shrinks the page to the window: a pen a few printer
        // dots wide would thin to nothing and its dots merge or vanish. On
        // the screen the pen is as many screen pixels wide, so the dots and
        // the thick baseline show at every zoom.
        pen.setCosmetic(true);
    }
    // Qt's PDF engine can hold a pen of its own from the text just drawn
    // while the painter believes this one is set, and strokes the first
    // frames of a page as hairlines: the pen is always handed on.
    m_painter.setPen(Qt::NoPen);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    const QPointF from(px(stroke.x1), px(stroke.y1));
    const QPointF to(px(stroke.x2), px(stroke.y2));
    if (stroke.kind == RecordedOp::Box)
        m_painter.drawRect(QRectF(from, to).normalized());
    else
        m_painter.drawLine(from, to);
}

bool PdfSurface::startPage()
{
    return m_pdf->writer->newPage();
}

void PdfSurface::newPage()
{
    begin();
    if (!startPage())
        throw PrintFailure(
            QCoreApplication::translate("PrintFailure", "プリンター %1 で新しいページを始められませんでした")
                .arg(deviceName()));
    ++m_pages;
    if (m_copies > 1) {
        RecordedOp op;
        op.kind = RecordedOp::NewPage;
        m_drawn.append(op);
    }
}

void PdfSurface::endDocument()
{
    begin();
    finishPdf();
}

void PdfSurface::finishPdf()
{
    // The copies after the first, each from a fresh page, in the job's order.
    for (int copy = 2; copy <= m_copies; ++copy) {
        if (!startPage())
            throw PrintFailure(QCoreApplication::translate("PrintFailure", "%1: PDF にページを加えられませんでした")
                                   .arg(m_pdf->target));
        for (const RecordedOp &op : std::as_const(m_drawn)) {
            if (op.kind == RecordedOp::Text)
                drawText(op.x1, op.y1, op.font, op.text);
            else if (op.kind == RecordedOp::NewPage)
                startPage();
            else
                drawStroke(op);
        }
    }
    m_finished = true;
    if (!m_painter.end())
        throw PrintFailure(
            QCoreApplication::translate("PrintFailure", "%1: PDF を書き終えられませんでした").arg(m_pdf->target));
    m_pdf->writer.reset();
    QString error;
    platform::AtomicWriteOptions options;
    options.check = platform::pdfContentCheck(m_pages * m_copies);
    stampCreationDate(m_pdf->bytes.buffer());
    const bool written = platform::writeFileAtomically(m_pdf->target, m_pdf->bytes.data(), &error, options);
    m_pdf->bytes.close();
    m_pdf->bytes.setData(QByteArray());
    if (!written)
        throw PrintFailure(error);
    qCInfo(platform::lcPrint) << "wrote the PDF" << m_pdf->target << m_pages << "page(s)," << m_copies << "copies";
}

void PdfSurface::abort()
{
    // A PDF in memory is simply dropped.
    m_finished = true;
    if (m_painter.isActive())
        m_painter.end();
    if (m_pdf) {
        m_pdf->writer.reset();
        m_pdf->bytes.close();
        m_pdf->bytes.setData(QByteArray());
    }
}

void PdfSurface::setCopies(int16_t copies)
{
    m_copies = qMax<int>(1, copies);
}

void PdfSurface::setOrientation(int16_t orientation)
{
    m_pdf->writer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PdfSurface::setDocumentTitle(const QString &title)
{
    if (m_pdf && m_pdf->writer)
        m_pdf->writer->setTitle(title);
}

QString PdfSurface::deviceName() const
{
    return m_pdf->target;
}

} // namespace printing
