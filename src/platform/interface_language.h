#pragma once

#include <QString>

class QCoreApplication;

namespace platform {

// The language of the program's own texts: menus, captions, messages.
// What is printed on the pupils' sheets never follows it.
enum class InterfaceLanguage { Japanese, English };

// Japanese unless the environment asks for English: the first language in
// LANGUAGE that we have texts for, else the first set of LC_ALL, LC_MESSAGES
// and LANG, decides. A Japanese locale, C, POSIX or any language we have no
// texts for gives Japanese.
InterfaceLanguage languageFromEnvironment();

// "ja" or "en", as kept in the settings; an empty or unknown code gives
// nothing.
QString languageCode(InterfaceLanguage language);
bool languageFromCode(const QString &code, InterfaceLanguage *language);

// Installs the program's texts in that language (Qt's own texts are
// English; both programs add Qt's Japanese for a Japanese interface,
// installQtJapaneseTexts in qt_texts.h). Call once, after the application object
// exists; the translators live as long as the application.
void installInterfaceLanguage(InterfaceLanguage language);

// The language installed last (Japanese before any install).
InterfaceLanguage currentInterfaceLanguage();

// One of our texts (its source marked with QT_TRANSLATE_NOOP) in the
// interface's language, also before the application object exists: then in
// the language the environment asks for. The window program reads --help
// before the window system starts.
QString translateEarly(const char *context, const char *source);

}  // namespace platform
