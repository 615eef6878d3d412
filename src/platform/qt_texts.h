#pragma once

class QTranslator;

namespace platform {

// Loads Qt's own Japanese texts (qtbase_ja from Qt's translations folder:
// the command-line parser's "使い方:" and its errors, the buttons' "はい(&Y)")
// into the translator and installs it. False when the translation is
// missing. Both programs call it for a Japanese interface.
bool installQtJapaneseTexts(QTranslator &translator);

}  // namespace platform
