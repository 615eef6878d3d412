#pragma once

#include "printing/pdf_surface.h"

#include <QPrinter>

#include <memory>

namespace printing {

// Draws with QPainter on a QPrinter (a CUPS printer, or a PDF file), or, as
// its PdfSurface, on a QPdfWriter alone. A PDF printer's file is written as
// PdfSurface writes its own.
//
// A printer is asked first whether its queue takes jobs: a stopped queue or
// one refusing jobs fails the job before anything is sent.
class PainterSurface : public PdfSurface
{
public:
    explicit PainterSurface(std::unique_ptr<QPrinter> printer);
    // Draws on a printer someone else owns and set up (the print preview's,
    // and the one a print from the preview goes to).
    explicit PainterSurface(QPrinter &printer);
    // A PDF drawn by QPdfWriter alone, as PdfSurface draws it.
    PainterSurface(const QString &pdfFile, Paper paper);
    ~PainterSurface() override;

    void endDocument() override;
    void abort() override;
    void setCopies(int16_t copies) override;
    void setOrientation(int16_t orientation) override;
    QString deviceName() const override;
    void setDocumentTitle(const QString &title) override;
    // A printer's paint rectangle; a PDF's whole page.
    PrintableArea printableArea() const override;

    // Only for a surface made with a printer.
    QPrinter &printer() { return *m_printer; }

protected:
    void begin() override;
    bool startPage() override;
    QPaintDevice *metricsDevice() const override;
    int resolution() const override;

private:
    std::unique_ptr<QPrinter> m_ownedPrinter;
    QPrinter *m_printer = nullptr;  // null for a PDF drawn by QPdfWriter alone
};

// A printer set up for a PDF file of the given paper at 600 dpi, with its
// origin at the paper's top-left corner.
std::unique_ptr<QPrinter> makePdfPrinter(const QString &fileName, Paper paper);

// A CUPS printer of that name with the given paper; null when no such
// printer is installed.
std::unique_ptr<QPrinter> makeDevicePrinter(const QString &printerName, Paper paper);

}  // namespace printing
