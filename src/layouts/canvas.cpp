/*
 * Draws a page's design onto the job's surface. Canvas turns design millimetres and points into
 * paper units by the paper factor, and sets pens with the bold least widths. It prints text either
 * as given or read line by line from the job's input. The free functions build the shared
 * worksheet parts on it: the header frame and texts, the three fitted heading lines and the ten
 * list pairs. Each reads the job's input in the order the sheet's lines come.
 */
#include "layouts/canvas.h"

#include "layouts/heading_fit.h"
#include "printing/line_weight.h"

namespace layouts {

using printing::DrawStyle;

// The factor and the bold choice are read once here as plain values, so options changed later do
// not reach this canvas.
Canvas::Canvas(printing::PrintJob &job)
    : m_job(job), m_factor(printing::paperFactor(job.options.paper())),
      m_bold(job.options.lineWeight() == printing::LineWeight::Bold)
{
}

void Canvas::size(double points)
{
    m_job.surface.setFontSize(scaled(points));
}

void Canvas::text(double x, double y, const QString &text)
{
    m_job.surface.setCurrentX(scaled(x));
    m_job.surface.setCurrentY(scaled(y));
    m_job.surface.printLine(text);
}

void Canvas::nextLine(double x, double y)
{
    m_job.surface.setCurrentX(scaled(x));
    m_job.surface.setCurrentY(scaled(y));
    m_job.surface.printLine(m_job.input.next());
}

void Canvas::pen(int16_t width, DrawStyle style)
{
    // Only dotted lines change under the bold pens; solid and other styles pass through as given.
    m_job.surface.setDrawStyle(m_bold && style == DrawStyle::Dotted ? DrawStyle::ShortDashes : style);
    this->width(width);
}

void Canvas::width(int16_t width)
{
    // The designed pens are one printer dot for the thin lines and several
    // for the frames and dividers.
    setLeastWidth(width, width > 1 ? printing::kBoldFrameMm : printing::kBoldThinLineMm);
}

void Canvas::baselinePen(int16_t width)
{
    m_job.surface.setDrawStyle(DrawStyle::Solid);
    setLeastWidth(width, printing::kBoldBaselineMm);
}

void Canvas::setLeastWidth(int16_t width, double boldLeastMm)
{
    m_job.surface.setDrawWidth(width);
    // A least width of 0 leaves the designed device-pixel width alone.
    m_job.surface.setDrawLeastMm(m_bold ? float(boldLeastMm) : 0);
}

void Canvas::line(double x1, double y1, double x2, double y2)
{
    m_job.surface.drawLine(scaled(x1), scaled(y1), scaled(x2), scaled(y2), printing::LineKind::Line);
}

void Canvas::box(double x1, double y1, double x2, double y2)
{
    m_job.surface.drawLine(scaled(x1), scaled(y1), scaled(x2), scaled(y2), printing::LineKind::Box);
}

printing::StaffGeometry Canvas::staffLines(double d) const
{
    return printing::staffGeometry(staffStyleOf(m_job.options), d);
}

void Canvas::staff(double x1, double x2, double y0, double d)
{
    const printing::StaffStyle style = staffStyleOf(m_job.options);
    const auto &at = printing::staffGeometry(style, d).lines;
    // The baseline goes first with its own pen and colour, and the colour is then reset to black,
    // otherwise the dotted lines would take the baseline's colour.
    baselinePen(3);
    m_job.surface.setDrawColor(printing::baselineColor(style.baseline));
    line(x1, y0 + at[2], x2, y0 + at[2]);
    m_job.surface.setDrawColor(qRgb(0, 0, 0));
    pen(1, DrawStyle::Dotted);
    line(x1, y0 + at[0], x2, y0 + at[0]);
    line(x1, y0 + at[1], x2, y0 + at[1]);
    line(x1, y0 + at[3], x2, y0 + at[3]);
}

void Canvas::skipLine()
{
    // Advancing the reader keeps later lines matched to their places when this item is not drawn.
    m_job.input.next();
}

ListPairs readPairs(printing::JobInput &input)
{
    ListPairs pairs;
    for (int i = 0; i < 10; ++i)
        pairs.prompts.append(input.next());
    // Reading the answers from a copy leaves input just after the tenth prompt; answerLines holds
    // the copy's linesRead after each answer.
    printing::JobInput ahead = input;
    for (int i = 0; i < 10; ++i) {
        pairs.answers.append(ahead.next());
        pairs.answerLines.append(ahead.linesRead());
    }
    return pairs;
}

printing::StaffStyle staffStyleOf(const printing::PrintOptions &options)
{
    // The practice pages of a trace sheet's job are ruled like the sheet.
    if (options.sheet() == printing::Sheet::Trace || options.sheet() == printing::Sheet::Sentences)
        return printing::forTraceSheet(options.staffStyle());
    return options.staffStyle();
}

double pageBottom(printing::Paper paper)
{
    // Dividing the paper's height by the factor gives it in design millimetres, the units every
    // caller's positions use.
    return printing::paperHeightMm(paper) / printing::paperFactor(paper) - kBottomMargin;
}

QString circledNumber(int n)
{
    // Code points run on from ① at 0x2460, so n=1 gives ① and n=10 gives 0x2469, ⑩; n outside
    // 1..10 gives other characters.
    return QString(QChar(0x2460 + n - 1));
}

QList<TextPlace> headingPlaces(double line3Y, double line3Right)
{
    // Line 1 down to line 2; line 2 down to the frame's heavy bottom line
    // (at 33), clear of its ink.
    const auto place = [](int line, double x, double points, double limit, double top, double bottom) {
        TextPlace heading{line, x, points, limit, TextPlace::Heading, kSmallestHeadingPoints};
        heading.top = top;
        heading.bottom = bottom;
        return heading;
    };
    return {place(1, 18, 18, kNameDivider, 17, 26), place(2, 18, 15, kNameDivider, 26, 32.5),
            place(3, 15, 15, line3Right, line3Y, kHeadingBelowFrameBottom)};
}

void headingLines(Canvas &page, double line3Y, double line3Right)
{
    const printing::SurfaceFont &font = page.job().surface.font();
    for (const TextPlace &place : headingPlaces(line3Y, line3Right)) {
        // Each of the three places takes the next input line in turn, so the heading always
        // consumes three lines.
        const QString text = page.job().input.next();
        const FittedHeading fit = fitHeading(place, text, {font.name, font.bold, font.italic});
        page.size(fit.points);
        // A heading that fitHeading splits prints from the cell's top, each line lineHeight lower.
        for (int i = 0; i < fit.lines.size(); ++i)
            page.text(place.x, place.top + i * fit.lineHeight, fit.lines.at(i));
    }
}

void sheetHeaderTexts(Canvas &page)
{
    page.size(12);
    page.text(110, 10, kDateLine);
    page.size(12);
    const QString label = printing::nameLabelText(page.job().options.nameLabel());
    // With no label text the name field stays blank.
    if (!label.isEmpty())
        page.text(82, 18, label);
    page.text(155, 26, QStringLiteral("点"));
}

void sheetHeaderFrame(Canvas &page)
{
    page.pen(6, DrawStyle::Solid);
    page.line(15, 15, kFrameRight, 15);
    page.line(15, 15, 15, 33);
    page.line(15, 33, kFrameRight, 33);
    page.line(kFrameRight, 15, kFrameRight, 33);
    // width keeps the solid style set above and only thins the pen for the two dividers.
    page.width(3);
    page.line(kNameDivider, 15, kNameDivider, 33);
    page.line(143, 15, 143, 33);
}

}  // namespace layouts
