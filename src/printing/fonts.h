#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace printing {

// The print font's name, as the program has always called it.
inline const QString kPrintFontName = QStringLiteral("ＭＳゴシック");

// Maps the Windows font names the program uses to installed fonts: the
// gothic print font to IPAGothic (or IPAexGothic, Noto Sans CJK JP), the
// window fonts to IPAPGothic, IPAPMincho and Liberation Serif. Safe to call
// more than once.
void registerFontSubstitutions();

// Every family name the font file behind a family carries in its name
// table, in every language ("Klee One" and 「クレー One」 alike), as well as
// the family itself. A font is known by one of these names depending on the
// locale fontconfig runs in.
QStringList familyNamesOf(const QString &family);

// Whether the family a device reports in effect for a request is the font
// that was asked for, under any of its names: a Japanese locale reports
// 「クレー One」 for "Klee One", another font entirely when it is missing.
bool isFamilyAsked(const QString &inEffect, const QString &asked);

// The family a name given by the teacher (--font, --model-font) sets: the
// installed family under any of its names, whatever the locale ("IPAMincho"
// and 「IPA明朝」 alike), or the one the program's substitutions give
// ("ＭＳゴシック"); empty when no installed font goes by that name (Qt would
// set some other font in its place).
QString installedFamily(const QString &name);

// Letters are set one glyph each, never joined: "fi", "fl", "ff" and "ffi"
// would otherwise become single ligature glyphs (an undotted i hooked into
// the f) in fonts such as Andika, which a pupil must not copy and which
// pdftotext no longer reads as letters. Qt shapes without ligatures whenever
// a letter spacing is set; the spacing used is far below a printer's dot.
QFont withoutLigatures(QFont font);

// A family at a pixel size as its outlines are: unhinted, kerned, without
// ligatures. Read at a large size (1000 pixels, font units for most fonts),
// its metrics hold on any device.
QFont unhintedFont(const QString &family, int pixels);

// The advance of a text in a family at a point size, in millimetres, from
// the outlines, whatever device it is later drawn on. The one measure of
// text width: the layouts fit text by it and the overflow check finds what
// runs past with it.
double textWidthMm(const QString &family, double points, const QString &text, bool bold = false, bool italic = false);

}  // namespace printing
