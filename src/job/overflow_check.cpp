#include "job/overflow_check.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

#include <map>

namespace job {

using printing::AnswerPlacement;
using printing::Paper;
using printing::Sheet;

namespace {

// Where the layouts put each list line, in the design's B5 millimetres and
// points, and where its place ends: the name field's divider for the heading
// lines inside the header frame, the next column's number or the writing
// line for questions, the frame's right edge or the printable edge of the
// paper for answers. Kept beside the layouts' own numbers; the layouts' test
// table holds the positions, this table the room they leave.
struct Place
{
    int line;  // 1 to 23
    double x;
    double points;
    double limit;
};

constexpr double kFrameRight = 160;
// The B5 page is 182 mm wide; printers leave about 5 mm at the edge unprinted.
constexpr double kPrintableRight = 182 - 5;
constexpr double kNameDivider = 79;

void addHeading(QList<Place> &places)
{
    places.append({1, 18, 18, kNameDivider});
    places.append({2, 18, 15, kNameDivider});
    places.append({3, 15, 15, kFrameRight});
}

QList<Place> placesFor(Sheet sheet, AnswerPlacement answers)
{
    QList<Place> places;
    addHeading(places);
    if (sheet == Sheet::Staves) {
        // Two columns; the right column's numbers stand at 88.
        for (int k = 1; k <= 10; ++k)
            places.append({3 + k, k % 2 ? 19.0 : 94.0, 14, k % 2 ? 88.0 : kFrameRight});
        if (answers == AnswerPlacement::Bottom)
            for (int k = 1; k <= 10; ++k)
                places.append({13 + k, k % 2 ? 40.0 : 100.0, 15, k % 2 ? 100.0 : kFrameRight});
    } else {
        // The solid writing line of each row starts at 70.
        for (int k = 1; k <= 10; ++k)
            places.append({3 + k, 22, 14, 70});
        if (answers == AnswerPlacement::Right)
            for (int k = 1; k <= 10; ++k)
                places.append({13 + k, 130, 16, kPrintableRight});
    }
    if (answers == AnswerPlacement::AnswerPage)
        for (int k = 1; k <= 10; ++k)
            places.append({13 + k, 21, 18, kPrintableRight});
    if (answers == AnswerPlacement::PracticePrint)
        // The model answer stands before the row's box at 70.
        for (int k = 1; k <= 10; ++k)
            places.append({13 + k, 22, 18, 70});
    return places;
}

QString placeName(int line)
{
    if (line <= 3)
        return QCoreApplication::translate("Overflow", "見出し");
    const int k = line <= 13 ? line - 3 : line - 13;
    const QString number(QChar(0x2460 + k - 1));
    return line <= 13 ? QCoreApplication::translate("Overflow", "問題%1").arg(number)
                      : QCoreApplication::translate("Overflow", "答え%1").arg(number);
}

// How far the text runs past its place. A line thousands of characters long
// runs past with its first part already, which is all that is measured then.
double overrunMm(const QString &text, const Place &place, double factor, const MeasuringFont &font)
{
    constexpr qsizetype enough = 400;
    const auto over = [&](const QString &measured) {
        return place.x * factor + textWidthMm(measured, font, place.points * factor) - place.limit * factor;
    };
    if (text.size() > enough) {
        const double partly = over(text.left(enough));
        if (partly > 1)  // clearly past, whatever follows
            return partly;
    }
    return over(text);
}

}  // namespace

double textWidthMm(const QString &text, const MeasuringFont &font, double points)
{
    // Measured at a printer's resolution, where hinting barely rounds.
    constexpr int dpi = 1200;
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(int(dpi / 0.0254));
        image.setDotsPerMeterY(int(dpi / 0.0254));
        return image;
    }();
    QFont qfont(font.family);
    qfont.setPointSizeF(points);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    const QFontMetricsF metrics(qfont, &device);
    return metrics.horizontalAdvance(text) / dpi * 25.4;
}

QList<Overflow> findOverflows(const QStringList &lines, Sheet sheet, AnswerPlacement answers, Paper paper,
                              const MeasuringFont &font)
{
    const double factor = printing::paperFactor(paper);
    QList<Overflow> found;
    for (const Place &place : placesFor(sheet, answers)) {
        if (place.line > lines.size())
            continue;
        const QString &text = lines.at(place.line - 1);
        if (text.trimmed().isEmpty())
            continue;
        const double over = overrunMm(text, place, factor, font);
        // A tenth of a millimetre is lost in the ink.
        if (over > 0.1)
            found.append({place.line, placeName(place.line), over});
    }
    std::sort(found.begin(), found.end(), [](const Overflow &a, const Overflow &b) { return a.line < b.line; });
    return found;
}

QList<Overflow> findOverflowsInAnyLayout(const QStringList &lines, Paper paper, const MeasuringFont &font)
{
    std::map<int, Overflow> worst;
    for (Sheet sheet : {Sheet::Staves, Sheet::SingleLine})
        for (AnswerPlacement answers : {AnswerPlacement::Bottom, AnswerPlacement::Right, AnswerPlacement::AnswerPage,
                                        AnswerPlacement::PracticePrint})
            for (const Overflow &overflow : findOverflows(lines, sheet, answers, paper, font)) {
                auto it = worst.find(overflow.line);
                if (it == worst.end() || it->second.overMm < overflow.overMm)
                    worst[overflow.line] = overflow;
            }
    QList<Overflow> found;
    for (const auto &entry : worst)
        found.append(entry.second);
    return found;
}

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString overflowNote(const QList<Overflow> &overflows)
{
    if (overflows.isEmpty())
        return {};
    QStringList items;
    for (const Overflow &overflow : overflows)
        items << QCoreApplication::translate("Overflow", "%1行目（%2）").arg(overflow.line).arg(overflow.place);
    return QCoreApplication::translate("Overflow", "枠に入らない行：%1").arg(items.join(QStringLiteral("、")));
}

}  // namespace job
