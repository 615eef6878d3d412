/*
 * Applies the language chosen for this start and installs Qt's Japanese texts only when that
 * language is Japanese. Then it registers the font substitutions.
 */
#include "window_parts/interface_start.h"

#include "platform/interface_language.h"
#include "printing/fonts.h"
#include "window_parts/qt_japanese.h"
#include "window_parts/window_services.h"

namespace window_parts {

void startInterface(QTranslator &qtJapanese)
{
    const platform::InterfaceLanguage language = DesktopServices::startLanguage();
    platform::installInterfaceLanguage(language);
    // For English, qtJapanese is left empty and Qt keeps its built-in English texts.
    if (language == platform::InterfaceLanguage::Japanese)
        installQtJapanese(qtJapanese);
    printing::registerFontSubstitutions();
}

}  // namespace window_parts
