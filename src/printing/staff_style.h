#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <optional>

namespace printing {

enum class BaselineLook { Black, Red, Blue };

enum class StaffPreset { Even, Elementary, Free };

// How a four-line writing staff is ruled: its three bands (top, middle,
// bottom) as a ratio, the middle band's height in design millimetres (B5,
// before the paper factor) and the look of the third line, the baseline.
// The default is the evenly spaced staff every page was designed with.
struct StaffStyle
{
    double top = 1, middle = 1, bottom = 1;  // a ratio; only the proportions count
    double middleMm = kDefaultMiddleMm;
    BaselineLook baseline = BaselineLook::Black;
    // Whether the teacher chose the bands (the window's 罫線 dialog, or
    // --staff): sheets 1 and 2 are ruled 1:1:1 either way, but the trace
    // sheet only keeps a chosen ratio (see forTraceSheet). Not compared.
    bool ratioChosen = false;

    static constexpr double kDefaultMiddleMm = 5;
    static constexpr double kMinMiddleMm = 4;
    static constexpr double kMaxMiddleMm = 10;
    // The outer bands of a style given in millimetres.
    static constexpr double kMinOuterMm = 1;
    static constexpr double kMaxOuterMm = 10;

    // The bands of a preset (1:1:1, 5:9:5) with the default middle band and
    // baseline; Free gives the even staff, for the teacher to change.
    static StaffStyle preset(StaffPreset preset);

    bool operator==(const StaffStyle &other) const;
    bool operator!=(const StaffStyle &other) const { return !(*this == other); }
    bool isDefault() const { return *this == StaffStyle(); }
};

// The preset a style's ratio is (1:1:1, 5:9:5), or Free.
StaffPreset presetOf(const StaffStyle &style);
QString presetName(StaffPreset preset);  // the window's caption, e.g. "等間隔（中学校）"

// Where the four lines of one staff lie, top to bottom, in design
// millimetres (before the paper factor): as offsets below its top line
// (lines[0] == 0) as staffGeometry gives them, or on the page once placed
// with at(). A staff designed with its lines d apart is ruled with the
// style's bands scaled by d / 5 mm: the sheet's staves (d = 5) get the
// style's middle band exactly, the smaller staves of the extra pages keep
// their proportion to it.
struct StaffGeometry
{
    std::array<double, 4> lines{};

    double top() const { return lines[0]; }
    double middleTop() const { return lines[1]; }  // the second line: where x-height letters end
    double baseline() const { return lines[2]; }
    double bottom() const { return lines[3]; }
    double height() const { return lines[3] - lines[0]; }
    double middleBand() const { return lines[2] - lines[1]; }
    // The same staff with its top line at y.
    StaffGeometry at(double y) const { return {{y + lines[0], y + lines[1], y + lines[2], y + lines[3]}}; }
};

StaffGeometry staffGeometry(const StaffStyle &style, double designedGap = StaffStyle::kDefaultMiddleMm);

// The style the trace sheet rules its staves in: a chosen style as it is;
// otherwise 5:9:5 with the style's middle band and baseline, where a model's
// ascenders and descenders fill about nine tenths of the outer bands, as
// pupils are taught (b, d, h, l reach the top line), instead of little more
// than half of them on the even staff.
StaffStyle forTraceSheet(const StaffStyle &style);

// The baseline's pen colour: black, or a red or a blue light enough to print
// as a mid grey (never the dotted lines' black) on a grey-scale printer.
QRgb baselineColor(BaselineLook look);

// What is wrong with a staff style as the command line or the settings
// spell it. Only what and which text: the command line words it for the
// user (app/), the settings fall back to the default without a word.
struct StaffStyleProblem
{
    enum Kind {
        None,
        BandsNotThree,         // --staff neither a preset nor T:M:B
        BandNotNumber,         // a T:M:B band that is no finite number
        MiddleBandOutOfRange,  // M outside kMinMiddleMm..kMaxMiddleMm
        OuterBandOutOfRange,   // T or B outside kMinOuterMm..kMaxOuterMm
        BandWithMillimetres,   // --band beside T:M:B, which gives the middle band
        BandHeightOutOfRange,  // --band no finite number in range
        UnknownBaseline,       // --baseline not black, red, blue
    };
    Kind kind = None;
    QString text;  // the part given that is wrong, e.g. "nan", "green"
};

// The command line's and the settings' spelling: "1:1:1", "5:9:5" (presets,
// ratios) or "T:M:B" (three band heights in millimetres, which also give
// the middle band). Empty on a malformed or out-of-range text; *problem
// then says what is wrong.
std::optional<StaffStyle> parseStaffBands(const QString &text, StaffStyleProblem *problem = nullptr);
QString staffBandsText(const StaffStyle &style);  // the spelling parseStaffBands reads back
std::optional<BaselineLook> parseBaseline(const QString &text);  // black|red|blue
QString baselineText(BaselineLook look);

// The style the command line's --staff, --band (null when not given) and
// --baseline ask for; empty with *problem saying what is wrong when they do
// not make one.
std::optional<StaffStyle> staffStyleFromOptions(const QString &bands, const QString *band, const QString &baseline,
                                                StaffStyleProblem *problem = nullptr);

// One line for the status bar and the dialog, e.g. "罫線: 小学校（5:9:5） 中段 7 mm 赤".
QString staffStyleSummary(const StaffStyle &style);

}  // namespace printing
