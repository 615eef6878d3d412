#include "printing/painter_surface.h"

#include "platform/atomic_write.h"
#include "platform/logging.h"
#include "platform/pdf_check.h"
#include "printing/fonts.h"
#include "printing/queue_state.h"
#include "printing/line_weight.h"
#include "printing/text_paint.h"

#include <QCoreApplication>
#include <cmath>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinterInfo>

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

std::unique_ptr<QPrinter> makePdfPrinter(const QString &fileName, Paper paper)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(600);
    printer->setOutputFileName(fileName);
    printer->setPageSize(pageSizeFor(paper));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer->setCreator(QStringLiteral("ミロベラ Miro-VELA"));
    return printer;
}

std::unique_ptr<QPrinter> makeDevicePrinter(const QString &printerName, Paper paper)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(pageSizeFor(paper));
    return printer;
}

// The PDF as Qt's PDF engine makes it for the printer, but into memory: the
// engine does not report a failed write, so the file is written afterwards
// by a write that checks.
struct PainterSurface::PdfInMemory
{
    QString target;
    QBuffer bytes;
    std::unique_ptr<QPdfWriter> writer;
};

namespace {

// A printer that really prints or writes; the print preview lends its
// printer with an engine that only collects pictures.
bool drawsForReal(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() != QPaintEngine::Picture;
}

}  // namespace

PainterSurface::PainterSurface(QPrinter &printer) : m_printer(&printer), m_forScreen(!drawsForReal(printer))
{
    // A print from the preview into a PDF file is written as any other.
    if (printer.outputFormat() == QPrinter::PdfFormat && drawsForReal(printer)) {
        m_pdf = std::make_unique<PdfInMemory>();
        m_pdf->target = printer.outputFileName();
        m_copies = qMax(1, printer.copyCount());
    }
}

PainterSurface::PainterSurface(std::unique_ptr<QPrinter> printer)
    : m_ownedPrinter(std::move(printer)), m_printer(m_ownedPrinter.get())
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_pdf = std::make_unique<PdfInMemory>();
        m_pdf->target = m_printer->outputFileName();
    }
}

PainterSurface::PainterSurface(const QString &pdfFile, Paper paper) : m_pdf(std::make_unique<PdfInMemory>())
{
    m_pdf->target = pdfFile;
    m_pdf->bytes.open(QIODevice::WriteOnly);
    m_pdf->writer = std::make_unique<QPdfWriter>(&m_pdf->bytes);
    // As makePdfPrinter sets its printer up, so that every position is the same.
    m_pdf->writer->setResolution(600);
    m_pdf->writer->setPageLayout(
        QPageLayout(pageSizeFor(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    m_pdf->writer->setCreator(QStringLiteral("ミロベラ Miro-VELA"));
}

QPaintDevice *PainterSurface::metricsDevice() const
{
    if (m_printer)
        return m_printer;
    return m_pdf->writer.get();
}

int PainterSurface::resolution() const
{
    return m_printer ? m_printer->resolution() : m_pdf->writer->resolution();
}

PainterSurface::~PainterSurface()
{
    if (!m_finished)
        abort();
}

void PainterSurface::begin()
{
    if (m_painter.isActive())
        return;
    if (m_pdf) {
        if (m_pdf->target.isEmpty())
            throw PrintFailure(QCoreApplication::translate("PrintFailure", "PDF のファイル名がありません"));
        if (!m_printer)
            return beginPdf();
        // The printer's page layout (paper, orientation, margins or the
        // full page) and resolution, so that every position is the same.
        m_pdf->bytes.open(QIODevice::WriteOnly);
        m_pdf->writer = std::make_unique<QPdfWriter>(&m_pdf->bytes);
        m_pdf->writer->setResolution(m_printer->resolution());
        m_pdf->writer->setPageLayout(m_printer->pageLayout());
        m_pdf->writer->setCreator(m_printer->creator());
        m_pdf->writer->setTitle(m_printer->docName());
        m_pdf->writer->setPdfVersion(m_printer->pdfVersion());
        return beginPdf();
    }
    if (drawsForReal(*m_printer)) {
        // Qt hands a job to a queue that cannot print it and calls it done.
        const QString refusal = queueRefusal(m_printer->printerName());
        if (!refusal.isEmpty())
            throw PrintFailure(refusal);
    }
    if (!m_painter.begin(m_printer))
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンター %1 で印刷を始められませんでした").arg(deviceName()));
    m_dotsPerMm = m_printer->resolution() / 25.4;
}

void PainterSurface::beginPdf()
{
    if (!m_painter.begin(m_pdf->writer.get()))
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "%1: PDF を書き始められませんでした").arg(m_pdf->target));
    m_dotsPerMm = m_pdf->writer->resolution() / 25.4;
}

QFont PainterSurface::qFontFor(const SurfaceFont &settings) const
{
    return QFont(qFontOf(settings), metricsDevice());
}

QString PainterSurface::familyInEffect(const QString &requested) const
{
    return QFontInfo(QFont(QFont(requested), metricsDevice())).family();
}

float PainterSurface::lineHeightOf(const SurfaceFont &font) const
{
    const QFontMetricsF metrics(qFontFor(font), metricsDevice());
    return float(metrics.height() / (resolution() / 25.4));
}

void PainterSurface::paintText(float x, float y, const QString &text)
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

void PainterSurface::drawText(float x, float y, const SurfaceFont &settings, const QString &text)
{
    const QFont font = qFontFor(settings);
    const QFontMetricsF metrics(font, metricsDevice());
    drawPaintedText(m_painter, QPointF(px(x), px(y) + metrics.ascent()), font, text, QColor(settings.color),
                    settings.paint, m_dotsPerMm);
}

void PainterSurface::paintLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    begin();
    const RecordedOp op = strokeOp(x1, y1, x2, y2, kind, drawWidth(), drawStyle(), drawColor(), drawLeastMm());
    drawStroke(op);
    if (m_copies > 1)
        m_drawn.append(op);
}

void PainterSurface::drawStroke(const RecordedOp &stroke)
{
    QPen pen{QColor(stroke.color)};
    // A least width on paper is in the device's dots; on the screen, where
    // pens are screen pixels, a tenth of a millimetre a pixel keeps the bold
    // pens apart.
    const double least = m_forScreen ? std::round(stroke.leastMm * 10) : std::ceil(stroke.leastMm * m_dotsPerMm - 0.01);
    const double width = qMax<double>(stroke.width, least);
    pen.setWidthF(width);
    if (DrawStyle(stroke.style) == DrawStyle::Dashed) {
        // Dashes of 2 mm with gaps as long, whatever the pen's width.
        const double dash = m_forScreen ? 6 : 2 * m_dotsPerMm / qMax(1.0, width);
        pen.setDashPattern({dash, dash});
        pen.setCapStyle(Qt::FlatCap);
    } else if (DrawStyle(stroke.style) == DrawStyle::ShortDashes) {
        const double dash = m_forScreen ? 2 : kShortDashMm * m_dotsPerMm / qMax(1.0, width);
        pen.setDashPattern({dash, dash});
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
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    const QPointF from(px(stroke.x1), px(stroke.y1));
    const QPointF to(px(stroke.x2), px(stroke.y2));
    if (stroke.kind == RecordedOp::Box)
        m_painter.drawRect(QRectF(from, to).normalized());
    else
        m_painter.drawLine(from, to);
}

bool PainterSurface::startPage()
{
    return m_pdf ? m_pdf->writer->newPage() : m_printer->newPage();
}

void PainterSurface::newPage()
{
    begin();
    if (!startPage())
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンター %1 で新しいページを始められませんでした").arg(deviceName()));
    ++m_pages;
    if (m_copies > 1) {
        RecordedOp op;
        op.kind = RecordedOp::NewPage;
        m_drawn.append(op);
    }
}

void PainterSurface::endDocument()
{
    begin();
    if (m_pdf) {
        finishPdf();
        return;
    }
    m_finished = true;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error)
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンター %1 で印刷を終えられませんでした").arg(deviceName()));
    qCInfo(platform::lcPrint) << "sent the job to the printer" << deviceName() << m_pages << "page(s),"
                              << m_copies << "copies";
}

void PainterSurface::finishPdf()
{
    // The copies after the first, each from a fresh page, in the job's order.
    for (int copy = 2; copy <= m_copies; ++copy) {
        if (!startPage())
            throw PrintFailure(QCoreApplication::translate("PrintFailure", "%1: PDF にページを加えられませんでした").arg(m_pdf->target));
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
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "%1: PDF を書き終えられませんでした").arg(m_pdf->target));
    m_pdf->writer.reset();
    QString error;
    platform::AtomicWriteOptions options;
    options.check = platform::pdfContentCheck(m_pages * m_copies);
    const bool written = platform::writeFileAtomically(m_pdf->target, m_pdf->bytes.data(), &error, options);
    m_pdf->bytes.close();
    m_pdf->bytes.setData(QByteArray());
    if (!written)
        throw PrintFailure(error);
    qCInfo(platform::lcPrint) << "wrote the PDF" << m_pdf->target << m_pages << "page(s)," << m_copies << "copies";
}

void PainterSurface::abort()
{
    m_finished = true;
    if (m_painter.isActive()) {
        // A PDF in memory is simply dropped; a printer's job is taken back.
        if (!m_pdf)
            m_printer->abort();
        m_painter.end();
    }
    if (m_pdf) {
        m_pdf->writer.reset();
        m_pdf->bytes.close();
        m_pdf->bytes.setData(QByteArray());
    }
}

void PainterSurface::setCopies(int16_t copies)
{
    if (m_pdf)
        m_copies = qMax<int>(1, copies);
    else
        m_printer->setCopyCount(copies);
}

void PainterSurface::setOrientation(int16_t orientation)
{
    const auto pageOrientation = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_printer)
        m_printer->setPageOrientation(pageOrientation);
    else
        m_pdf->writer->setPageOrientation(pageOrientation);
}

PrintableArea PainterSurface::printableArea() const
{
    if (!m_printer)
        return {};
    PrintableArea printable;
    printable.area = m_printer->pageLayout().paintRect(QPageLayout::Millimeter);
    if (!m_printer->fullPage())
        printable.origin = printable.area.topLeft();
    return printable;
}

QString PainterSurface::deviceName() const
{
    if (m_pdf)
        return m_pdf->target;
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return m_printer->outputFileName();
    return m_printer->printerName();
}

}  // namespace printing
