/*
 * Checks a word list's lines against the places the layouts give them, and words what runs past
 * for the teacher. findOverflows walks the layouts' text places for one set of options and builds
 * Overflow records. It measures each printed line in the print font, and for models and sentences
 * it asks the trace and sentence sheets whether they fit. findOverflowsInAnyLayout repeats this
 * over every sheet and answer placement for the editor. The note functions turn a list of records
 * into one translated sentence each, sorting them by kind through the noRoomToCopy and
 * sentenceTooLong flags.
 */
#include "job/overflow_check.h"

#include "layouts/heading_fit.h"
#include "layouts/sentence_sheet.h"
#include "layouts/sentence_words.h"
#include "layouts/text_places.h"
#include "layouts/trace_sheet.h"
#include "platform/sentence_list.h"
#include "printing/fonts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include <map>

namespace job {

using printing::AnswerPlacement;
using printing::Paper;
using printing::PrintOptions;
using printing::Sheet;

namespace {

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
double overrunMm(const QString &text, double x, double points, double limit, double factor, const MeasuringFont &font)
{
    // Positive when past, with every length scaled by the paper's factor: x 20 mm, a 90 mm text
    // and a limit of 100 mm at factor 1 give 10 mm.
    constexpr qsizetype enough = 400;
    const auto over = [&](const QString &measured) {
        return x * factor + printing::textWidthMm(font.family, points * factor, measured, font.bold, font.italic) - limit * factor;
    };
    // A prefix more than 1 mm past is returned as a lower bound; otherwise the whole text is
    // measured, since what follows may still run past.
    if (text.size() > enough) {
        const double partly = over(text.left(enough));
        if (partly > 1)  // clearly past, whatever follows
            return partly;
    }
    return over(text);
}

// The family the models are set in: the learner's font, or the print font
// in its place.
QString modelFamily(const PrintOptions &options, const MeasuringFont &font)
{
    const QString family = layouts::trace_sheet::modelFamilyInEffect(options.modelFont());
    return family.isEmpty() ? font.family : family;
}

}  // namespace

QList<Overflow> findOverflows(const QStringList &lines, const PrintOptions &options, const MeasuringFont &font,
                              Models models)
{
    const double factor = printing::paperFactor(options.paper());
    const layouts::trace_sheet::Rows rows = layouts::trace_sheet::rowsFor(options);
    // Stays null until the first model or sentence place, so the learner's font is looked up only
    // when needed, and once.
    QString family;
    QList<Overflow> found;
    for (const layouts::TextPlace &place : layouts::textPlaces(options)) {
        // Places beyond the list's last line are skipped, so a short list is never read out of
        // range.
        if (place.line > lines.size())
            continue;
        const QString &text = lines.at(place.line - 1);
        if (text.trimmed().isEmpty())
            continue;
        if (place.kind == layouts::TextPlace::Sentence) {
            if (models == Models::Skip)
                continue;
            if (family.isNull())
                family = modelFamily(options, font);
            if (layouts::sentence_sheet::stavesFor(options, family, text) > layouts::sentence_sheet::kMostStaves) {
                // Only that it needs more staves is recorded; overMm stays 0.
                Overflow overflow{place.line, placeName(place.line), 0, text};
                overflow.sentenceTooLong = true;
                found.append(overflow);
            }
            continue;
        }
        if (place.kind == layouts::TextPlace::Model) {
            if (models == Models::Skip)
                continue;
            if (family.isNull())
                family = modelFamily(options, font);
            const layouts::ModelType type(family, rows.row(place.row));
            if (!layouts::trace_sheet::hasRoomToCopy(type, text))
                found.append({place.line, placeName(place.line), 0, text, true});
            continue;
        }
        if (place.kind == layouts::TextPlace::Heading) {
            // A heading goes smaller and onto a second line as the layouts
            // set it; only one cut short to stay in its cell is named.
            const layouts::FittedHeading fit = layouts::fitHeading(place, text, {font.family, font.bold, font.italic});
            if (fit.cut)
                found.append({place.line, placeName(place.line),
                              overrunMm(text, place.x, fit.points, place.limit, factor, font), text});
            continue;
        }
        // A text set smaller when long runs past only at its smallest.
        const double points = place.kind == layouts::TextPlace::Shrinking ? place.smallestPoints : place.points;
        const double over = overrunMm(text, place.x, points, place.limit, factor, font);
        // A tenth of a millimetre is lost in the ink.
        if (over > 0.1)
            found.append({place.line, placeName(place.line), over, text});
    }
    // The places come in the table's order; sorting by line gives list order.
    std::sort(found.begin(), found.end(), [](const Overflow &a, const Overflow &b) { return a.line < b.line; });
    return found;
}

QList<Overflow> findOverflows(const QStringList &lines, Sheet sheet, AnswerPlacement answers, Paper paper,
                              const MeasuringFont &font)
{
    // Every other option keeps FixedPrintOptions' defaults, and models are checked.
    printing::FixedPrintOptions options;
    options.sheetValue = sheet;
    options.answersValue = answers;
    options.paperValue = paper;
    return findOverflows(lines, options, font);
}

QList<Overflow> findOverflowsInAnyLayout(const QStringList &lines, Paper paper, const MeasuringFont &font)
{
    // Twelve layouts, three sheets by four placements. Keying by line keeps one entry per line,
    // and the map yields them in line order. The strict comparison keeps the first layout's entry
    // when two run past equally.
    std::map<int, Overflow> worst;
    for (Sheet sheet : {Sheet::Staves, Sheet::SingleLine, Sheet::Trace})
        for (AnswerPlacement answers : {AnswerPlacement::Bottom, AnswerPlacement::Right, AnswerPlacement::AnswerPage,
                                        AnswerPlacement::PracticePrint}) {
            printing::FixedPrintOptions options;
            options.sheetValue = sheet;
            options.answersValue = answers;
            options.paperValue = paper;
            // A model too long for its copy is printed as it is: it runs
            // past nothing, and the editor does not know the sheet.
            for (const Overflow &overflow : findOverflows(lines, options, font, Models::Skip)) {
                auto it = worst.find(overflow.line);
                if (it == worst.end() || it->second.overMm < overflow.overMm)
                    worst[overflow.line] = overflow;
            }
        }
    QList<Overflow> found;
    for (const auto &entry : worst)
        found.append(entry.second);
    return found;
}

bool isSentenceList(const QStringList &lines)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    int answers = 0, sentences = 0;
    for (int i = 13; i < qMin(int(lines.size()), 23); ++i) {
        const QString answer = lines.at(i).trimmed();
        if (answer.isEmpty())
            continue;
        ++answers;
        const qsizetype words = answer.split(spaces).size();
        const QChar last = answer.back();
        if (answer.contains(QLatin1Char('{')) || words >= 4
            || (words >= 2 && (last == QLatin1Char('.') || last == QLatin1Char('?') || last == QLatin1Char('!'))))
            ++sentences;
    }
    // A strict majority: 5 sentences of 10 answers is not enough, 6 is.
    return answers > 0 && 2 * sentences > answers;
}

QString sentenceListNote()
{
    return QCoreApplication::translate("Overflow", "答えが文のため、用紙４（文）として確かめています");
}

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // "a\nb\n" gives ["a", "b"], "a\n\n" gives ["a", ""], and an empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString overflowNote(const QList<Overflow> &overflows)
{
    QStringList items;
    for (const Overflow &overflow : overflows)
        if (!overflow.noRoomToCopy && !overflow.sentenceTooLong)
            items << QCoreApplication::translate("Overflow", "%1行目（%2）").arg(overflow.line).arg(overflow.place);
    if (items.isEmpty())
        return {};
    return QCoreApplication::translate("Overflow", "枠に入らない行：%1", nullptr, int(items.size()))
        .arg(platform::listInSentence(items));
}

QString copyRoomNote(const QList<Overflow> &overflows)
{
    QStringList words;
    for (const Overflow &overflow : overflows)
        if (overflow.noRoomToCopy)
            words << QCoreApplication::translate("Overflow", "「%1」").arg(overflow.text.trimmed());
    if (words.isEmpty())
        return {};
    return QCoreApplication::translate("Overflow",
                                       "次の答えは長いため、用紙３で手本の横に書き写す場所が足りません"
                                       "（そのまま印刷します）：%1",
                                       nullptr, int(words.size()))
        .arg(platform::listInSentence(words));
}

QString longSentenceNote(const QList<Overflow> &overflows)
{
    QStringList items;
    for (const Overflow &overflow : overflows)
        if (overflow.sentenceTooLong)
            items << QCoreApplication::translate("Overflow", "%1行目「%2」").arg(overflow.line).arg(overflow.text.trimmed());
    if (items.isEmpty())
        return {};
    return QCoreApplication::translate("Overflow",
                                       "次の文は長いため、用紙４の２段の４本線に入りません"
                                       "（３段目以降に続けて印刷します）：%1",
                                       nullptr, int(items.size()))
        .arg(platform::listInSentence(items));
}

QString braceNote(const QStringList &lines)
{
    QStringList items;
    for (int i = 0; i < lines.size(); ++i)
        if (layouts::sentence_words::braceProblem(lines.at(i)) != layouts::sentence_words::BraceProblem::None)
            items << QCoreApplication::translate("Overflow", "%1行目").arg(i + 1);
    if (items.isEmpty())
        return {};
    // The lines first: a status bar short of room cuts the end.
    return QCoreApplication::translate(
               "Overflow", "{ } の組が合わない行：%1（用紙４の空所は1つの文に1つ、{apples/bananas} と書きます）")
        .arg(platform::listInSentence(items));
}

}  // namespace job
