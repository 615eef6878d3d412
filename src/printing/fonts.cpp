/*
 * Maps Windows font names to installed fonts, finds every name a font file goes by, and measures
 * text from unscaled outlines. installedFamily asks Qt which family a request really gets, then
 * accepts it only if that family answers to the asked name or to one of the name's registered
 * substitutes under any name in its OpenType name table. Those substitutes come from
 * registerFontSubstitutions, so it must run before lookups that rely on them. textWidthMm measures
 * at a fixed large pixel size and scales to millimetres, so the result does not depend on the
 * device.
 */
#include "printing/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringDecoder>
#include <QtEndian>

namespace printing {

void registerFontSubstitutions()
{
    // The print font's fallbacks, tried in this order; the proportional and serif names get their
    // own lists below.
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                             QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(kPrintFontName, gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("IPAexMincho"),
                                QStringLiteral("Noto Serif CJK JP")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

namespace {

// Reads a big-endian 16-bit value and gives 0 when it would run past the table, so a cut-off table
// yields no records rather than reading beyond its bytes.
quint16 u16(const QByteArray &table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

// The family names (name IDs 1 and 16, the typographic family) of an
// OpenType name table: UTF-16 for the Unicode and Windows platforms, Latin
// for the Macintosh one.
QStringList familyNamesInTable(const QByteArray &table)
{
    QStringList names;
    // The name table header holds the record count at byte 2 and the offset of the string storage
    // at byte 4; records of 12 bytes follow from byte 6.
    const int count = u16(table, 2);
    const int strings = u16(table, 4);
    for (int i = 0; i < count; ++i) {
        // Record i starts at 6 + 12·i: the third record (i = 2) at byte 30, holding platform,
        // encoding, language, name ID, length and string offset.
        const qsizetype record = 6 + 12 * qsizetype(i);
        if (record + 12 > table.size())
            break;
        const int platform = u16(table, record);
        const int nameId = u16(table, record + 6);
        const int length = u16(table, record + 8);
        const qsizetype offset = strings + u16(table, record + 10);
        // Strings whose bytes would end past the table are skipped rather than cut short.
        if ((nameId != 1 && nameId != 16) || offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(offset, length);
        QString name;
        if (platform == 0 || platform == 3)
            name = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
        else if (platform == 1)
            name = QString::fromLatin1(bytes);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

}  // namespace

QStringList familyNamesOf(const QString &family)
{
    // The asked family always comes first, even when no font stands behind it.
    QStringList names{family};
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    if (!raw.isValid())
        return names;
    // Duplicates are dropped here ignoring case, unlike inside the table, where only exact repeats
    // are dropped.
    for (const QString &name : familyNamesInTable(raw.fontTable("name")))
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    return names;
}

bool isFamilyAsked(const QString &inEffect, const QString &asked)
{
    if (inEffect.compare(asked, Qt::CaseInsensitive) == 0)
        return true;
    // A Japanese locale may report 「クレー One」 for "Klee One"; the name table of the font in effect
    // holds both, so the match succeeds.
    return familyNamesOf(inEffect).contains(asked.trimmed(), Qt::CaseInsensitive);
}

QString installedFamily(const QString &name)
{
    const QString asked = name.trimmed();
    if (asked.isEmpty())
        return {};
    const QString inEffect = QFontInfo(QFont(asked)).family();
    if (isFamilyAsked(inEffect, asked))
        return inEffect;
    // For "ＭＳゴシック" the family in effect is IPAGothic, which matches the first substitute and is
    // returned.
    for (const QString &substitute : QFont::substitutes(asked))
        if (isFamilyAsked(inEffect, substitute))
            return inEffect;
    return {};
}

QFont withoutLigatures(QFont font)
{
    // 1/64 of a pixel, the least Qt keeps: at a printer's 600 dpi a word of
    // ten letters grows by 0.007 mm.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

QFont unhintedFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Measured as drawn: letter by letter, never as ligatures.
    return withoutLigatures(font);
}

double textWidthMm(const QString &family, double points, const QString &text, bool bold, bool italic)
{
    // Large enough that rounding of advances is negligible and the font's own units are read.
    constexpr int kPixels = 1000;
    QFont font = unhintedFont(family, kPixels);
    font.setBold(bold);
    font.setItalic(italic);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    // Scales pixels to points, then to millimetres: an advance of 500 pixels at 10 points gives
    // 500 / 1000 × 10 × 25.4 / 72 ≈ 1.76 mm.
    return advance / kPixels * points * 25.4 / 72;
}

}  // namespace printing
