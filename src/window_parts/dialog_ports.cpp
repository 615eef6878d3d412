#include "window_parts/dialog_ports.h"

#include "printing/painter_surface.h"

#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace window_parts {

using namespace printing;
using namespace job;

PrintDialogTarget::PrintDialogTarget(QWidget *owner, QString suggestedPdf)
    : m_owner(owner), m_suggestedPdf(std::move(suggestedPdf))
{
}

namespace {

// The default printer with the paper of the paper option; without a printer,
// a PDF file, which is how the sheet gets out.
std::unique_ptr<QPrinter> startingPrinter(Paper paper, const QString &suggestedPdf)
{
    std::unique_ptr<QPrinter> printer;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer = makePdfPrinter(suggestedPdf, paper);
    } else {
        printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer->setPageSize(pageSizeFor(paper));
    }
    // Qt names a PDF after the document when the user switches to a file.
    printer->setDocName(QFileInfo(suggestedPdf).completeBaseName());
    return printer;
}

}  // namespace

PrintTarget::Choice PrintDialogTarget::choose(Paper paper)
{
    Choice choice;
    std::unique_ptr<QPrinter> printer = startingPrinter(paper, m_suggestedPdf);
    QPrintDialog dialog(printer.get(), m_owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.copies = printer->copyCount();
    choice.orientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        // The dialog may offer a folder or leave the printer's resolution.
        if (printer->outputFileName().isEmpty() || printer->outputFileName().endsWith(QLatin1Char('/')))
            printer->setOutputFileName(m_suggestedPdf);
        printer->setResolution(600);
        printer->setFullPage(true);
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    choice.surface = std::make_shared<PainterSurface>(std::move(printer));
    return choice;
}

PrintPreview::PrintPreview(QWidget *owner, QString suggestedPdf)
    : m_owner(owner), m_suggestedPdf(std::move(suggestedPdf))
{
}

void PrintPreview::show(Paper paper, const std::function<bool(PageSurface &)> &paint)
{
    const std::unique_ptr<QPrinter> printer = startingPrinter(paper, m_suggestedPdf);
    QPrintPreviewDialog dialog(printer.get(), m_owner);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // Called for the preview and again for a print started from it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *target) {
        PainterSurface surface(*target);
        paint(surface);
    });
    dialog.exec();
}

std::optional<FontChoice> FontDialog::choose(const FontChoice &current)
{
    QFont initial(current.name.isEmpty() ? QFont().family() : current.name);
    initial.setPointSizeF(current.size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    initial.setStrikeOut(current.strikethru);
    initial.setUnderline(current.underline);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, m_owner, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    FontChoice chosen;
    chosen.name = font.family();
    chosen.size = float(font.pointSizeF());
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.strikethru = font.strikeOut();
    chosen.underline = font.underline();
    chosen.color = current.color;
    return chosen;
}

}  // namespace window_parts
