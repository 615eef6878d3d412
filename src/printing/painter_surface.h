#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"
#include "printing/recording_surface.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace printing {

// Draws with QPainter on a QPrinter (a CUPS printer, or a PDF file), or on a
// QPdfWriter alone.
//
// A PDF is drawn into memory with the printer's page layout and resolution,
// and only a whole document is written, through the checked file write: a
// write that does not fully reach the disk fails the job and leaves an
// existing file as it was. With several copies the job stands in the file
// that many times, one after the other, since a PDF has no copy count.
//
// A printer is asked first whether its queue takes jobs: a stopped queue or
// one refusing jobs fails the job before anything is sent.
class PainterSurface : public PageSurface
{
public:
    explicit PainterSurface(std::unique_ptr<QPrinter> printer);
    // Draws on a printer someone else owns and set up (the print preview's,
    // and the one a print from the preview goes to).
    explicit PainterSurface(QPrinter &printer);
    // A PDF file of that paper at 600 dpi, origin at the paper's top-left
    // corner, drawn by QPdfWriter alone: no QPrinter, so the print system is
    // neither loaded nor asked. Its pages are the same as those of a PDF
    // printer's (makePdfPrinter).
    PainterSurface(const QString &pdfFile, Paper paper);
    ~PainterSurface() override;

    void newPage() override;
    void endDocument() override;
    void abort() override;
    void setCopies(int16_t copies) override;
    void setOrientation(int16_t orientation) override;
    QString deviceName() const override;
    // A printer's paint rectangle; a PDF's whole page.
    PrintableArea printableArea() const override;

    // Only for a surface made with a printer.
    QPrinter &printer() { return *m_printer; }

    QString familyInEffect(const QString &requested) const override;
    float lineHeightOf(const SurfaceFont &font) const override;

protected:
    void paintText(float x, float y, const QString &text) override;
    void paintLine(float x1, float y1, float x2, float y2, LineKind kind) override;

private:
    struct PdfInMemory;

    void begin();
    void beginPdf();
    void drawText(float x, float y, const SurfaceFont &font, const QString &text);
    void drawStroke(const RecordedOp &stroke);
    bool startPage();
    void finishPdf();
    QFont qFontFor(const SurfaceFont &font) const;
    double px(float mm) const { return mm * m_dotsPerMm; }
    // What fonts are measured on: the printer, or the PDF writer without one.
    QPaintDevice *metricsDevice() const;
    int resolution() const;

    std::unique_ptr<QPrinter> m_ownedPrinter;
    QPrinter *m_printer = nullptr;  // null for a PDF drawn by QPdfWriter alone
    std::unique_ptr<PdfInMemory> m_pdf;  // set when the output is a PDF file
    QPainter m_painter;
    // What the first copy drew, page breaks included, for the copies after
    // it; kept only for a PDF of several copies.
    QList<RecordedOp> m_drawn;
    int m_copies = 1;
    int m_pages = 1;
    double m_dotsPerMm = 0;
    bool m_forScreen = false;  // the print preview's pages
    bool m_finished = false;
};

// A printer set up for a PDF file of the given paper at 600 dpi, with its
// origin at the paper's top-left corner.
std::unique_ptr<QPrinter> makePdfPrinter(const QString &fileName, Paper paper);

// A CUPS printer of that name with the given paper; null when no such
// printer is installed.
std::unique_ptr<QPrinter> makeDevicePrinter(const QString &printerName, Paper paper);

QPageSize pageSizeFor(Paper paper);

}  // namespace printing
