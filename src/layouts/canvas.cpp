#include "layouts/canvas.h"

namespace layouts {

using printing::DrawStyle;

Canvas::Canvas(printing::PrintJob &job) : m_job(job), m_factor(printing::paperFactor(job.options.paper())) {}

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
    m_job.surface.setDrawWidth(width);
    m_job.surface.setDrawStyle(style);
}

void Canvas::width(int16_t width)
{
    m_job.surface.setDrawWidth(width);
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
    return printing::staffGeometry(m_job.options.staffStyle(), d);
}

void Canvas::staff(double x1, double x2, double y0, double d)
{
    const printing::StaffStyle style = m_job.options.staffStyle();
    const auto &at = printing::staffGeometry(style, d).lines;
    pen(3, DrawStyle::Solid);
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
    m_job.input.next();
}

double pageBottom(printing::Paper paper)
{
    return printing::paperHeightMm(paper) / printing::paperFactor(paper) - kBottomMargin;
}

QString circledNumbers(const QList<int> &items)
{
    QStringList numbers;
    for (int n : items)
        numbers.append(circledNumber(n));
    return numbers.join(QStringLiteral("、"));
}

QString circledNumber(int n)
{
    return QString(QChar(0x2460 + n - 1));
}

void headingLines(Canvas &page, double line3Y)
{
    page.size(18);
    page.nextLine(18, 17);
    page.size(15);
    page.nextLine(18, 26);
    page.size(15);
    page.nextLine(15, line3Y);
}

void sheetHeaderTexts(Canvas &page)
{
    page.size(12);
    page.text(110, 10, kDateLine);
    page.size(12);
    const QString label = printing::nameLabelText(page.job().options.nameLabel());
    if (!label.isEmpty())
        page.text(82, 18, label);
    page.text(155, 26, QStringLiteral("点"));
}

void sheetHeaderFrame(Canvas &page)
{
    page.pen(6, DrawStyle::Solid);
    page.line(15, 15, 160, 15);
    page.line(15, 15, 15, 33);
    page.line(15, 33, 160, 33);
    page.line(160, 15, 160, 33);
    page.width(3);
    page.line(79, 15, 79, 33);
    page.line(143, 15, 143, 33);
}

}  // namespace layouts
