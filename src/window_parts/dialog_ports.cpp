#include "window_parts/dialog_ports.h"

#include "printing/fonts.h"
#include "printing/painter_surface.h"

#include "platform/qt_message_port.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QToolBar>

namespace window_parts {

using namespace printing;
using namespace job;

PrintDialogTarget::PrintDialogTarget(QWidget *owner, QString suggestedPdf)
    : m_owner(owner), m_suggestedPdf(std::move(suggestedPdf))
{
}

void PrintDialogTarget::setBeforeShowing(std::function<void(QPrintDialog &)> hook)
{
    m_beforeShowing = std::move(hook);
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
        // The dialog offers this name when the user switches to a PDF file;
        // set on the engine, it leaves the printer a printer. The dialog
        // clears it again when a printer is chosen.
        printer->printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, suggestedPdf);
    }
    // Qt names a PDF after the document when the user switches to a file.
    printer->setDocName(QFileInfo(suggestedPdf).completeBaseName());
    return printer;
}

// The entry of a paper combo box that is this paper: a printer names its
// papers its own way (JISB5 for JIS B5), so papers are compared by size.
int paperEntry(const QComboBox &papers, const QPageSize &wanted)
{
    for (int i = 0; i < papers.count(); ++i) {
        const QPageSize offered = papers.itemData(i).value<QPageSize>();
        if (offered.isValid() && offered.isEquivalentTo(wanted))
            return i;
    }
    const QSizeF want = wanted.size(QPageSize::Point);
    for (int i = 0; i < papers.count(); ++i) {
        const QSizeF size = papers.itemData(i).value<QPageSize>().size(QPageSize::Point);
        if (qAbs(size.width() - want.width()) <= 1 && qAbs(size.height() - want.height()) <= 1)
            return i;
    }
    return -1;
}

// Qt's print dialog sets the paper from its own page settings, which start
// on the printer's default paper (a printer with a PPD) or US Letter (a PDF
// after such a printer), whatever the printer was given. This keeps the
// paper of the paper option: the page settings open on it, and unless the
// user accepted another paper there, the job gets it.
class PaperKeeper : public QObject
{
public:
    PaperKeeper(QDialog &printDialog, QPageSize paper) : m_dialog(printDialog), m_paper(std::move(paper))
    {
        qApp->installEventFilter(this);
    }
    ~PaperKeeper() override { qApp->removeEventFilter(this); }

    // The paper for the job once the print dialog was accepted.
    QPageSize chosen() const { return m_userPaper.isValid() ? m_userPaper : m_paper; }

    // Sets up a printer the print dialog handed back for the job: the kept
    // paper; a PDF at 600 dpi on the whole page, named as offered.
    void settle(QPrinter &printer, const QString &suggestedPdf) const
    {
        printer.setPageSize(chosen());
        if (printer.outputFormat() != QPrinter::PdfFormat)
            return;
        // The dialog may offer a folder or leave the printer's resolution.
        if (printer.outputFileName().isEmpty() || printer.outputFileName().endsWith(QLatin1Char('/')))
            printer.setOutputFileName(suggestedPdf);
        printer.setResolution(600);
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        // The page settings: a dialog of the print dialog's own (for the
        // preview, of the print dialog it opens) holding the paper list.
        auto *settings = qobject_cast<QDialog *>(watched);
        if (!settings || settings == &m_dialog || !descendsFromDialog(settings))
            return false;
        auto *papers = settings->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        if (!papers || papers->window() != settings)
            return false;
        if (event->type() == QEvent::Show) {
            const int entry = paperEntry(*papers, m_userPaper.isValid() ? m_userPaper : m_paper);
            if (entry >= 0)
                papers->setCurrentIndex(entry);
        } else if (settings->result() == QDialog::Accepted) {
            m_userPaper = papers->currentData().value<QPageSize>();
        }
        return false;
    }

private:
    // QWidget::isAncestorOf stops at a window, and the settings are one.
    bool descendsFromDialog(const QObject *object) const
    {
        for (const QObject *parent = object->parent(); parent; parent = parent->parent())
            if (parent == &m_dialog)
                return true;
        return false;
    }

    QDialog &m_dialog;
    QPageSize m_paper;
    QPageSize m_userPaper;
};

// The print dialog that keeps the page range honest: 末尾 before 先頭 is
// refused with a message instead of being quietly made one page. The CUPS
// "Pages" list is not offered: the server would pick those pages again out of
// the pages already picked, and a PDF cannot use it at all.
class RangeCheckingPrintDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char *name : {"pagesRadioButton", "pagesLineEdit"})
            if (auto *widget = findChild<QWidget *>(QLatin1String(name)))
                widget->hide();
    }

    void accept() override
    {
        const auto *range = findChild<QAbstractButton *>(QStringLiteral("printRange"));
        const auto *from = findChild<QSpinBox *>(QStringLiteral("from"));
        const auto *to = findChild<QSpinBox *>(QStringLiteral("to"));
        if (range && range->isChecked() && from && to && to->value() < from->value()) {
            platform::QtMessagePort(this).inform(
                QCoreApplication::translate("PrintDialogTarget",
                                            "末尾のページ（%1）が先頭のページ（%2）より前です。\nページの範囲を直してください。")
                    .arg(to->value())
                    .arg(from->value()),
                platform::programTitle(), platform::MessagePort::Icon::Warning);
            return;
        }
        QPrintDialog::accept();
    }
};

// The options both print dialogs share: no selection or current page; a
// range of the job's pages, which are replayed from its recording.
void offerJobPages(QPrintDialog &dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
}

// The range the accepted dialog asked for. The range is ours to honour: the
// printer is left to print every page it is given.
PageRange takePageRange(QPrinter &printer)
{
    PageRange pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        pages.first = printer.fromPage();
        pages.last = printer.toPage();
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageRanges(QPageRanges());
    }
    return pages;
}

// Qt's preview opens a print dialog of its own, which would leave the range
// to the application without a word and offer CUPS's page list. Its print
// button is taken over here.
QAction *previewPrintAction(QPrintPreviewDialog &dialog)
{
    // Its tool bar ends with it.
    const auto *toolBar = dialog.findChild<QToolBar *>();
    if (!toolBar || toolBar->actions().isEmpty())
        return nullptr;
    return toolBar->actions().constLast();
}

}  // namespace

PrintTarget::Choice PrintDialogTarget::choose(Paper paper)
{
    Choice choice;
    std::unique_ptr<QPrinter> printer = startingPrinter(paper, m_suggestedPdf);
    if (m_landscape)
        printer->setPageOrientation(QPageLayout::Landscape);
    RangeCheckingPrintDialog dialog(printer.get(), m_owner);
    offerJobPages(dialog);
    PaperKeeper keeper(dialog, pageSizeFor(paper));
    if (m_beforeShowing)
        m_beforeShowing(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.copies = printer->copyCount();
    const PageRange pages = takePageRange(*printer);
    choice.firstPage = pages.first;
    choice.lastPage = pages.last;
    choice.orientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    keeper.settle(*printer, m_suggestedPdf);
    choice.surface = std::make_shared<PainterSurface>(std::move(printer));
    return choice;
}

PrintPreview::PrintPreview(QWidget *owner, QString suggestedPdf)
    : m_owner(owner), m_suggestedPdf(std::move(suggestedPdf))
{
}

void PrintPreview::setBeforeShowing(std::function<void(QPrintPreviewDialog &)> hook)
{
    m_beforeShowing = std::move(hook);
}

void PrintPreview::show(Paper paper, const std::function<bool(PageSurface &, PageRange)> &paint)
{
    const std::unique_ptr<QPrinter> printer = startingPrinter(paper, m_suggestedPdf);
    if (m_landscape)
        printer->setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(printer.get(), m_owner);
    dialog.setWindowTitle(QCoreApplication::translate("PrintPreview", "印刷プレビュー"));
    // The print dialog the preview opens keeps the paper as ours does.
    PaperKeeper keeper(dialog, pageSizeFor(paper));
    // Called for the preview only: a print from it is started below.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *target) {
        PainterSurface surface(*target);
        paint(surface, PageRange{});
    });
    if (QAction *print = previewPrintAction(dialog)) {
        QObject::disconnect(print, nullptr, &dialog, nullptr);
        QObject::connect(print, &QAction::triggered, &dialog, [&] {
            RangeCheckingPrintDialog printDialog(printer.get(), &dialog);
            offerJobPages(printDialog);
            if (printDialog.exec() != QDialog::Accepted)
                return;
            const PageRange pages = takePageRange(*printer);
            keeper.settle(*printer, m_suggestedPdf);
            bool printed = false;
            {
                PainterSurface surface(*printer);
                printed = paint(surface, pages);
            }
            if (printed)
                dialog.accept();
        });
    }
    if (m_beforeShowing)
        m_beforeShowing(dialog);
    dialog.exec();
}

void PrintPreview::showLandscape(Paper paper, const std::function<bool(PageSurface &, PageRange)> &paint)
{
    m_landscape = true;
    show(paper, paint);
    m_landscape = false;
}

std::optional<QString> askImageFolder(QWidget *owner, const QString &start)
{
    const QString folder = QFileDialog::getExistingDirectory(
        owner, QCoreApplication::translate("window_parts::ImageFolder", "画像を保存するフォルダー"), start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

namespace {

QFont fontDialogStart(const FontChoice &current)
{
    // Before any choice the print font is the program's gothic, under the
    // name of the installed font that stands in for it.
    QFont initial(current.name.isEmpty() ? kPrintFontName : current.name);
    initial.setFamily(QFontInfo(initial).family());
    initial.setPointSizeF(current.size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    initial.setStrikeOut(current.strikethru);
    initial.setUnderline(current.underline);
    return initial;
}

QString fontDialogSample()
{
    // The sheets carry both scripts: the sample shows how each looks.
    return QCoreApplication::translate("window_parts::FontDialog", "あいう アイウ 英単語 AaBbYyZz apple");
}

}  // namespace

void FontDialog::setBeforeShowing(std::function<void(QFontDialog &)> hook)
{
    m_beforeShowing = std::move(hook);
}

std::optional<FontChoice> FontDialog::choose(const FontChoice &current)
{
    QFontDialog dialog(fontDialogStart(current), m_owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (auto *sample = dialog.findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit")))
        sample->setText(fontDialogSample());
    if (m_beforeShowing)
        m_beforeShowing(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = dialog.selectedFont();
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
