/*
 * Implements the desktop side of the window services. Each dialog is built fresh on every call and
 * handed to the caller to own, while the message port, help viewer and random engine live in one
 * Private block that lasts as long as the object. Remembered choices go through a QSettings opened
 * anew for each read or write, and each key falls back to a default when it is missing or
 * unreadable.
 */
#include "window_parts/window_services.h"

#include "platform/qt_message_port.h"
#include "window_parts/bank_unit_dialog.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/forms_dialog.h"
#include "window_parts/staff_style_dialog.h"
#include "window_parts/staff_style_settings.h"

#include <QPrinterInfo>
#include <QSettings>

namespace window_parts {

struct DesktopServices::Private
{
    // Declared before help so that it is constructed first: help is built over it in the member
    // initializer.
    platform::QtMessagePort messages;
    platform::DesktopHelpViewer help{messages};
    // One engine per instance, returned by reference from random(), so successive draws continue
    // one sequence rather than restarting it.
    wordlist::RandomEngine random = wordlist::clockSeededEngine();
};

DesktopServices::DesktopServices() : d(std::make_unique<Private>()) {}
// Defaulted here, where Private is complete, because std::unique_ptr needs the full type to delete
// it.
DesktopServices::~DesktopServices() = default;

platform::MessagePort &DesktopServices::messages()
{
    return d->messages;
}

std::unique_ptr<job::PrintTarget> DesktopServices::printTarget(QWidget *owner, const QString &suggestedPdf)
{
    // A new dialog object on every call, owned by the caller; nothing is kept between calls.
    return std::make_unique<PrintDialogTarget>(owner, suggestedPdf);
}

std::unique_ptr<job::FontDialogPort> DesktopServices::fontDialog(QWidget *owner)
{
    return std::make_unique<FontDialog>(owner);
}

std::unique_ptr<job::PreviewPort> DesktopServices::printPreview(QWidget *owner, const QString &suggestedPdf)
{
    return std::make_unique<PrintPreview>(owner, suggestedPdf);
}

std::optional<BingoRequest> DesktopServices::askBingo(QWidget *owner, const BingoFacts &facts)
{
    return window_parts::askBingo(owner, facts);
}

std::optional<int> DesktopServices::askFormCount(QWidget *owner)
{
    return window_parts::askFormCount(owner);
}

std::optional<wordlist::BankUnitChoice> DesktopServices::askBankUnit(QWidget *owner, const wordlist::WordBank &bank)
{
    return window_parts::askBankUnit(owner, bank);
}

platform::HelpViewer &DesktopServices::help()
{
    return d->help;
}

wordlist::RandomEngine &DesktopServices::random()
{
    return d->random;
}

QString DesktopServices::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

// ~/.config/mirovela/mirovela.conf
static QSettings settings()
{
    // The temporary is destroyed at the end of each caller's statement, and QSettings writes its
    // pending changes then, so each rememberX call is stored on its own.
    return QSettings(QStringLiteral("mirovela"), QStringLiteral("mirovela"));
}

QString DesktopServices::rememberedFolder()
{
    return settings().value(QStringLiteral("folder")).toString();
}

void DesktopServices::rememberFolder(const QString &path)
{
    settings().setValue(QStringLiteral("folder"), path);
}

QString DesktopServices::rememberedModelFont()
{
    return settings().value(QStringLiteral("modelFont")).toString();
}

void DesktopServices::rememberModelFont(const QString &family)
{
    settings().setValue(QStringLiteral("modelFont"), family);
}

std::optional<printing::StaffStyle> DesktopServices::askStaffStyle(QWidget *owner, const printing::StaffStyle &current)
{
    const QString modelFont = rememberedModelFont();
    // The remembered model font is empty until one is chosen, so the dialog opens on
    // printing::kAndikaFont until then.
    return window_parts::askStaffStyle(owner, current, modelFont.isEmpty() ? printing::kAndikaFont : modelFont);
}

printing::StaffStyle DesktopServices::rememberedStaffStyle()
{
    // Held in a named variable because the helper takes the store by reference and must outlive
    // the call.
    QSettings store = settings();
    return staffStyleFromSettings(store);
}

void DesktopServices::rememberStaffStyle(const printing::StaffStyle &style)
{
    QSettings store = settings();
    saveStaffStyle(store, style);
}

bool DesktopServices::rememberedTwoUp()
{
    // Without a stored value, two-up printing starts off.
    return settings().value(QStringLiteral("twoUp"), false).toBool();
}

void DesktopServices::rememberTwoUp(bool on)
{
    settings().setValue(QStringLiteral("twoUp"), on);
}

// Kept by name, so that a later order of the choices reads the same setting.
printing::SentenceMode DesktopServices::rememberedSentenceMode()
{
    const QString name = settings().value(QStringLiteral("sentenceMode")).toString();
    // Any other stored text, including a missing key that reads as empty, falls through to Copy.
    if (name == QLatin1String("order"))
        return printing::SentenceMode::Order;
    if (name == QLatin1String("frame"))
        return printing::SentenceMode::Frame;
    return printing::SentenceMode::Copy;
}

void DesktopServices::rememberSentenceMode(printing::SentenceMode mode)
{
    // Indexed by the enum's value: the names must follow the enum's declared order and match the
    // strings rememberedSentenceMode compares against.
    const char *names[] = {"copy", "order", "frame"};
    settings().setValue(QStringLiteral("sentenceMode"), QLatin1String(names[int(mode)]));
}

MachineLook DesktopServices::rememberedMachineLook()
{
    QSettings store = settings();
    return machineLookFromSettings(store);
}

void DesktopServices::rememberMachineLook(const MachineLook &look)
{
    QSettings store = settings();
    saveMachineLook(store, look);
}

std::optional<QString> DesktopServices::askImageFolder(QWidget *owner, const QString &start)
{
    return window_parts::askImageFolder(owner, start);
}

platform::InterfaceLanguage DesktopServices::startLanguage()
{
    platform::InterfaceLanguage chosen;
    // A missing key or a code that languageFromCode rejects leaves chosen unused, and the
    // environment's language is taken instead.
    if (platform::languageFromCode(settings().value(QStringLiteral("language")).toString(), &chosen))
        return chosen;
    return platform::languageFromEnvironment();
}

void DesktopServices::rememberLanguage(platform::InterfaceLanguage language)
{
    settings().setValue(QStringLiteral("language"), platform::languageCode(language));
}

}  // namespace window_parts
