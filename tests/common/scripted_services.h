#pragma once

#include "common/scripted_ports.h"
#include "printing/painter_surface.h"
#include "printing/recording_surface.h"
#include "window_parts/window_services.h"

// The desktop as a test scripts it: message boxes answered from a queue, a
// print dialog that writes a PDF (or cancels), a font dialog with a set
// answer, and a help viewer that only notes what it was asked.
class ScriptedServices : public window_parts::WindowServices
{
public:
    ScriptedMessages scriptedMessages;
    QString printerName;
    QString pdfPath;          // where the print dialog sends the job; empty: cancel
    std::shared_ptr<printing::RecordingSurface> recording;  // when set, the job goes here instead
    QString suggestedPdf;     // what the window offered
    int printDialogs = 0;
    int fontDialogs = 0;
    std::optional<printing::FontChoice> fontAnswer;
    QStringList helpShown;
    bool helpOpens = true;  // whether a viewer starts
    wordlist::RandomEngine engine{12345};

    platform::MessagePort &messages() override { return scriptedMessages; }

    std::unique_ptr<job::PrintTarget> printTarget(QWidget *, const QString &suggested) override
    {
        suggestedPdf = suggested;
        struct Target : job::PrintTarget
        {
            ScriptedServices &s;
            explicit Target(ScriptedServices &services) : s(services) {}
            Choice choose(printing::Paper paper) override
            {
                ++s.printDialogs;
                Choice choice;
                if (s.recording)
                    choice.surface = s.recording;
                else if (!s.pdfPath.isEmpty())
                    choice.surface = std::make_shared<printing::PainterSurface>(printing::makePdfPrinter(s.pdfPath, paper));
                return choice;
            }
        };
        return std::make_unique<Target>(*this);
    }

    std::unique_ptr<job::FontDialogPort> fontDialog(QWidget *) override
    {
        struct Dialog : job::FontDialogPort
        {
            ScriptedServices &s;
            explicit Dialog(ScriptedServices &services) : s(services) {}
            std::optional<printing::FontChoice> choose(const printing::FontChoice &) override
            {
                ++s.fontDialogs;
                return s.fontAnswer;
            }
        };
        return std::make_unique<Dialog>(*this);
    }

    // The print preview draws the job onto a recording, as the real one draws
    // it onto its printer.
    std::shared_ptr<printing::RecordingSurface> previewed;
    int previews = 0;
    std::unique_ptr<job::PreviewPort> printPreview(QWidget *, const QString &suggested) override
    {
        suggestedPdf = suggested;
        struct Preview : job::PreviewPort
        {
            ScriptedServices &s;
            explicit Preview(ScriptedServices &services) : s(services) {}
            void show(printing::Paper, const std::function<bool(printing::PageSurface &, job::PageRange)> &paint) override
            {
                ++s.previews;
                s.previewed = std::make_shared<printing::RecordingSurface>();
                paint(*s.previewed, job::PageRange{});
            }
        };
        return std::make_unique<Preview>(*this);
    }

    // The forms dialog: answers formCountAnswer (no value: cancel).
    std::optional<int> formCountAnswer;
    int formDialogs = 0;
    std::optional<int> askFormCount(QWidget *) override
    {
        ++formDialogs;
        return formCountAnswer;
    }

    // The bingo dialog: answers bingoAnswer (no value: cancel), noting what
    // it was asked with.
    std::optional<window_parts::BingoRequest> bingoAnswer;
    std::optional<window_parts::BingoFacts> bingoAsked;
    std::optional<window_parts::BingoRequest> askBingo(QWidget *, const window_parts::BingoFacts &facts) override
    {
        bingoAsked = facts;
        return bingoAnswer;
    }

    // The word-bank dialog: answers bankUnitAnswer (no value: cancel).
    std::optional<wordlist::BankUnitChoice> bankUnitAnswer;
    QStringList bankUnitsOffered;
    int bankDialogs = 0;
    std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *, const wordlist::WordBank &bank) override
    {
        ++bankDialogs;
        bankUnitsOffered = bank.units();
        return bankUnitAnswer;
    }

    platform::HelpViewer &help() override { return m_help; }
    wordlist::RandomEngine &random() override { return engine; }
    QString defaultPrinterName() override { return printerName; }
    QString remembered;
    QString rememberedFolder() override { return remembered; }
    void rememberFolder(const QString &path) override { remembered = path; }
    QString modelFont;
    QString rememberedModelFont() override { return modelFont; }
    void rememberModelFont(const QString &family) override { modelFont = family; }

    // The 罫線 dialog: answers staffStyleAnswer (no value: cancel); the
    // remembered style starts as the default.
    std::optional<printing::StaffStyle> staffStyleAnswer;
    int staffStyleDialogs = 0;
    printing::StaffStyle rememberedStaff;
    std::optional<printing::StaffStyle> askStaffStyle(QWidget *, const printing::StaffStyle &) override
    {
        ++staffStyleDialogs;
        return staffStyleAnswer;
    }
    printing::StaffStyle rememberedStaffStyle() override { return rememberedStaff; }
    void rememberStaffStyle(const printing::StaffStyle &style) override { rememberedStaff = style; }

    void rememberLanguage(platform::InterfaceLanguage language) override { rememberedLanguage = language; }
    std::optional<platform::InterfaceLanguage> rememberedLanguage;

    bool twoUp = false;
    bool rememberedTwoUp() override { return twoUp; }
    void rememberTwoUp(bool on) override { twoUp = on; }
    printing::SentenceMode sentenceMode = printing::SentenceMode::Copy;
    printing::SentenceMode rememberedSentenceMode() override { return sentenceMode; }
    void rememberSentenceMode(printing::SentenceMode mode) override { sentenceMode = mode; }
    window_parts::MachineLook machineLook;
    window_parts::MachineLook rememberedMachineLook() override { return machineLook; }
    void rememberMachineLook(const window_parts::MachineLook &look) override { machineLook = look; }
    // The folder dialog for page images: answers imageFolderAnswer (no value: cancel).
    std::optional<QString> imageFolderAnswer;
    QString imageFolderStart;
    std::optional<QString> askImageFolder(QWidget *, const QString &start) override
    {
        imageFolderStart = start;
        return imageFolderAnswer;
    }

private:
    struct Help : platform::HelpViewer
    {
        Help(QStringList *list, bool *opens) : shown(list), opens(opens) {}
        QStringList *shown;
        bool *opens;
        bool show(QWidget *, const QString &path) override
        {
            shown->append(path);
            return *opens;
        }
    } m_help{&helpShown, &helpOpens};
};
