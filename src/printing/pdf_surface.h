#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"
#include "printing/recording_surface.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

namespace printing {

// Draws with QPainter into a PDF file made by QPdfWriter: QtGui alone, so
// that writing a PDF loads neither the print system nor Qt's widgets.
// PainterSurface (painter_surface.h) draws the same way on a QPrinter.
//
// A PDF is drawn into memory and only a whole document is written, through
// the checked file write: a write that does not fully reach the disk fails
// the job and leaves an existing file as it was. With several copies the job
// stands in the file that many times, one after the other, since a PDF has
// no copy count.
//
// The PDF's bytes follow from what was drawn alone but for the date it says
// it was made: the current time, or the one SOURCE_DATE_EPOCH gives (the
// seconds since 1970 in UTC), so that the same job makes the same file.
class PdfSurface : public PageSurface
{
public:
    // A PDF file of that paper at 600 dpi, origin at the paper's top-left
    // corner. Its pages are the same as those of a PDF printer's
    // (makePdfPrinter).
    PdfSurface(const QString &pdfFile, Paper paper);
    ~PdfSurface() override;

    void newPage() override;
    void endDocument() override;
    void abort() override;
    void setCopies(int16_t copies) override;
    void setOrientation(int16_t orientation) override;
    QString deviceName() const override;
    void setDocumentTitle(const QString &title) override;

    QString familyInEffect(const QString &requested) const override;
    float lineHeightOf(const SurfaceFont &font) const override;

protected:
    // The PDF as Qt's PDF engine makes it, but into memory: the engine does
    // not report a failed write, so the file is written afterwards by a
    // write that checks.
    struct PdfInMemory
    {
        QString target;
        QBuffer bytes;
        std::unique_ptr<QPdfWriter> writer;
    };

    // For a subclass that draws on another device, or into a PDF whose
    // writer it sets up (writePdfTo) when the job begins.
    PdfSurface();
    void writePdfTo(const QString &target);

    void paintText(float x, float y, const QString &text) override;
    void paintLine(float x1, float y1, float x2, float y2, LineKind kind) override;

    // What a subclass with a device of its own changes.
    virtual void begin();
    virtual bool startPage();
    // What fonts are measured on, and at what resolution.
    virtual QPaintDevice *metricsDevice() const;
    virtual int resolution() const;

    void beginPdf();
    void finishPdf();
    bool writesPdf() const { return bool(m_pdf); }
    QString pdfTarget() const;

    std::unique_ptr<PdfInMemory> m_pdf; // set when the output is a PDF file
    QPainter m_painter;
    int m_copies = 1;
    int m_pages = 1;
    double m_dotsPerMm = 0;
    bool m_forScreen = false; // the print preview's pages
    bool m_finished = false;

private:
    void drawText(float x, float y, const SurfaceFont &font, const QString &text);
    void drawStroke(const RecordedOp &stroke);
    QFont qFontFor(const SurfaceFont &font) const;
    double px(float mm) const { return mm * m_dotsPerMm; }

    // What the first copy drew, page breaks included, for the copies after
    // it; kept only for a PDF of several copies.
    QList<RecordedOp> m_drawn;
};

QPageSize pageSizeFor(Paper paper);

} // namespace printing
