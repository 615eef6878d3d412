#include "layouts/bingo_deck.h"

#include "wordlist/bank_draw.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <numeric>

namespace layouts::bingo {
namespace {

// The engine of one purpose of a deck (the cards, the calls), from the seed
// alone, so that the calls do not change when more cards are asked for.
wordlist::RandomEngine deckEngine(quint64 seed, std::uint32_t purpose)
{
    std::seed_seq sequence { std::uint32_t(seed), std::uint32_t(seed >> 32), purpose, 0x42494e47u };
    return wordlist::RandomEngine(sequence);
}

constexpr std::uint32_t kCardsPurpose = 1;
constexpr std::uint32_t kCallsPurpose = 2;

// The first count of a seeded shuffle of 0 … n−1.
QList<int> drawIndexes(wordlist::RandomEngine &engine, int n, int count)
{
    QList<int> all(n);
    std::iota(all.begin(), all.end(), 0);
    for (int i = 0; i < count; ++i)
        all.swapItemsAt(i, i + int(wordlist::uniformBelow(engine, quint64(n - i))));
    return all.mid(0, count);
}

QString keyOf(QList<int> cells, bool asSet)
{
    if (asSet)
        std::sort(cells.begin(), cells.end());
    QString key;
    for (int cell : cells)
        key += QString::number(cell) + QLatin1Char(',');
    return key;
}

// Redrawing a card that repeats an earlier one: far more draws than a
// pool that allows distinct cards ever needs (the last of 60 cards among
// exactly 60 sets is found within this many with near certainty).
constexpr int kDrawsPerCard = 20000;

} // namespace

bool hasFreeCentre(const DeckChoice &choice)
{
    return choice.grid == 5 && choice.freeCentre;
}

int wordsPerCard(const DeckChoice &choice)
{
    return choice.grid * choice.grid - (hasFreeCentre(choice) ? 1 : 0);
}

bool setsCanDiffer(int poolSize, int perCard, int cards)
{
    if (perCard > poolSize)
        return false;
    // C(n, k) grows quickly: stop counting once it reaches the cards.
    const int k = qMin(perCard, poolSize - perCard);
    double sets = 1;
    for (int i = 1; i <= k; ++i) {
        sets = sets * (poolSize - k + i) / i;
        if (sets >= cards)
            return true;
    }
    return sets + 0.5 >= cards;
}

Deck dealDeck(int poolSize, const DeckChoice &choice)
{
    Deck deck;
    deck.grid = choice.grid;
    const int perCard = wordsPerCard(choice);
    const int cells = choice.grid * choice.grid;
    const int centre = cells / 2;
    deck.setsDiffer = setsCanDiffer(poolSize, perCard, choice.cards);
    if (poolSize < perCard)
        return deck;

    wordlist::RandomEngine engine = deckEngine(choice.seed, kCardsPurpose);
    QSet<QString> dealt;
    for (int number = 1; number <= choice.cards; ++number) {
        QList<int> words;
        for (int draw = 0; draw < kDrawsPerCard; ++draw) {
            words = drawIndexes(engine, poolSize, perCard);
            if (!dealt.contains(keyOf(words, deck.setsDiffer)))
                break;
        }
        dealt.insert(keyOf(words, deck.setsDiffer));
        Card card;
        card.number = number;
        for (int cell = 0, next = 0; cell < cells; ++cell)
            card.cells.append(hasFreeCentre(choice) && cell == centre ? kFreeCell : words.at(next++));
        deck.cards.append(card);
    }
    wordlist::RandomEngine calls = deckEngine(choice.seed, kCallsPurpose);
    deck.callOrder = drawIndexes(calls, poolSize, poolSize);
    return deck;
}

int firstLineCall(const Card &card, int grid, const QList<int> &callOrder)
{
    QHash<int, int> calledAt; // pool word → its call, from 1
    for (int i = 0; i < callOrder.size(); ++i)
        calledAt.insert(callOrder.at(i), i + 1);
    auto callOf = [&](int row, int column) {
        const int word = card.cells.at(row * grid + column);
        return word == kFreeCell ? 0 : calledAt.value(word, INT_MAX);
    };
    int best = INT_MAX;
    int diagonal = 0;
    int antiDiagonal = 0;
    for (int i = 0; i < grid; ++i) {
        int row = 0;
        int column = 0;
        for (int j = 0; j < grid; ++j) {
            row = qMax(row, callOf(i, j));
            column = qMax(column, callOf(j, i));
        }
        best = qMin(best, qMin(row, column));
        diagonal = qMax(diagonal, callOf(i, i));
        antiDiagonal = qMax(antiDiagonal, callOf(i, grid - 1 - i));
    }
    return qMin(best, qMin(diagonal, antiDiagonal));
}

} // namespace layouts::bingo
