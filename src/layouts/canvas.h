#pragma once

#include "layouts/text_places.h"
#include "printing/print_job.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace layouts {

// Draws a page designed in B5 millimetres and points: every position and
// size is multiplied by the paper factor (read when the canvas is made) in
// double precision and handed to the surface as single precision. Pen
// widths are device pixels and never scaled.
class Canvas
{
public:
    explicit Canvas(printing::PrintJob &job);

    double factor() const { return m_factor; }
    float scaled(double design) const { return float(design * m_factor); }

    void size(double points);
    void text(double x, double y, const QString &text);
    // Reads the next line of the working copy and prints it at (x, y).
    void nextLine(double x, double y);
    // The designed pen. With the bold pens (LineWeight::Bold) it keeps a
    // least width on paper, a thin line's or a frame's, and dotted lines
    // become short dashes.
    void pen(int16_t width, printing::DrawStyle style);
    void width(int16_t width);
    // The pen of a line pupils write on: the designed width, and with the
    // bold pens the heaviest least width.
    void baselinePen(int16_t width);
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2);
    // A four-line writing staff from x1 to x2, its top line at y0, designed
    // with its lines d apart and ruled in the job's staff style: the third
    // (the baseline) thick and solid first, in the style's colour, then the
    // others thin, black and dotted, top to bottom.
    void staff(double x1, double x2, double y0, double d);
    // Where that staff's lines lie, below its top line.
    printing::StaffGeometry staffLines(double d) const;
    // Reads the next line of the working copy without printing it, for an
    // item that does not fit on the page.
    void skipLine();

    printing::PrintJob &job() { return m_job; }

private:
    void setLeastWidth(int16_t width, double boldLeastMm);

    printing::PrintJob &m_job;
    double m_factor;
    bool m_bold;
};

// The ten pairs of a list, read where the job's reader stands: the prompts
// are taken from it, the answers read from a copy (the answer page and the
// practice print after a sheet read them again, as after sheet 1), each
// with the line the teacher knows it by.
struct ListPairs
{
    QStringList prompts;
    QStringList answers;
    QList<int> answerLines;
};
ListPairs readPairs(printing::JobInput &input);

// The staff style a job's staves are ruled in: as chosen, or on the trace
// sheet's job the trace sheet's own unless the teacher chose the bands.
printing::StaffStyle staffStyleOf(const printing::PrintOptions &options);

// Nothing is drawn lower than this far above the paper's bottom edge.
constexpr double kBottomMargin = 10;

// The lowest design position anything may reach on the paper.
double pageBottom(printing::Paper paper);

inline const QString kDateLine = QStringLiteral("月　　　日　（　　　）　№");

// "①" to "⑩".
QString circledNumber(int n);

// The right edge of the header frame, and of what the sheets rule.
constexpr double kFrameRight = 160;
// The divider between the heading field and the name field.
constexpr double kNameDivider = 79;
// The B5 page is 182 mm wide; printers leave about 5 mm at the edge unprinted.
constexpr double kPrintableRight = 182 - 5;

// Where the third heading line's cell ends below: the first row of every
// sheet starts lower (sheet 1's questions at 47, sheet 2's at 48, the
// staves of sheets 3 and 4 at 46).
constexpr double kHeadingBelowFrameBottom = 46;

// The three heading lines at the top left: the first two inside the header
// frame's left field (before the name field's divider), the third below the
// frame at y line3Y, to line3Right (the printable edge unless the sheet
// prints something beside it). Each is fitted to its cell (heading_fit.h).
QList<TextPlace> headingPlaces(double line3Y = 37, double line3Right = kPrintableRight);
// Draws them: as designed when they fit, as fitHeading sets them when not.
void headingLines(Canvas &page, double line3Y, double line3Right = kPrintableRight);

// Date line, name label and the score mark of the worksheet header.
void sheetHeaderTexts(Canvas &page);

// The header frame as four heavy lines and its two field dividers.
void sheetHeaderFrame(Canvas &page);

}  // namespace layouts
