#include "layouts/heading_fit.h"

#include "printing/fonts.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace layouts {
namespace {

// Measured at 1000 pixels, as printing::textWidthMm measures: a width in
// these pixels times this and the point size is design millimetres.
constexpr int kPixels = 1000;
constexpr double kMmPerPixelPoint = 25.4 / 72 / kPixels;
// What runs past by less is lost in the ink (as the list checks count it).
constexpr double kInkMm = 0.1;
// A heading set smaller keeps this clear of what ends its room (the name
// field's divider), rather than touching it.
constexpr double kClearMm = 1;
// Past twice its room at the smallest size a text cannot go on two lines:
// a very long line is cut without trying every place to break it.
constexpr double kNoTwoLines = 2.2;

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Where a line may break: as Unicode's line breaking allows (after a space,
// between Japanese letters, not before 「。」), or between any two letters
// in a text that has no such place (a single long word).
QList<qsizetype> breaksOf(const QString &text)
{
    QList<qsizetype> breaks;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype p = lines.toNextBoundary(); p > 0 && p < text.size(); p = lines.toNextBoundary())
        if (lines.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)
            breaks.append(p);
    if (!breaks.isEmpty())
        return breaks;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = letters.toNextBoundary(); p > 0 && p < text.size(); p = letters.toNextBoundary())
        breaks.append(p);
    return breaks;
}

struct TwoLines
{
    QString first, second;
    double widest = 0;  // pixels
};

// The break that makes the wider of the two lines narrowest.
std::optional<TwoLines> balancedBreak(const QFontMetricsF &metrics, const QString &text)
{
    std::optional<TwoLines> best;
    for (qsizetype p : breaksOf(text)) {
        TwoLines two{trimmedEnd(text.left(p)), text.mid(p).trimmed()};
        if (two.first.isEmpty() || two.second.isEmpty())
            continue;
        two.widest = qMax(metrics.horizontalAdvance(two.first), metrics.horizontalAdvance(two.second));
        if (!best || two.widest < best->widest)
            best = two;
    }
    return best;
}

// The longest start of the text, ended where a line may break, that fits
// the room (or any start that does, when no break gives one).
qsizetype fittingStart(const QFontMetricsF &metrics, const QString &text, double roomPixels)
{
    qsizetype fits = 0;
    for (qsizetype p : breaksOf(text)) {
        if (metrics.horizontalAdvance(trimmedEnd(text.left(p))) > roomPixels)
            break;
        fits = p;
    }
    if (fits > 0)
        return fits;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = letters.toNextBoundary(); p > 0 && p < text.size(); p = letters.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(p)) > roomPixels)
            break;
        fits = p;
    }
    return fits;
}

}  // namespace

FittedHeading fitHeading(const TextPlace &place, const QString &text, const HeadingFont &font)
{
    QFont measured = printing::unhintedFont(font.family, kPixels);
    measured.setBold(font.bold);
    measured.setItalic(font.italic);
    const QFontMetricsF metrics(measured);
    const double lineHeightPerPoint = metrics.height() * kMmPerPixelPoint;

    FittedHeading fit;
    fit.points = place.points;
    fit.lines = QStringList{text};
    fit.lineHeight = lineHeightPerPoint * place.points;
    const double width = metrics.horizontalAdvance(text) * kMmPerPixelPoint;  // at one point
    if (text.trimmed().isEmpty() || place.x + width * place.points <= place.limit + kInkMm)
        return fit;

    // One line, smaller.
    const double room = place.limit - place.x - kClearMm;
    const double smallest = place.smallestPoints;
    if (room / width >= smallest) {
        fit.points = room / width;
        fit.lineHeight = lineHeightPerPoint * fit.points;
        return fit;
    }

    // Two lines, each as large as the cell's height and width allow.
    const QString words = text.trimmed();
    const double tallestForTwo = (place.bottom - place.top) / (2 * lineHeightPerPoint);
    if (tallestForTwo >= smallest && width * smallest <= kNoTwoLines * room) {
        if (const std::optional<TwoLines> two = balancedBreak(metrics, words)) {
            const double points = std::min({place.points, tallestForTwo, room / (two->widest * kMmPerPixelPoint)});
            if (points >= smallest) {
                fit.points = points;
                fit.lines = QStringList{two->first, two->second};
                fit.lineHeight = lineHeightPerPoint * points;
                return fit;
            }
        }
    }

    // Cut at the smallest size: what fits of it, and "…" where it stops.
    fit.cut = true;
    fit.points = smallest;
    fit.lineHeight = lineHeightPerPoint * smallest;
    const double roomPixels = room / (kMmPerPixelPoint * smallest);
    if (tallestForTwo >= smallest) {
        const qsizetype start = fittingStart(metrics, words, roomPixels);
        fit.lines = QStringList{trimmedEnd(words.left(start)),
                                metrics.elidedText(words.mid(start).trimmed(), Qt::ElideRight, roomPixels)};
    } else {
        fit.lines = QStringList{metrics.elidedText(words, Qt::ElideRight, roomPixels)};
    }
    return fit;
}

}  // namespace layouts
