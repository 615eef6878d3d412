#include "printing/painter_surface.h"

#include "platform/logging.h"
#include "printing/page_buffers.h"
#include "printing/queue_state.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace printing {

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

namespace {

// A printer that really prints or writes; the print preview lends its
// printer with an engine that only collects pictures.
bool drawsForReal(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() != QPaintEngine::Picture;
}

}  // namespace

PainterSurface::PainterSurface(QPrinter &printer) : m_printer(&printer)
{
    m_forScreen = !drawsForReal(printer);
    // A print from the preview into a PDF file is written as any other.
    if (printer.outputFormat() == QPrinter::PdfFormat && drawsForReal(printer)) {
        writePdfTo(printer.outputFileName());
        m_copies = qMax(1, printer.copyCount());
    }
}

PainterSurface::PainterSurface(std::unique_ptr<QPrinter> printer)
    : m_ownedPrinter(std::move(printer)), m_printer(m_ownedPrinter.get())
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        writePdfTo(m_printer->outputFileName());
}

PainterSurface::PainterSurface(const QString &pdfFile, Paper paper) : PdfSurface(pdfFile, paper) {}

PainterSurface::~PainterSurface()
{
    if (!m_finished)
        abort();
}

QPaintDevice *PainterSurface::metricsDevice() const
{
    if (m_printer)
        return m_printer;
    return PdfSurface::metricsDevice();
}

int PainterSurface::resolution() const
{
    return m_printer ? m_printer->resolution() : PdfSurface::resolution();
}

void PainterSurface::begin()
{
    if (m_painter.isActive() || !m_printer)
        return PdfSurface::begin();
    if (writesPdf()) {
        if (pdfTarget().isEmpty())
            return PdfSurface::begin();  // which says the name is missing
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
    keepPageBuffersForReuse();
    if (!m_painter.begin(m_printer))
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンター %1 で印刷を始められませんでした").arg(deviceName()));
    m_dotsPerMm = m_printer->resolution() / 25.4;
}

bool PainterSurface::startPage()
{
    return writesPdf() ? PdfSurface::startPage() : m_printer->newPage();
}

void PainterSurface::endDocument()
{
    begin();
    if (writesPdf())
        return finishPdf();
    m_finished = true;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error)
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンター %1 で印刷を終えられませんでした").arg(deviceName()));
    qCInfo(platform::lcPrint) << "sent the job to the printer" << deviceName() << m_pages << "page(s),"
                              << m_copies << "copies";
}

void PainterSurface::abort()
{
    // A printer's job is taken back; a PDF in memory is simply dropped.
    if (m_painter.isActive() && !writesPdf())
        m_printer->abort();
    PdfSurface::abort();
}

void PainterSurface::setCopies(int16_t copies)
{
    if (writesPdf())
        PdfSurface::setCopies(copies);
    else
        m_printer->setCopyCount(copies);
}

void PainterSurface::setOrientation(int16_t orientation)
{
    if (!m_printer)
        return PdfSurface::setOrientation(orientation);
    m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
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

void PainterSurface::setDocumentTitle(const QString &title)
{
    // A printer's job, or a PDF whose writer takes the printer's name when
    // the job begins.
    if (m_printer)
        m_printer->setDocName(title);
    PdfSurface::setDocumentTitle(title);
}

QString PainterSurface::deviceName() const
{
    if (writesPdf())
        return pdfTarget();
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return m_printer->outputFileName();
    return m_printer->printerName();
}

}  // namespace printing
