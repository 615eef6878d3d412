#pragma once

class QMenuBar;
class QMenu;

namespace window_parts {

class WindowServices;

// 「言語/Language」 in the menu bar, named in both languages so that a
// teacher who reads only one of them finds it: 日本語 and English, each in
// its own words, the current one checked. A choice is remembered and takes
// effect at the next start.
QMenu *addLanguageMenu(QMenuBar *bar, WindowServices &services);

}  // namespace window_parts
