#pragma once

// The window's print dialog as the CUPS tests drive it: the desktop with a
// printer on a queue of the private scheduler, and the steps a user takes in
// Qt's dialog.

#include "common/scripted_services.h"
#include "printing/painter_surface.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/window_services.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace windowcups {

using printing::Paper;
using printing::PainterSurface;

inline const char *paperOption(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return "a4Option";
    case Paper::A5:
        return "a5Option";
    case Paper::B5:
        return "b5Option";
    case Paper::B6:
        return "b6Option";
    case Paper::B4:
        return "b4Option";
    case Paper::A3:
        return "a3Option";
    }
    return "";
}

// The desktop as a test scripts it, except that the print dialog hands out
// a printer on a queue of the private scheduler and the printer's name is
// the one CUPS reports as the default.
class QueueServices : public ScriptedServices
{
public:
    QString queue;
    int copies = 1;
    window_parts::DesktopServices desktop;

    std::unique_ptr<job::PrintTarget> printTarget(QWidget *, const QString &suggested) override
    {
        suggestedPdf = suggested;
        struct Target : job::PrintTarget
        {
            QueueServices &s;
            explicit Target(QueueServices &services)
                : s(services)
            {
            }
            Choice choose(Paper paper) override
            {
                ++s.printDialogs;
                Choice choice;
                std::unique_ptr<QPrinter> printer = makeDevicePrinter(s.queue, paper);
                if (printer)
                    choice.surface = std::make_shared<PainterSurface>(std::move(printer));
                choice.copies = s.copies;
                return choice;
            }
        };
        return std::make_unique<Target>(*this);
    }
    QString defaultPrinterName() override { return desktop.defaultPrinterName(); }
};

// What the test does in the open print dialog.
struct DialogSteps
{
    bool toPdf = false;
    int copies = 1;
    bool openPageSettings = false;
    QPageSize shownInSettings; // what the page settings showed when opened
};

// Drives the real print dialog: once it is up, the steps are taken and the
// dialog accepted as the print button would.
inline void drive(window_parts::PrintDialogTarget &target, DialogSteps &steps)
{
    target.setBeforeShowing([&steps](QPrintDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&steps, &dialog] {
            auto *printers = dialog.findChild<QComboBox *>("printers");
            QVERIFY(printers);
            if (steps.toPdf)
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            auto *copies = dialog.findChild<QSpinBox *>("copies");
            QVERIFY(copies);
            copies->setValue(steps.copies);
            if (steps.openPageSettings) {
                // The settings are a dialog of their own, run modally: look
                // at them and take them as they opened.
                QTimer::singleShot(0, &dialog, [&steps, &dialog] {
                    for (QDialog *settings : dialog.findChildren<QDialog *>()) {
                        auto *papers = settings->findChild<QComboBox *>("pageSizeCombo");
                        if (papers && settings->isVisible()) {
                            steps.shownInSettings = papers->currentData().value<QPageSize>();
                            settings->accept();
                        }
                    }
                });
                dialog.findChild<QPushButton *>("properties")->click();
            }
            dialog.accept();
        });
    });
}

}  // namespace windowcups
