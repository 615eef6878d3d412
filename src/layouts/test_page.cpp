/*
 * Draws the printer test page: grey patches, solid and dotted sample lines in six widths, five
 * model-word samples in different inks, and four staves in two presets and two weights, each
 * section under its heading and each sample labelled. The patch and model helpers put back the
 * colour, least width or font they change, so the labels after them print in black in the print
 * font. Each staff is drawn through a PrintJob of its own that shares the surface, which leaves
 * the job's own options as they were.
 */
#include "layouts/test_page.h"

#include "layouts/canvas.h"
#include "layouts/model_ink.h"
#include "printing/staff_style.h"

namespace layouts::test_page {

using printing::DrawStyle;

namespace {

// Each line width takes one kLinePitch row, so the six widths run from 62 to 87 mm; every heading
// stands 7 mm above its section's top.
constexpr double kLinesTop = 62;
constexpr double kLinePitch = 5;
constexpr double kModelsTop = 132;
constexpr double kStavesTop = 178;

// Printed pages read the same whatever the interface's language, as every
// sheet does: the page is the Japanese teacher's, like the sheets it tests.
QString printed(const char *text)
{
    return QString::fromUtf8(text);
}

// A patch of one grey, filled with overlapping solid strokes: the surface
// draws lines and outlines only, and strokes that overlap leave no gap at
// any resolution.
void patch(Canvas &page, double left, double top, int luminance)
{
    printing::PageSurface &surface = page.job().surface;
    surface.setDrawColor(modelGreyColor(luminance));
    surface.setDrawStyle(DrawStyle::Solid);
    surface.setDrawWidth(1);
    const double strokeMm = 0.6;
    surface.setDrawLeastMm(float(strokeMm));
    // The strokes are half a stroke apart, so each one overlaps the next by half. The spacing is
    // divided by the page's factor, so that on paper it stays half of the 0.6 mm stroke. With a
    // factor of 1 the step is 0.3 and a 12 mm patch gets strokes from top+0.3 to top+11.7, 39 in
    // all.
    const double step = strokeMm / 2 / page.factor();
    // The loop stops half a step short of the patch's bottom, so the last stroke's width does not
    // spill well past the patch.
    for (double y = top + step; y < top + kPatchHeight - step / 2; y += step)
        page.line(left, y, left + kPatchWidth, y);
    // Black ink and no least width are restored so that the label under the patch, and the samples
    // after it, are not drawn grey or thickened.
    surface.setDrawLeastMm(0);
    surface.setDrawColor(qRgb(0, 0, 0));
}

void heading(Canvas &page, double y, const QString &text)
{
    page.size(11);
    page.text(15, y, text);
}

// A model of the word in a style, with its label below.
void model(
    Canvas &page, const QString &family, double x, double y, printing::ModelStyle style, int grey, const QString &label)
{
    // Options made only for this sample carry its style and grey, so inkModels sets the surface
    // for this one model and not for the job's own model settings.
    printing::FixedPrintOptions inked;
    inked.modelStyleValue = style;
    inked.modelGreyValue = grey;
    printing::PageSurface &surface = page.job().surface;
    const printing::SurfaceFont printFont = surface.font();
    surface.setFontName(family);
    inkModels(surface, inked);
    page.size(26);
    page.text(x, y, kModelWord);
    // The print font is put back before the label, so the label is not set in the model's family.
    surface.setFont(printFont);
    page.size(8);
    page.text(x, y + 14, label);
}

// One staff ruled in a style and weight, with its label above.
void staff(printing::PrintJob &job, double x, double y, printing::StaffPreset preset, printing::LineWeight weight,
    const QString &label)
{
    // The options keep the job's paper and its baseline setting but take the preset and the
    // weight, so only these two change from one sample to the next.
    printing::FixedPrintOptions ruled;
    ruled.paperValue = job.options.paper();
    ruled.staffStyleValue = printing::StaffStyle::preset(preset);
    ruled.staffStyleValue.baseline = job.options.staffStyle().baseline;
    ruled.lineWeightValue = weight;
    printing::PrintJob styled { job.surface, ruled, job.input };
    Canvas page(styled);
    page.size(8);
    page.text(x, y - 6, label);
    page.staff(x, x + 70, y, 5);
}

} // namespace

QList<int> patchLuminances()
{
    return { 10, 20, 30, 40, 50, 60, 70, 80, 90 };
}

QList<double> lineWidthsMm()
{
    return { 0.04, 0.08, 0.12, 0.2, 0.35, 0.5 };
}

QString patchLabel(int luminance)
{
    return QStringLiteral("%1%").arg(luminance);
}

QString lineLabel(double widthMm, bool dotted)
{
    // The width prints with two decimals: 0.04 reads "0.04 mm" and 0.2 reads "0.20 mm".
    return (dotted ? printed("点線 %1 mm") : printed("実線 %1 mm")).arg(widthMm, 0, 'f', 2);
}

void draw(printing::PrintJob &job)
{
    Canvas page(job);
    page.size(16);
    page.text(15, 8, printed("印刷機の試し刷り"));
    page.size(8);
    page.text(15, 16, printed("この紙を印刷機の「文字」と「写真」で刷り比べ、残る灰色・線・手本を見てください。"));

    heading(page, kPatchTop - 7, printed("灰色の明るさ（手本の灰色は 40%〜85%）"));
    const QList<int> greys = patchLuminances();
    // The patches stand kPatchPitch 16 mm apart and are 15 mm wide, which leaves 1 mm gaps; nine
    // patches span x 15 to 158 mm.
    for (int i = 0; i < greys.size(); ++i) {
        const double left = kPatchLeft + kPatchPitch * i;
        patch(page, left, kPatchTop, greys.at(i));
        page.pen(1, DrawStyle::Solid);
        page.size(8);
        page.text(left + 3, kPatchTop + kPatchHeight + 1, patchLabel(greys.at(i)));
    }

    heading(page, kLinesTop - 7, printed("線の太さ"));
    const QList<double> widths = lineWidthsMm();
    printing::PageSurface &surface = job.surface;
    for (int i = 0; i < widths.size(); ++i) {
        // dotted takes 0 and then 1: each width's solid sample goes in the left column at x 15 and
        // its dotted one at x 95, on the same row.
        for (int dotted = 0; dotted < 2; ++dotted) {
            const double x = dotted ? 95 : 15;
            const double y = kLinesTop + kLinePitch * i;
            page.size(8);
            page.text(x, y - 1.5, lineLabel(widths.at(i), dotted));
            // Each sample sets its width, style and least width itself, because the sample before
            // it left its own settings on the surface.
            surface.setDrawWidth(1);
            surface.setDrawStyle(dotted ? DrawStyle::Dotted : DrawStyle::Solid);
            surface.setDrawLeastMm(float(widths.at(i)));
            page.line(x + 26, y + 1, x + 76, y + 1);
        }
    }
    // The least width is cleared after the loop so the models and staves below are not drawn with
    // the last sample's 0.5 mm.
    surface.setDrawLeastMm(0);

    heading(page, kModelsTop - 7, printed("手本の濃さと形"));
    const QString family = job.options.modelFont();
    const struct
    {
        printing::ModelStyle style;
        int grey;
        QString label;
    } models[] = { { printing::ModelStyle::Grey, 80, printed("うすい 80%") },
        { printing::ModelStyle::Grey, printing::kDefaultModelGrey,
            printed("ふつう %1%").arg(printing::kDefaultModelGrey) },
        { printing::ModelStyle::Grey, 50, printed("こい 50%") },
        { printing::ModelStyle::Outline, 0, printed("中抜き") },
        { printing::ModelStyle::Dots, 0, printed("点線の字") } };
    // Five samples 33 mm apart, from x 15 to 147, all in the job's model font.
    for (int i = 0; i < 5; ++i)
        model(page, family, 15 + 33 * i, kModelsTop, models[i].style, models[i].grey, models[i].label);

    heading(page, kStavesTop - 7, printed("４本線"));
    using printing::LineWeight;
    using printing::StaffPreset;
    // Two columns at x 15 and 95 and two rows 30 mm apart; each staff runs 70 mm from its x, with
    // its label 6 mm above.
    staff(job, 15, kStavesTop + 6, StaffPreset::Even, LineWeight::Fine, printed("1:1:1 細い罫線"));
    staff(job, 95, kStavesTop + 6, StaffPreset::Even, LineWeight::Bold, printed("1:1:1 太い罫線"));
    staff(job, 15, kStavesTop + 36, StaffPreset::Elementary, LineWeight::Fine, printed("5:9:5 細い罫線"));
    staff(job, 95, kStavesTop + 36, StaffPreset::Elementary, LineWeight::Bold, printed("5:9:5 太い罫線"));
}

} // namespace layouts::test_page
