#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace printing {

// Draws with QPainter on a QPrinter: a CUPS printer, or a PDF file. A PDF is
// written to a temporary file beside its target and renamed over it only
// when the job ends well, so a failed job leaves an existing file as it was.
class PainterSurface : public PageSurface
{
public:
    explicit PainterSurface(std::unique_ptr<QPrinter> printer);
    // Draws on a printer someone else owns and set up (the print preview's).
    explicit PainterSurface(QPrinter &printer);
    ~PainterSurface() override;

    void newPage() override;
    void endDocument() override;
    void abort() override;
    void setCopies(int16_t copies) override;
    void setOrientation(int16_t orientation) override;
    QString deviceName() const override;

    QPrinter &printer() { return *m_printer; }

    QString familyInEffect(const QString &requested) const override;
    float lineHeightOf(const SurfaceFont &font) const override;

protected:
    void paintText(float x, float y, const QString &text) override;
    void paintLine(float x1, float y1, float x2, float y2, LineKind kind) override;

private:
    void begin();
    QFont qFontFor(const SurfaceFont &font) const;
    double px(float mm) const { return mm * m_dotsPerMm; }
    void discardPdf();

    std::unique_ptr<QPrinter> m_ownedPrinter;
    QPrinter *m_printer;
    QPainter m_painter;
    QString m_pdfTarget;  // the file the PDF replaces when the job ends well
    QString m_pdfTemp;
    double m_dotsPerMm = 0;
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
