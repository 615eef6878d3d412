/*
 * Turns a staff style (band ratio, middle-band height, baseline look) into the offsets of a
 * staff's four lines, and converts styles to and from the command-line and settings spellings.
 * Styles compare by the proportions of their bands, not the raw numbers, so 2:2:2 equals 1:1:1,
 * and presetOf names a ratio by the same test. The parsers give an empty result and fill an
 * optional StaffStyleProblem, and staffBandsText writes a spelling parseStaffBands reads back.
 * Names and the summary go through Qt's translation.
 */
#include "printing/staff_style.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace printing {
namespace {

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool hasRatio(const StaffStyle &style, double top, double middle, double bottom)
{
    // Both outer bands are taken relative to the middle one: 10:18:10 matches 5:9:5, since 10/18 =
    // 5/9.
    return near(style.top / style.middle, top / middle) && near(style.bottom / style.middle, bottom / middle);
}

// Millimetres as the command line writes them: "7", "3.5".
QString mmText(double mm)
{
    // Six significant digits with trailing zeros dropped: 7 gives "7", 3.5 gives "3.5".
    return QString::number(mm, 'g', 6);
}

}  // namespace

StaffStyle StaffStyle::preset(StaffPreset preset)
{
    StaffStyle style;
    // Even and Free keep the default 1:1:1.
    if (preset == StaffPreset::Elementary)
        style.top = 5, style.middle = 9, style.bottom = 5;
    return style;
}

bool StaffStyle::operator==(const StaffStyle &other) const
{
    // ratioChosen is left out; middleMm is compared within the tolerance of near.
    return hasRatio(*this, other.top, other.middle, other.bottom) && near(middleMm, other.middleMm)
        && baseline == other.baseline;
}

StaffPreset presetOf(const StaffStyle &style)
{
    for (StaffPreset preset : {StaffPreset::Even, StaffPreset::Elementary}) {
        const StaffStyle bands = StaffStyle::preset(preset);
        if (hasRatio(style, bands.top, bands.middle, bands.bottom))
            return preset;
    }
    // No preset ratio matched.
    return StaffPreset::Free;
}

QString presetName(StaffPreset preset)
{
    switch (preset) {
    case StaffPreset::Even:
        return QCoreApplication::translate("StaffStyle", "等間隔（中学校）");
    case StaffPreset::Elementary:
        return QCoreApplication::translate("StaffStyle", "小学校（5:9:5）");
    case StaffPreset::Free:
        break;
    }
    return QCoreApplication::translate("StaffStyle", "自由");
}

StaffGeometry staffGeometry(const StaffStyle &style, double designedGap)
{
    // Multiplied before dividing, so that the designed gaps come out exact.
    const double middle = style.middleMm * designedGap / StaffStyle::kDefaultMiddleMm;
    // For middleMm 7 at 5:9:5 with the default gap: middle 7, top and bottom 5 × 7 / 9 ≈ 3.89,
    // lines {0, 3.89, 10.89, 14.78}; a staff designed 3.5 mm apart gets a 4.9 mm middle band.
    const double top = style.top * middle / style.middle;
    const double bottom = style.bottom * middle / style.middle;
    StaffGeometry geometry;
    geometry.lines = {0, top, top + middle, top + middle + bottom};
    return geometry;
}

StaffStyle forTraceSheet(const StaffStyle &style)
{
    if (style.ratioChosen)
        return style;
    const StaffStyle bands = StaffStyle::preset(StaffPreset::Elementary);
    StaffStyle elementary = style;
    // Only the ratio changes: middleMm and baseline stay, and ratioChosen stays false.
    elementary.top = bands.top, elementary.middle = bands.middle, elementary.bottom = bands.bottom;
    return elementary;
}

QRgb baselineColor(BaselineLook look)
{
    // Both colours come out near 38 % grey on a grey-scale device (0.3 R +
    // 0.59 G + 0.11 B), well apart from the black of the dotted lines.
    switch (look) {
    case BaselineLook::Red:
        return qRgb(230, 40, 40);
    case BaselineLook::Blue:
        return qRgb(40, 100, 240);
    case BaselineLook::Black:
        break;
    }
    return qRgb(0, 0, 0);
}

std::optional<StaffStyle> parseStaffBands(const QString &text, StaffStyleProblem *problem)
{
    auto fail = [&](StaffStyleProblem::Kind kind, const QString &part = {}) -> std::optional<StaffStyle> {
        if (problem)
            *problem = {kind, part};
        return std::nullopt;
    };
    // The preset spellings are matched first and keep the default 5 mm middle band; any other
    // T:M:B is millimetres, so "2:2:2" fails with MiddleBandOutOfRange.
    if (text == QLatin1String("1:1:1"))
        return StaffStyle::preset(StaffPreset::Even);
    if (text == QLatin1String("5:9:5"))
        return StaffStyle::preset(StaffPreset::Elementary);
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return fail(StaffStyleProblem::BandsNotThree, text);
    double mm[3];
    for (int i = 0; i < 3; ++i) {
        bool number = false;
        mm[i] = parts.at(i).toDouble(&number);
        if (!number || !std::isfinite(mm[i]))
            return fail(StaffStyleProblem::BandNotNumber, parts.at(i));
    }
    // The middle band is checked before the outer ones, so its problem is the one reported.
    if (mm[1] < StaffStyle::kMinMiddleMm || mm[1] > StaffStyle::kMaxMiddleMm)
        return fail(StaffStyleProblem::MiddleBandOutOfRange, parts.at(1));
    for (int i : {0, 2})
        if (mm[i] < StaffStyle::kMinOuterMm || mm[i] > StaffStyle::kMaxOuterMm)
            return fail(StaffStyleProblem::OuterBandOutOfRange, parts.at(i));
    StaffStyle style;
    style.top = mm[0], style.middle = mm[1], style.bottom = mm[2];
    // The middle number is both a ratio part and a height: "3:7:3" gives ratio 3:7:3 and a 7 mm
    // middle band.
    style.middleMm = mm[1];
    return style;
}

QString staffBandsText(const StaffStyle &style)
{
    switch (presetOf(style)) {
    case StaffPreset::Even:
        return QStringLiteral("1:1:1");
    case StaffPreset::Elementary:
        return QStringLiteral("5:9:5");
    case StaffPreset::Free:
        break;
    }
    // A free ratio is written as the millimetres the default-gap staff gives it: ratio 1:2:1 with
    // a 6 mm middle band gives "3:6:3".
    const StaffGeometry bands = staffGeometry(style);
    return QStringList{mmText(bands.lines[1]), mmText(bands.middleBand()), mmText(bands.height() - bands.lines[2])}.join(
        QLatin1Char(':'));
}

std::optional<BaselineLook> parseBaseline(const QString &text)
{
    // Case is ignored, so "Red" reads as red.
    for (BaselineLook look : {BaselineLook::Black, BaselineLook::Red, BaselineLook::Blue})
        if (text.compare(baselineText(look), Qt::CaseInsensitive) == 0)
            return look;
    return std::nullopt;
}

QString baselineText(BaselineLook look)
{
    switch (look) {
    case BaselineLook::Red:
        return QStringLiteral("red");
    case BaselineLook::Blue:
        return QStringLiteral("blue");
    case BaselineLook::Black:
        break;
    }
    return QStringLiteral("black");
}

std::optional<StaffStyle> staffStyleFromOptions(const QString &bands, const QString *band, const QString &baseline,
                                                StaffStyleProblem *problem)
{
    auto fail = [&](StaffStyleProblem::Kind kind, const QString &part) -> std::optional<StaffStyle> {
        if (problem)
            *problem = {kind, part};
        return std::nullopt;
    };
    std::optional<StaffStyle> style = parseStaffBands(bands, problem);
    if (!style)
        return std::nullopt;
    if (band) {
        // The literal text is tested, not its ratio: "10:18:10" beside --band fails, since
        // millimetres already give the middle band.
        if (bands != QLatin1String("1:1:1") && bands != QLatin1String("5:9:5"))
            return fail(StaffStyleProblem::BandWithMillimetres, *band);
        bool number = false;
        const double mm = band->toDouble(&number);
        if (!number || !std::isfinite(mm) || mm < StaffStyle::kMinMiddleMm || mm > StaffStyle::kMaxMiddleMm)
            return fail(StaffStyleProblem::BandHeightOutOfRange, *band);
        style->middleMm = mm;
    }
    // The baseline is checked last, after any band problem has been reported.
    const std::optional<BaselineLook> look = parseBaseline(baseline);
    if (!look)
        return fail(StaffStyleProblem::UnknownBaseline, baseline);
    style->baseline = *look;
    return style;
}

QString staffStyleSummary(const StaffStyle &style)
{
    const StaffPreset preset = presetOf(style);
    QString bands = presetName(preset);
    // Only a free ratio adds its millimetre spelling.
    if (preset == StaffPreset::Free)
        bands += QLatin1Char(' ') + staffBandsText(style) + QStringLiteral(" mm");
    QString look;
    switch (style.baseline) {
    case BaselineLook::Black:
        look = QCoreApplication::translate("StaffStyle", "基線 太線");
        break;
    case BaselineLook::Red:
        look = QCoreApplication::translate("StaffStyle", "基線 赤");
        break;
    case BaselineLook::Blue:
        look = QCoreApplication::translate("StaffStyle", "基線 青");
        break;
    }
    // Built from pieces, so that each language keeps its own spacing: the
    // Japanese status bar parts them with full-width spaces, English with
    // commas.
    const QStringList parts = {QCoreApplication::translate("StaffStyle", "罫線: %1").arg(bands),
                               QCoreApplication::translate("StaffStyle", "中段 %1 mm").arg(mmText(style.middleMm)), look};
    // The separator is itself translated, so each language gives its own.
    return parts.join(QCoreApplication::translate("StaffStyle", "　"));
}

}  // namespace printing
