#pragma once

class QTranslator;

namespace window_parts {

// What the window program sets up before its first window: the interface's
// language (Japanese, or English for an English locale or when chosen in the
// window's menu), Qt's own texts in the same language (installed into
// qtJapanese, which must outlive the windows) and the font substitutions.
void startInterface(QTranslator &qtJapanese);

}  // namespace window_parts
