#include "wordlist/bank_draw.h"

#include "platform/sentence_list.h"

#include <QCoreApplication>
#include <QSet>

namespace wordlist {

namespace {

QString wordsOf(const BankPair &pair)
{
    return pair.prompt + QChar(0) + pair.answer;
}

// The distinct pairs (by their words) of the given units, in file order,
// leaving out those already taken.
QList<BankPair> distinctPairs(const WordBank &bank, const QSet<QString> &units, QSet<QString> *seen)
{
    QList<BankPair> found;
    for (const BankPair &pair : bank.pairs) {
        if (!units.contains(pair.unit))
            continue;
        const QString key = wordsOf(pair);
        if (seen->contains(key))
            continue;
        seen->insert(key);
        found.append(pair);
    }
    return found;
}

// k of the pairs, each at most once, in a random order (a partial
// Fisher-Yates shuffle).
QList<BankPair> drawSome(QList<BankPair> pairs, int k, RandomEngine &engine)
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
    QSet<QString> chosen;
    int lastChosen = -1;
    if (choice.units.isEmpty()) {
        for (const QString &unit : bank.units)
            chosen.insert(unit);
    } else {
        for (const QString &unit : choice.units) {
            const int at = bank.units.indexOf(unit);
            if (at < 0) {
                result.error = QCoreApplication::translate("WordBank", "単元「%1」はありません (この表の単元: %2)")
                                   .arg(unit, platform::listInSentence(bank.units));
                return result;
            }
            chosen.insert(unit);
            lastChosen = std::max(lastChosen, at);
        }
    }
    QSet<QString> earlier;
    for (int i = 0; i < lastChosen; ++i)
        if (!chosen.contains(bank.units.at(i)))
            earlier.insert(bank.units.at(i));

    // A word that comes back in an earlier unit is the unit's, never its
    // own review.
    QSet<QString> seen;
    const QList<BankPair> unitPairs = distinctPairs(bank, chosen, &seen);
    const QList<BankPair> reviewPairs = distinctPairs(bank, earlier, &seen);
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
        QList<BankPair> pairs = drawSome(unitPairs, kPairs - review, engine);
        pairs += drawSome(reviewPairs, review, engine);
        pairs = drawSome(pairs, kPairs, engine);
        QStringList lines = heading;
        for (const BankPair &pair : pairs)
            lines << pair.prompt;
        for (const BankPair &pair : pairs)
            lines << pair.answer;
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
