#pragma once

#include "window_parts/window_services.h"

#include <QDir>

class QWidget;

// The desktop's services as the windows use them, except that each dialog a
// window opens is photographed once it shows and then cancelled, and
// messages go to the terminal rather than into a box no one will press.
class ShotServices : public window_parts::DesktopServices
{
public:
    explicit ShotServices(const QDir &out) : m_out(out) {}

    platform::MessagePort &messages() override { return m_messages; }
    // The print dialog, turned to a PDF file: print-dialog.png.
    std::unique_ptr<job::PrintTarget> printTarget(QWidget *owner, const QString &suggestedPdf) override;
    // The print preview: print-preview.png.
    std::unique_ptr<job::PreviewPort> printPreview(QWidget *owner, const QString &suggestedPdf) override;
    // The forms dialog: forms-dialog.png.
    std::optional<int> askFormCount(QWidget *owner) override;
    // The word bank's unit dialog: unit-dialog.png.
    std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *owner, const wordlist::WordBank &bank) override;
    // The handwriting-line style dialog: staff-dialog.png.
    std::optional<printing::StaffStyle> askStaffStyle(QWidget *owner, const printing::StaffStyle &current) override;

private:
    class TerminalMessages : public platform::MessagePort
    {
    public:
        void inform(const QString &text, const QString &caption, Icon icon) override;
        bool askYesNo(const QString &text, const QString &caption, Icon icon, Answer onEnter) override;
    };

    QDir m_out;
    TerminalMessages m_messages;
};

// Shows the widget, lets it settle and saves its picture as out/name.png.
void shoot(QWidget *widget, const QDir &out, const QString &name);

// Saves a picture of the dialog once its own event loop has run a while,
// then cancels it.
void shootWhenShown(QWidget *dialog, const QDir &out, const QString &name);

// The same for a dialog about to be opened by code the tool does not reach
// into: whichever modal dialog is showing then.
void shootNextModal(const QDir &out, const QString &name);

// Saves the part of the screen that the widgets cover, as the teacher sees
// it (a menu and its submenu together).
void shootScreenArea(const QList<QWidget *> &widgets, const QDir &out, const QString &name);
