#pragma once

#include "job/print_command.h"

#include <functional>

class QFontDialog;
class QPrintDialog;
class QPrintPreviewDialog;
class QWidget;

namespace window_parts {

// The print dialog: no selection; a page range of the job's pages (末尾
// before 先頭 is refused); copies and orientation come from it;
// it opens on the paper of the paper option, for a printer and for a PDF
// file alike, and for output to a file on a PDF named after the loaded word
// list, also when a printer is installed.
class PrintDialogTarget : public job::PrintTarget
{
public:
    PrintDialogTarget(QWidget *owner, QString suggestedPdf);
    void setSheetsLandscape(bool landscape) override { m_landscape = landscape; }
    Choice choose(printing::Paper paper) override;

    // Called with the dialog just before it is shown (tests drive it from here).
    void setBeforeShowing(std::function<void(QPrintDialog &)> hook);

private:
    QWidget *m_owner;
    QString m_suggestedPdf;
    bool m_landscape = false;
    std::function<void(QPrintDialog &)> m_beforeShowing;
};

// Qt's print preview, opening on the paper of the paper option; a print
// from it goes through the same print dialog as 印刷 (the paper kept, the
// page range honoured and checked).
class PrintPreview : public job::PreviewPort
{
public:
    PrintPreview(QWidget *owner, QString suggestedPdf);
    void show(printing::Paper paper,
              const std::function<bool(printing::PageSurface &, job::PageRange)> &paint) override;
    void showLandscape(printing::Paper paper,
                       const std::function<bool(printing::PageSurface &, job::PageRange)> &paint) override;

    // Called with the preview just before it is shown (tests drive it from here).
    void setBeforeShowing(std::function<void(QPrintPreviewDialog &)> hook);

private:
    QWidget *m_owner;
    QString m_suggestedPdf;
    std::function<void(QPrintPreviewDialog &)> m_beforeShowing;
    bool m_landscape = false;
};

// The folder dialog for page images: the desktop's folder chooser over
// owner, opening in start. No value when cancelled.
std::optional<QString> askImageFolder(QWidget *owner, const QString &start);

class FontDialog : public job::FontDialogPort
{
public:
    explicit FontDialog(QWidget *owner) : m_owner(owner) {}
    // Opens on the current print font, with a sample in both scripts.
    std::optional<printing::FontChoice> choose(const printing::FontChoice &current) override;
    // Called with the dialog just before it is shown (tests drive it from here).
    void setBeforeShowing(std::function<void(QFontDialog &)> hook);

private:
    QWidget *m_owner;
    std::function<void(QFontDialog &)> m_beforeShowing;
};

}  // namespace window_parts
