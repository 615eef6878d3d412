/*
 * Builds the menu-bar menu that switches the interface language for the next start. Each action
 * saves the choice through WindowServices and says, in both languages, that it will apply after a
 * restart. The running language stays as it is until then.
 */
#include "window_parts/language_menu.h"

#include "platform/interface_language.h"
#include "platform/message_port.h"
#include "window_parts/window_services.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace window_parts {

using platform::InterfaceLanguage;

QMenu *addLanguageMenu(QMenuBar *bar, WindowServices &services)
{
    // The title is the same in both interfaces: it is how one finds the way
    // out of a language one cannot read.
    auto *menu = bar->addMenu(QStringLiteral("言語/Language(&G)"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto *group = new QActionGroup(menu);
    const struct
    {
        InterfaceLanguage language;
        const char *objectName;
        QString caption;
    } choices[] = {
        {InterfaceLanguage::Japanese, "japaneseAction", QStringLiteral("日本語")},
        {InterfaceLanguage::English, "englishAction", QStringLiteral("English")},
    };
    for (const auto &choice : choices) {
        QAction *action = menu->addAction(choice.caption);
        action->setObjectName(QLatin1String(choice.objectName));
        action->setCheckable(true);
        // Checked from the language running now, not from the remembered one.
        action->setChecked(platform::currentInterfaceLanguage() == choice.language);
        group->addAction(action);
        // Copied out so that the lambda captures the value; services is captured by reference and
        // must outlive the menu.
        const InterfaceLanguage language = choice.language;
        // With menu as context, the connection goes when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu, [&services, language] {
            // Remembered even when it matches the running language, so choosing the current one
            // again replaces an earlier choice made for the next start.
            services.rememberLanguage(language);
            if (language == platform::currentInterfaceLanguage())
                return;
            // Said in both languages: the teacher who chose it may read only
            // the new one.
            services.messages().inform(language == InterfaceLanguage::English
                                           ? QStringLiteral("The interface will be in English from the next start.\n"
                                                            "次に起動したときから、英語の画面になります。")
                                           : QStringLiteral("次に起動したときから、日本語の画面になります。\n"
                                                            "The interface will be in Japanese from the next start."),
                                       platform::programTitle(), platform::MessagePort::Icon::Information);
        });
    }
    return menu;
}

}  // namespace window_parts
