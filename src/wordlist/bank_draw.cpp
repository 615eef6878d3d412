#include "wordlist/bank_draw.h"

#include "platform/sentence_list.h"

#include <QCoreApplication>
#include <QSet>

namespace wordlist {

namespace {

QString wordsOf(const WordBank &bank, qsizetype i)
{
    const QStringView prompt = bank.promptAt(i), answer = bank.answerAt(i);
    QString words;
    words.reserve(prompt.size() + 1 + answer.size());
    return words.append(prompt).append(QChar(0)).append(answer);
}

// The distinct pairs (by their words) of the given units (flags by place in
// the bank's units), in file order, leaving out those already taken; as
// places in the bank.
QList<qsizetype> distinctPairs(const WordBank &bank, const QList<bool> &units, QSet<QString> *seen)
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < bank.pairCount(); ++i) {
        if (!units.at(bank.unitIndexAt(i)))
            continue;
        const QString key = wordsOf(bank, i);
        if (seen->contains(key))
            continue;
        seen->insert(key);
        found.append(i);
    }
    return found;
}

// k of the pairs, each at most once, in a random order (a partial
// Fisher-Yates shuffle).
QList<qsizetype> drawSome(QList<qsizetype> pairs, int k, RandomEngine &engine)
{
    for (int i = 0; i < k; ++i) {
        const int j = i + int(uniformBelow(engine, quint64(pairs.size() - i)));
        pairs.swapItemsAt(i, j);
    }
    return pairs.mid(0, k);
}

}  // namespace

quint64 uniformBelow(RandomEngine &engine, quint64 n)
{
    if (n <= 1)
        return 0;
    // Values past the last whole multiple of n are drawn again, so that
    // every remainder is equally likely.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % n;
    quint64 value;
    do
        value = engine();
    while (value >= limit);
    return value % n;
}

RandomEngine bankFormEngine(quint64 seed, int form)
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(form), 0x42414e4bu};
    return RandomEngine(sequence);
}

BankDraw drawFromBank(const WordBank &bank, const BankDrawChoice &choice)
{
    BankDraw result;
    const QStringList &units = bank.units();
    QList<bool> chosen(units.size(), choice.units.isEmpty());
    int lastChosen = -1;
    for (const QString &unit : choice.units) {
        const int at = int(units.indexOf(unit));
        if (at < 0) {
            result.error = QCoreApplication::translate("WordBank", "単元「%1」はありません (この表の単元: %2)")
                               .arg(unit, platform::listInSentence(units));
            return result;
        }
        chosen[at] = true;
        lastChosen = std::max(lastChosen, at);
    }
    QList<bool> earlier(units.size(), false);
    for (int i = 0; i < lastChosen; ++i)
        earlier[i] = !chosen.at(i);

    // A word that comes back in an earlier unit is the unit's, never its
    // own review.
    QSet<QString> seen;
    const QList<qsizetype> unitPairs = distinctPairs(bank, chosen, &seen);
    const QList<qsizetype> reviewPairs = distinctPairs(bank, earlier, &seen);
    // Review beyond what the earlier units hold is asked of the unit instead
    // (the first unit of a book has nothing before it).
    int review = std::clamp(choice.review, 0, kPairs);
    if (reviewPairs.size() < review) {
        result.note = QCoreApplication::translate(
            "WordBank", "前の単元の語が %1 組なので、復習は %1 組にします (%2 組の指定でした)", nullptr,
            int(reviewPairs.size()))
                          .arg(reviewPairs.size())
                          .arg(review);
        review = int(reviewPairs.size());
    }
    if (unitPairs.size() < kPairs - review) {
        result.error = QCoreApplication::translate("WordBank", "単元の語が %1 組しかありません (%2 組いります)", nullptr,
                                                   int(unitPairs.size()))
                           .arg(unitPairs.size())
                           .arg(kPairs - review);
        return result;
    }

    QStringList heading;
    heading << (choice.units.isEmpty() ? choice.title : choice.units.join(QStringLiteral("・")));
    for (int i = 0; i < kHeadingLines - 1; ++i)
        heading << choice.headings.value(i);
    for (int form = 0; form < std::max(choice.forms, 1); ++form) {
        RandomEngine engine = bankFormEngine(choice.seed, form);
        QList<qsizetype> pairs = drawSome(unitPairs, kPairs - review, engine);
        pairs += drawSome(reviewPairs, review, engine);
        pairs = drawSome(pairs, kPairs, engine);
        QStringList lines = heading;
        for (qsizetype pair : std::as_const(pairs))
            lines << bank.promptAt(pair).toString();
        for (qsizetype pair : std::as_const(pairs))
            lines << bank.answerAt(pair).toString();
        result.forms << listBytes(lines);
    }
    return result;
}

QByteArray listBytes(const QStringList &lines)
{
    const QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    const platform::EncodeResult shiftJis = platform::encodeText(text, platform::TextEncoding::ShiftJis);
    if (shiftJis.ok)
        return shiftJis.bytes;
    return platform::encodeText(text, platform::TextEncoding::Utf8WithMark).bytes;
}

}  // namespace wordlist
