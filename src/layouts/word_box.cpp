/*
 * Lays out a list of words as a framed box of short staves, one staff per word, in rows. planFor
 * is the shared step: it measures each word's ink on the staff, cuts a word too wide for the box
 * into hyphenated pieces, and wraps the widths into rows with sentence_words::wrap. height and
 * draw both call it with the same arguments, so the frame draw rules is as tall as the room a
 * caller asks height for. An empty list takes no room and draws nothing.
 */
#include "layouts/word_box.h"

#include "layouts/model_type.h"
#include "layouts/sentence_words.h"

namespace layouts::word_box {
namespace {

struct Plan
{
    printing::StaffGeometry staff;
    QList<QList<int>> rows;
    QStringList texts; // the words, one wider than the box in pieces
    QList<double> widths; // of each text's staff
};

Plan planFor(
    const printing::PrintOptions &options, const QString &family, const QStringList &words, double left, double right)
{
    Plan plan;
    plan.staff = printing::staffGeometry(staffStyleOf(options), kStaffGap);
    const ModelType type(family, plan.staff);
    const double room = right - left - 2 * kPadding;
    // A staff is as wide as the word's ink from its left edge to its right, plus kWordPad on each
    // side.
    const auto staffWidth = [&type](const QString &text) {
        const ModelType::Ink ink = type.ink(text);
        return ink.right - ink.left + 2 * kWordPad;
    };
    for (const QString &word : words) {
        // A word wider than the box goes on over the next rows, each piece
        // but the last ending in a hyphen.
        QString rest = word;
        // rest.size() > 1 stops a single character that is still too wide from looping for ever;
        // it is printed alone and overruns.
        while (staffWidth(rest) > room && rest.size() > 1) {
            qsizetype take = 1;
            // take grows while the next longer piece, with its hyphen, still fits; at least one
            // character is always taken, even if it does not fit.
            while (take + 1 < rest.size() && staffWidth(rest.left(take + 1) + QLatin1Char('-')) <= room)
                ++take;
            // A cut that would fall inside a surrogate pair is moved one place earlier, so the
            // pair stays whole; take > 1 keeps each piece at least one character long.
            if (rest.at(take).isLowSurrogate() && take > 1)
                --take;
            plan.texts.append(rest.left(take) + QLatin1Char('-'));
            plan.widths.append(staffWidth(plan.texts.last()));
            rest.remove(0, take);
        }
        plan.texts.append(rest);
        plan.widths.append(staffWidth(rest));
    }
    plan.rows = sentence_words::wrap(plan.widths, kWordGap, room);
    return plan;
}

} // namespace

double height(
    const printing::PrintOptions &options, const QString &family, const QStringList &words, double left, double right)
{
    if (words.isEmpty())
        return 0;
    const Plan plan = planFor(options, family, words, left, right);
    const qsizetype rows = plan.rows.size();
    // Padding above and below, each row's staff, and a kRowGap between rows: three rows take 2 ×
    // kPadding + 3 × staff height + 2 × kRowGap.
    return 2 * kPadding + rows * plan.staff.height() + (rows - 1) * kRowGap;
}

void draw(Canvas &page, const QString &family, const QStringList &words, double left, double right, double top)
{
    if (words.isEmpty())
        return;
    const printing::PrintOptions &options = page.job().options;
    const Plan plan = planFor(options, family, words, left, right);
    printing::PageSurface &surface = page.job().surface;
    const printing::SurfaceFont before = surface.font();
    surface.setFontName(family);
    surface.setForeColor(qRgb(0, 0, 0));
    double y = top + kPadding;
    // The staves are ruled only after all the words, once the print font is back on the surface.
    QList<QPair<double, double>> staves; // x1, x2 for each word, ruled after the words
    QList<double> staffTops;
    for (const QList<int> &row : plan.rows) {
        const printing::StaffGeometry staff = plan.staff.at(y);
        const ModelType type(family, staff);
        double x = left + kPadding;
        for (int i : row) {
            const QString &word = plan.texts.at(i);
            page.size(type.pointSize());
            // The word's ink left edge is subtracted, so its ink starts kWordPad inside its staff
            // whatever the glyph's side bearing.
            page.text(x + kWordPad - type.ink(word).left, type.textTop(), word);
            staves.append({ x, x + plan.widths.at(i) });
            staffTops.append(y);
            x += plan.widths.at(i) + kWordGap;
        }
        y += plan.staff.height() + kRowGap;
    }
    surface.setFont(before);
    for (int i = 0; i < staves.size(); ++i)
        page.staff(staves.at(i).first, staves.at(i).second, staffTops.at(i), kStaffGap);
    page.pen(1, printing::DrawStyle::Solid);
    // The frame's bottom comes from height, which plans the same words again, so the box closes
    // just below the last row's padding.
    page.box(left, top, right, top + height(options, family, words, left, right));
}

} // namespace layouts::word_box
