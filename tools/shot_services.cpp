/*
 * Wraps the desktop's dialogs so that each one is photographed to a PNG in the output folder and
 * then cancelled, and routes messages to stderr instead of boxes. Timed shots are scheduled before
 * the dialog opens, so they fire inside that dialog's own event loop after kSettleMs. Whole
 * windows are shown and settled first, then grabbed. Every failure to write a picture is only
 * reported on stderr; the run carries on.
 */
#include "shot_services.h"

#include "window_parts/dialog_ports.h"
#include "window_parts/forms_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for fonts, the preview's pages and the window manager's first
// layout; the pictures are taken once, so there is no hurry.
constexpr int kSettleMs = 600;

// Spins the event loop in slices of at most 50 ms until the single-shot timer lapses, so pending
// layout and paint events run before a grab.
void settle()
{
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(kSettleMs);
    while (wait.isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void save(QWidget *widget, const QDir &out, const QString &name)
{
    const QString file = out.filePath(name + QStringLiteral(".png"));
    // grab() renders the widget itself rather than the screen, so windows in front of it do not
    // show.
    if (!widget->grab().save(file))
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(file));
}

}  // namespace

void shoot(QWidget *widget, const QDir &out, const QString &name)
{
    widget->show();
    settle();
    save(widget, out, name);
}

void shootWhenShown(QWidget *dialog, const QDir &out, const QString &name)
{
    // The timer uses the dialog as its context, so the callback is dropped if the dialog is
    // destroyed before it fires.
    QTimer::singleShot(kSettleMs, dialog, [dialog, out, name] {
        save(dialog, out, name);
        // reject() makes a running exec() return as cancelled; plain widgets are just closed.
        if (auto *asDialog = qobject_cast<QDialog *>(dialog))
            asDialog->reject();
        else
            dialog->close();
    });
}

void shootNextModal(const QDir &out, const QString &name)
{
    // With no context object this fires regardless, taking whatever modal widget is active at that
    // moment.
    QTimer::singleShot(kSettleMs, [out, name] {
        QWidget *shown = QApplication::activeModalWidget();
        if (!shown) {
            std::fprintf(stderr, "window_shots: no dialog showed for %s\n", qPrintable(name));
            return;
        }
        save(shown, out, name);
        if (auto *dialog = qobject_cast<QDialog *>(shown))
            dialog->reject();
        else
            shown->close();
    });
}

void shootScreenArea(const QList<QWidget *> &widgets, const QDir &out, const QString &name)
{
    settle();
    QRect area;
    for (const QWidget *widget : widgets)
        area |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QScreen *screen = QApplication::primaryScreen();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    // Window id 0 grabs from the whole screen, so overlapping menus come out together.
    if (!screen || !screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file))
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(file));
}

std::unique_ptr<job::PrintTarget> ShotServices::printTarget(QWidget *owner, const QString &suggestedPdf)
{
    auto target = std::make_unique<window_parts::PrintDialogTarget>(owner, suggestedPdf);
    target->setBeforeShowing([this](QPrintDialog &dialog) {
        // The entry a teacher picks for a PDF file: Qt's own, the last one.
        if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"))) {
            // Searching from the end picks the last entry naming PDF.
            for (int i = printers->count() - 1; i >= 0; --i) {
                if (printers->itemText(i).contains(QLatin1String("PDF"))) {
                    printers->setCurrentIndex(i);
                    break;
                }
            }
        }
        shootWhenShown(&dialog, m_out, QStringLiteral("print-dialog"));
    });
    return target;
}

std::unique_ptr<job::PreviewPort> ShotServices::printPreview(QWidget *owner, const QString &suggestedPdf)
{
    auto preview = std::make_unique<window_parts::PrintPreview>(owner, suggestedPdf);
    preview->setBeforeShowing([this](QPrintPreviewDialog &dialog) {
        dialog.resize(760, 620);
        shootWhenShown(&dialog, m_out, QStringLiteral("print-preview"));
    });
    return preview;
}

std::optional<int> ShotServices::askFormCount(QWidget *owner)
{
    window_parts::FormsDialog dialog(owner);
    // Scheduled before exec() so the timer fires inside the dialog's loop.
    shootWhenShown(&dialog, m_out, QStringLiteral("forms-dialog"));
    dialog.exec();
    // Always reports no choice, since the dialog is cancelled.
    return std::nullopt;
}

std::optional<wordlist::BankUnitChoice> ShotServices::askBankUnit(QWidget *owner, const wordlist::WordBank &bank)
{
    // Armed first, because the base call blocks in the modal dialog it opens.
    shootNextModal(m_out, QStringLiteral("unit-dialog"));
    return DesktopServices::askBankUnit(owner, bank);
}

std::optional<printing::StaffStyle> ShotServices::askStaffStyle(QWidget *owner, const printing::StaffStyle &current)
{
    shootNextModal(m_out, QStringLiteral("staff-dialog"));
    return DesktopServices::askStaffStyle(owner, current);
}

void ShotServices::TerminalMessages::inform(const QString &text, const QString &, Icon)
{
    std::fprintf(stderr, "window_shots: message: %s\n", qPrintable(text));
}

bool ShotServices::TerminalMessages::askYesNo(const QString &text, const QString &, Icon, Answer)
{
    std::fprintf(stderr, "window_shots: question (answered no): %s\n", qPrintable(text));
    // Every question is answered no, so nothing waits for input.
    return false;
}
