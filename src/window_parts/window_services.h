#pragma once

#include "platform/help_viewer.h"
#include "platform/interface_language.h"
#include "platform/message_port.h"
#include "job/print_command.h"
#include "printing/staff_style.h"
#include "window_parts/bingo_dialog.h"
#include "window_parts/machine_look.h"
#include "wordlist/bank_loading.h"
#include "wordlist/reordering.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace window_parts {

// What the windows need from the desktop: message boxes, the print, font and
// forms dialogs, help, randomness and the printer's name. Tests hand in scripted ones.
class WindowServices
{
public:
    virtual ~WindowServices() = default;
    virtual platform::MessagePort &messages() = 0;
    // The print dialog over owner, offering suggestedPdf when printing to a file.
    virtual std::unique_ptr<job::PrintTarget> printTarget(QWidget *owner, const QString &suggestedPdf) = 0;
    virtual std::unique_ptr<job::FontDialogPort> fontDialog(QWidget *owner) = 0;
    virtual std::unique_ptr<job::PreviewPort> printPreview(QWidget *owner, const QString &suggestedPdf) = 0;
    // How many lettered forms to print (2 to 26); no value when cancelled.
    virtual std::optional<int> askFormCount(QWidget *owner) = 0;
    // Which unit of a word bank to draw from, and how much review; no value
    // when cancelled.
    virtual std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *owner, const wordlist::WordBank &bank) = 0;
    virtual platform::HelpViewer &help() = 0;
    virtual wordlist::RandomEngine &random() = 0;
    // Empty when no printer is installed.
    virtual QString defaultPrinterName() = 0;
    // The last folder chosen in either window, kept from run to run.
    virtual QString rememberedFolder() = 0;
    virtual void rememberFolder(const QString &path) = 0;
    // The learner's font chosen for the models, kept from run to run; empty
    // before the first choice.
    virtual QString rememberedModelFont() = 0;
    virtual void rememberModelFont(const QString &family) = 0;
    // The 罫線 dialog over owner, opened on current; no value when cancelled.
    virtual std::optional<printing::StaffStyle> askStaffStyle(QWidget *owner, const printing::StaffStyle &current) = 0;
    // The staff style last chosen, kept from run to run.
    virtual printing::StaffStyle rememberedStaffStyle() = 0;
    virtual void rememberStaffStyle(const printing::StaffStyle &style) = 0;
    // The interface language chosen in the window's menu, for the next start.
    virtual void rememberLanguage(platform::InterfaceLanguage language) = 0;
    // Whether half sheets are printed two to a sheet (２枚どり), kept from run to run.
    virtual bool rememberedTwoUp() = 0;
    virtual void rememberTwoUp(bool on) = 0;
    // Sheet 4's task (copy, order, frame), kept from run to run.
    virtual printing::SentenceMode rememberedSentenceMode() { return printing::SentenceMode::Copy; }
    virtual void rememberSentenceMode(printing::SentenceMode) {}
    // The folder page images are saved in, asked over owner starting in
    // start; no value when cancelled.
    virtual std::optional<QString> askImageFolder(QWidget *owner, const QString &start) = 0;
    // The bingo dialog over owner; no value when cancelled.
    virtual std::optional<BingoRequest> askBingo(QWidget *owner, const BingoFacts &facts) = 0;
    // The pens and models chosen for the printing machine, kept from run to
    // run; the defaults where nothing keeps them.
    virtual MachineLook rememberedMachineLook() { return {}; }
    virtual void rememberMachineLook(const MachineLook &) {}
};

// The real desktop: QMessageBox, QPrintDialog, QFontDialog, the desktop's
// help viewer and CUPS.
class DesktopServices : public WindowServices
{
public:
    DesktopServices();
    ~DesktopServices() override;
    platform::MessagePort &messages() override;
    std::unique_ptr<job::PrintTarget> printTarget(QWidget *owner, const QString &suggestedPdf) override;
    std::unique_ptr<job::FontDialogPort> fontDialog(QWidget *owner) override;
    std::unique_ptr<job::PreviewPort> printPreview(QWidget *owner, const QString &suggestedPdf) override;
    std::optional<int> askFormCount(QWidget *owner) override;
    std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *owner, const wordlist::WordBank &bank) override;
    platform::HelpViewer &help() override;
    wordlist::RandomEngine &random() override;
    QString defaultPrinterName() override;
    QString rememberedFolder() override;
    void rememberFolder(const QString &path) override;
    QString rememberedModelFont() override;
    void rememberModelFont(const QString &family) override;
    std::optional<printing::StaffStyle> askStaffStyle(QWidget *owner, const printing::StaffStyle &current) override;
    printing::StaffStyle rememberedStaffStyle() override;
    void rememberStaffStyle(const printing::StaffStyle &style) override;
    void rememberLanguage(platform::InterfaceLanguage language) override;
    bool rememberedTwoUp() override;
    void rememberTwoUp(bool on) override;
    printing::SentenceMode rememberedSentenceMode() override;
    void rememberSentenceMode(printing::SentenceMode mode) override;
    std::optional<QString> askImageFolder(QWidget *owner, const QString &start) override;
    std::optional<BingoRequest> askBingo(QWidget *owner, const BingoFacts &facts) override;
    MachineLook rememberedMachineLook() override;
    void rememberMachineLook(const MachineLook &look) override;
    // The language to start in: the one chosen in the menu, else the
    // environment's.
    static platform::InterfaceLanguage startLanguage();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace window_parts
