#pragma once

#include <QString>

namespace printing {

// The print font's name, as the program has always called it.
inline const QString kPrintFontName = QStringLiteral("ＭＳゴシック");

// Maps the Windows font names the program uses to installed fonts: the
// gothic print font to IPAGothic (or IPAexGothic, Noto Sans CJK JP), the
// window fonts to IPAPGothic, IPAPMincho and Liberation Serif. Safe to call
// more than once.
void registerFontSubstitutions();

}  // namespace printing
