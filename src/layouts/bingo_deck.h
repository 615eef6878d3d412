#pragma once

#include "wordlist/reordering.h"

#include <QList>
#include <QString>

// A class set of bingo cards dealt from a pool of words: which word stands
// in which cell of which card, and the order the teacher calls them in. No
// drawing here; the pages place what the deck decides.
namespace layouts::bingo {

constexpr int kMinGrid = 3;
constexpr int kMaxGrid = 5;
constexpr int kMinCards = 1;
constexpr int kMaxCards = 60;
constexpr int kDefaultCards = 35; // a class
// A cell that holds no word: the free centre of a 5×5 card.
constexpr int kFreeCell = -1;

// A word of the pool: the English answer pupils find or write, and the
// Japanese prompt beside it for the caller (or a japanese cell).
struct PoolWord
{
    QString english;
    QString japanese;
};

struct DeckChoice
{
    int grid = 5; // cells a side: 3, 4 or 5
    int cards = kDefaultCards;
    bool freeCentre = true; // 5×5 only: the centre cell is free
    quint64 seed = 0;
};

// Whether a card of the choice has a free centre (only a 5×5 can).
bool hasFreeCentre(const DeckChoice &choice);
// How many different words one card holds.
int wordsPerCard(const DeckChoice &choice);

// Whether a pool of that many words gives that many cards with no two
// holding the same set of words: the number of sets, C(pool, perCard), is
// at least the number of cards.
bool setsCanDiffer(int poolSize, int perCard, int cards);

// One card: its number (from 1) and its cells row by row, each an index
// into the pool or kFreeCell.
struct Card
{
    int number = 0;
    QList<int> cells;
};

struct Deck
{
    int grid = 0;
    QList<Card> cards;
    // Every pool word once, in the order the caller reads them.
    QList<int> callOrder;
    // Whether no two cards share their set of words (else only their places differ).
    bool setsDiffer = false;
};

// Deals the cards: each card's words drawn from the pool without repeats,
// placed at random; a card is drawn again while it repeats an earlier card
// (its set of words, where the pool allows distinct sets; else its words in
// their places). The same seed deals the same deck. The pool must hold at
// least wordsPerCard words.
Deck dealDeck(int poolSize, const DeckChoice &choice);

// The call (counted from 1) after which the card first has a whole row,
// column or diagonal called, the free centre counting as called.
int firstLineCall(const Card &card, int grid, const QList<int> &callOrder);

} // namespace layouts::bingo
