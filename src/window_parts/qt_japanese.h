#pragma once

class QTranslator;

namespace window_parts {

// Loads Qt's own Japanese texts ("はい(&Y)", "キャンセル" …) for its buttons
// and dialogs, and installs them. False when the translation is missing.
bool installQtJapanese(QTranslator &translator);

}  // namespace window_parts
