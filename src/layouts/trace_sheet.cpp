// Sheet 3: trace the grey model on the staff, then copy it beside.
#include "layouts/trace_sheet.h"

#include "layouts/canvas.h"
#include "layouts/model_ink.h"
#include "printing/fonts.h"

#include <QCoreApplication>
#include <QFontInfo>

namespace layouts::trace_sheet {
namespace {

constexpr double kNumberX = 13;
constexpr double kPromptX = 19;
constexpr double kPromptRight = kStaffLeft - 2;
constexpr double kPromptSize = 12;
constexpr double kSmallestPromptSize = 7;
constexpr double kNumberSize = 14;

// A long prompt is set smaller until it fits before the staff.
double promptSize(const QString &family, const QString &prompt)
{
    // The room before the staff is kPromptRight − kPromptX = 48 − 19 = 29 mm. A prompt that
    // measures 40 mm at 12 pt is set at 12 × 29 / 40 = 8.7 pt. One that measures 80 mm would need
    // 4.35 pt, so it stops at 7 pt and runs past the room.
    const double room = kPromptRight - kPromptX;
    const double width = printing::textWidthMm(family, kPromptSize, prompt);
    if (width <= room)
        return kPromptSize;
    return qMax(kSmallestPromptSize, kPromptSize * room / width);
}

// Prints text at x with its baseline on the staff's baseline.
void onBaseline(Canvas &page, double x, const printing::StaffGeometry &staff, double points, const QString &text)
{
    const QString family = page.job().surface.fontName();
    page.size(points);
    // page.text is given the top of the text, so the top is placed one ascent above the staff's
    // baseline, which puts the text's own baseline on it.
    page.text(x, staff.baseline() - ascentMm(family, points), text);
}

}  // namespace

printing::StaffGeometry Rows::row(int i) const
{
    // Row i is the shared geometry moved so that its top sits pitch × i below the first staff's
    // top.
    return geometry.at(top + pitch * i);
}

Rows rowsFor(const printing::PrintOptions &options)
{
    Rows rows;
    // The staves end at the sheet's last staff line or at the page's bottom, whichever is higher.
    const double bottom = qMin(kLastStaffBottom, pageBottom(options.paper()));
    const double room = bottom - kFirstStaffTop;
    const printing::StaffStyle style = staffStyleOf(options);
    rows.geometry = printing::staffGeometry(style, rows.designedGap);
    // The tallest staff that still leaves ten staves with kLeastStaffGap between them. With a 200
    // mm room it is (200 − 27) / 10 = 17.3 mm.
    const double tallest = (room - 9 * kLeastStaffGap) / 10;
    if (rows.geometry.height() > tallest) {
        // Only when the style is too tall: the gap is cut by the ratio and the geometry is rebuilt
        // from it. A 20 mm staff in that 200 mm room gets 5 × 17.3 / 20 = 4.325.
        rows.designedGap *= tallest / rows.geometry.height();
        rows.geometry = printing::staffGeometry(style, rows.designedGap);
    }
    // Nine pitches put the first staff's top at kFirstStaffTop and the last staff's bottom on the
    // bottom. With 200 mm of room and 15 mm staves the pitch is 185 / 9 ≈ 20.6 mm, which leaves
    // about 5.6 mm between staves.
    rows.pitch = (room - rows.geometry.height()) / 9;
    return rows;
}

QList<TooLong> draw(printing::PrintJob &job, const QString &modelFamily)
{
    Canvas page(job);
    const Rows rows = rowsFor(job.options);
    auto staffOfRow = [&rows](int i) { return rows.row(i); };
    headingLines(page, 37);
    const ListPairs pairs = readPairs(job.input);
    const QStringList &prompts = pairs.prompts;
    const QStringList &answers = pairs.answers;
    const QList<int> &lines = pairs.answerLines;

    const QString printFamily = job.surface.fontName();
    // Rows are read by index 0 to 9, so the pairs must hold at least ten prompts, answers and
    // answer lines.
    for (int i = 0; i < 10; ++i)
        onBaseline(page, kPromptX, staffOfRow(i), promptSize(printFamily, prompts.at(i)), prompts.at(i));

    QList<TooLong> tooLong;
    // The print font is saved before the models switch the surface to modelFamily and to the model
    // ink, and it is restored once all ten models are drawn.
    const printing::SurfaceFont printFont = job.surface.font();
    job.surface.setFontName(modelFamily);
    inkModels(job.surface, job.options);
    for (int i = 0; i < 10; ++i) {
        const printing::StaffGeometry staff = staffOfRow(i);
        const ModelType type(modelFamily, staff);
        const QString &word = answers.at(i);
        page.size(type.pointSize());
        page.text(kStaffLeft + kModelInset, type.textTop(), word);
        // An answer with no room for a copy is still printed; it is only reported, with its
        // word-list line.
        if (!hasRoomToCopy(type, word))
            tooLong.append({word, lines.at(i)});
    }
    job.surface.setFont(printFont);

    // The header, the circled numbers and the staves come after the print font is back, so none of
    // them is set in the model family.
    sheetHeaderTexts(page);
    for (int i = 0; i < 10; ++i)
        onBaseline(page, kNumberX, staffOfRow(i), kNumberSize, circledNumber(i + 1));
    sheetHeaderFrame(page);
    for (int i = 0; i < 10; ++i) {
        const printing::StaffGeometry staff = staffOfRow(i);
        page.staff(kStaffLeft, kStaffRight, staff.top(), rows.designedGap);
        // Closed at both ends, so that each staff reads as one, however
        // close the next one is.
        page.pen(1, printing::DrawStyle::Solid);
        // The upright lines close the staff at both ends, from its top line to its bottom line.
        page.line(kStaffLeft, staff.top(), kStaffLeft, staff.bottom());
        page.line(kStaffRight, staff.top(), kStaffRight, staff.bottom());
    }
    return tooLong;
}

bool hasRoomToCopy(const ModelType &type, const QString &word)
{
    // The trimmed width counts twice, once for the model and once for the copy. On the 110 mm
    // staff, with a 2 mm inset and a 4 mm gap, the word fits when it is 52 mm wide or less.
    const double width = type.width(word.trimmed());
    return kModelInset + width + kCopyGap + width <= kStaffRight - kStaffLeft;
}

QString modelFamilyInEffect(const QString &asked)
{
    return printing::installedFamily(asked);
}

FitReport fit(const printing::PrintOptions &options)
{
    FitReport report;
    report.page = QCoreApplication::translate("StaffFit", "用紙３");
    const Rows rows = rowsFor(options);
    // Only a gap that rowsFor had to shrink gives a note; a report left empty prints nothing.
    if (rows.designedGap < kDesignedGap) {
        const double factor = printing::paperFactor(options.paper());
        // The asked band is ruled at the style's own gap and the printed one at the shrunk gap,
        // both scaled to millimetres on paper.
        const double asked = printing::staffGeometry(staffStyleOf(options)).middleBand() * factor;
        const double printed = rows.geometry.middleBand() * factor;
        // Tenths of a millimetre, or hundredths where tenths would read alike.
        int decimals = 1;
        // The decimals grow until the two values read differently, up to three. Asked 4.0 and
        // printed 3.96 both read "4.0", so they print as "4.00" and "3.96". Past three decimals
        // they print as they are, even when they still read alike.
        while (decimals < 3 && QString::number(asked, 'f', decimals) == QString::number(printed, 'f', decimals))
            ++decimals;
        report.notes.append(QCoreApplication::translate("StaffFit",
                                                        "%1: 10段の罫線が用紙に入らないため、中の帯を %2 mm ではなく"
                                                        " %3 mm で印刷します。")
                                .arg(report.page, QString::number(asked, 'f', decimals),
                                     QString::number(printed, 'f', decimals)));
    }
    return report;
}

QList<TextPlace> textPlaces()
{
    QList<TextPlace> places = headingPlaces();
    for (int k = 1; k <= 10; ++k) {
        TextPlace prompt{3 + k, kPromptX, kPromptSize, kPromptRight, TextPlace::Shrinking};
        prompt.smallestPoints = kSmallestPromptSize;
        places.append(prompt);
    }
    for (int k = 1; k <= 10; ++k) {
        // The model gets no point size here: ModelType sizes it to the row's staff, and row says
        // which staff that is.
        TextPlace model{13 + k, kStaffLeft + kModelInset, 0, kStaffRight, TextPlace::Model};
        model.row = k - 1;
        places.append(model);
    }
    return places;
}

}  // namespace layouts::trace_sheet
