/*
 * Turns one word list into the forms a print job reads. formTexts splits the list and draws each
 * further form's order from an engine seeded by the seed and the form's index. makeForms wraps
 * those texts as job inputs, or throws when the list cannot be re-ordered, and the two in-memory
 * sources put off that work until the job calls them.
 */
#include "job/forms.h"

#include "printing/page_surface.h"
#include "wordlist/line_reader.h"

#include <QCoreApplication>

namespace job {

using wordlist::kPairs;
using wordlist::RandomEngine;

QChar formLetter(int form)
{
    return QChar(u'A' + form);
}

RandomEngine formEngine(quint64 seed, int form)
{
    // Both halves of the 64-bit seed go in with the form, so seeds differing only in their high
    // bits still give different orders.
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(form)};
    return RandomEngine(sequence);
}

QList<QByteArray> formTexts(const QByteArray &list, const FormsChoice &choice, QString *error)
{
    // A single unshuffled form is the list itself, unsplit, so a short list prints then without
    // any error.
    if (choice.count <= 1 && !choice.shuffleFirst)
        return {list};
    const QList<QByteArray> lines = wordlist::splitLines(list);
    if (lines.size() < wordlist::kWordListLines) {
        *error = QCoreApplication::translate("job::Forms", "%1行しかないため、並べ替えられません（%2行が要ります）", nullptr,
                                             int(lines.size()))
                     .arg(lines.size())
                     .arg(wordlist::kWordListLines);
        return {};
    }

    QList<QByteArray> forms;
    QList<QByteArray> printed;  // each form's 23 lines, to tell the forms apart
    if (choice.shuffleFirst) {
        // The same order --shuffle with this seed gives without forms.
        RandomEngine engine(choice.seed);
        forms << wordlist::reorderedText(lines, wordlist::drawQuestionOrder(engine));
        printed << forms.last();
    } else {
        // Form A keeps its given bytes, but its comparison text goes through reorderedText with
        // every pair in place, so later forms are matched against text made the same way they are.
        std::array<int, kPairs> ownOrder;
        for (int k = 0; k < kPairs; ++k)
            ownOrder[k] = wordlist::kHeadingLines + 1 + k;
        forms << list;
        printed << wordlist::reorderedText(lines, ownOrder);
    }
    for (int form = 1; form < choice.count; ++form) {
        RandomEngine engine = formEngine(choice.seed, form);
        QByteArray text;
        // When every draw repeats an earlier form, the last draw is kept all the same, so a list
        // of alike pairs still gets its full count of forms.
        for (int draw = 0; draw < kDrawsPerForm; ++draw) {
            text = wordlist::reorderedText(lines, wordlist::drawQuestionOrder(engine));
            if (!printed.contains(text))
                break;
        }
        forms << text;
        printed << text;
    }
    return forms;
}

namespace {

QList<FormInput> inputsOf(const QList<QByteArray> &texts, const QString &sourceName)
{
    QList<FormInput> forms;
    for (int form = 0; form < texts.size(); ++form)
        forms.append({texts.size() > 1 ? formLetter(form) : QChar(), printing::JobInput(texts.at(form), sourceName)});
    return forms;
}

}  // namespace

QList<FormInput> makeForms(const QByteArray &list, const QString &sourceName, const FormsChoice &choice)
{
    QString error;
    const QList<QByteArray> texts = formTexts(list, choice, &error);
    if (texts.isEmpty())
        throw printing::PrintFailure(QStringLiteral("%1: %2").arg(sourceName, error));
    return inputsOf(texts, sourceName);
}

ListSource formsInMemory(QList<QByteArray> texts, QString sourceName)
{
    return [texts = std::move(texts), sourceName = std::move(sourceName)] { return inputsOf(texts, sourceName); };
}

ListSource listInMemory(QByteArray list, QString sourceName, FormsChoice choice)
{
    // makeForms runs each time the source is called, so a list too short to re-order throws only
    // when the job reaches it.
    return [list = std::move(list), sourceName = std::move(sourceName), choice] {
        return makeForms(list, sourceName, choice);
    };
}

}  // namespace job
