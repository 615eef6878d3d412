// The bingo deck: every card different, every word from the pool and never
// twice on a card, the free centre, the seed, and the calls.
#include "layouts/bingo_deck.h"
#include "layouts/bingo_pages.h"
#include "printing/fonts.h"
#include "printing/recording_surface.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <numeric>

using namespace layouts::bingo;

namespace {

// Turns a card's cells into a comma-joined key. With asSet, the copy is sorted first, so {3,1,2}
// gives "1,2,3" and cards with the same words in other places share a key. Without asSet it stays
// "3,1,2". cells is taken by value, so the sort leaves the caller's list as it was.
QString cellsKey(QList<int> cells, bool asSet)
{
    if (asSet)
        std::sort(cells.begin(), cells.end());
    QStringList parts;
    for (int cell : cells)
        parts << QString::number(cell);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestBingoDeck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyCardDiffers_data();
    void everyCardDiffers();
    void setsCanDifferCounts_data();
    void setsCanDifferCounts();
    void seedDecidesTheDeck();
    void callsAreEveryWordOnce();
    void firstLineCall_data();
    void firstLineCall();
    void callerSheetNamesEveryCardAtItsFirstLine_data();
    void callerSheetNamesEveryCardAtItsFirstLine();
};

void TestBingoDeck::everyCardDiffers_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("freeCentre");
    QTest::addColumn<int>("pool");
    QTest::addColumn<bool>("setsDiffer");
    QTest::addColumn<quint64>("seed");
    struct Row
    {
        const char *name;
        int grid;
        bool free;
        int pool;
        bool setsDiffer;
    };
    // Each row gives the grid, whether the centre is free, the pool size, and the expected
    // setsDiffer. setsDiffer is false where the pool yields too few distinct word sets for
    // kMaxCards cards: 17 words on 16 cells give only C(17,16)=17 sets. A free 5x5 has 24 word
    // cells, so 26 words give C(26,24)=325 sets.
    const Row rows[] = {
        { "3x3 from one list (10 sets of 9)", 3, false, 10, false },
        { "3x3 from three lists", 3, false, 30, true },
        { "4x4 from exactly 16 words", 4, false, 16, false },
        { "4x4 from 17 words (17 sets)", 4, false, 17, false },
        { "4x4 from 20 words", 4, false, 20, true },
        { "5x5 free from 24 words", 5, true, 24, false },
        { "5x5 free from 26 words (325 sets)", 5, true, 26, true },
        { "5x5 full from 25 words", 5, false, 25, false },
        { "5x5 full from 40 words", 5, false, 40, true },
    };
    // Every row runs with four seeds, the last being the largest quint64, 2^64−1.
    for (const Row &row : rows)
        for (quint64 seed : { 1ull, 7ull, 2024ull, 18446744073709551615ull })
            QTest::addRow("%s, seed %llu", row.name, seed)
                << row.grid << row.free << row.pool << row.setsDiffer << seed;
}

void TestBingoDeck::everyCardDiffers()
{
    QFETCH(int, grid);
    QFETCH(bool, freeCentre);
    QFETCH(int, pool);
    QFETCH(bool, setsDiffer);
    QFETCH(quint64, seed);
    // The braced fields are, in order: grid size, card count, free centre and seed.
    const DeckChoice choice { grid, kMaxCards, freeCentre, seed };
    const Deck deck = dealDeck(pool, choice);
    QCOMPARE(deck.cards.size(), kMaxCards);
    QCOMPARE(deck.setsDiffer, setsDiffer);
    // Integer division puts the centre at 25/2 = 12 on a 5x5 grid.
    const int centre = grid * grid / 2;
    QSet<QString> places;
    QSet<QString> sets;
    for (const Card &card : deck.cards) {
        // Card numbers are 1-based and follow the card's position, found from its offset in the
        // cards array.
        QCOMPARE(card.number, int(&card - deck.cards.data()) + 1);
        QCOMPARE(card.cells.size(), grid * grid);
        QSet<int> words;
        for (int i = 0; i < card.cells.size(); ++i) {
            const int word = card.cells.at(i);
            // Only a 5x5 grid with a free centre holds kFreeCell there. Every other cell must be a
            // pool index in [0, pool) and appear once on its card.
            if (grid == 5 && freeCentre && i == centre) {
                QCOMPARE(word, kFreeCell);
                continue;
            }
            QVERIFY2(word >= 0 && word < pool,
                qPrintable(QStringLiteral("card %1 cell %2: %3").arg(card.number).arg(i).arg(word)));
            QVERIFY2(!words.contains(word),
                qPrintable(QStringLiteral("card %1 holds word %2 twice").arg(card.number).arg(word)));
            words.insert(word);
        }
        // The order-sensitive key forbids two cards with the same words in the same places, even
        // when their word sets may repeat.
        const QString place = cellsKey(card.cells, false);
        QVERIFY2(
            !places.contains(place), qPrintable(QStringLiteral("card %1 repeats an earlier card").arg(card.number)));
        places.insert(place);
        sets.insert(cellsKey(card.cells, true));
    }
    // Only when the sets can differ must every card's sorted set be distinct.
    if (setsDiffer)
        QCOMPARE(sets.size(), kMaxCards);
}

void TestBingoDeck::setsCanDifferCounts_data()
{
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("perCard");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("differ");
    // In these rows, differ is true exactly when C(pool, perCard) is at least the card count:
    // C(12,9)=220 covers 60 cards. When a card needs more words than the pool holds, as in the
    // last row, the answer is false even for one card.
    QTest::newRow("C(10,9) = 10 for 10 cards") << 10 << 9 << 10 << true;
    QTest::newRow("C(10,9) = 10 for 11 cards") << 10 << 9 << 11 << false;
    QTest::newRow("C(16,16) = 1 for 1 card") << 16 << 16 << 1 << true;
    QTest::newRow("C(16,16) = 1 for 2 cards") << 16 << 16 << 2 << false;
    QTest::newRow("C(25,24) = 25 for 25 cards") << 25 << 24 << 25 << true;
    QTest::newRow("C(25,24) = 25 for 26 cards") << 25 << 24 << 26 << false;
    QTest::newRow("C(12,9) = 220 for 60 cards") << 12 << 9 << 60 << true;
    QTest::newRow("more words a card than the pool") << 8 << 9 << 1 << false;
}

void TestBingoDeck::setsCanDifferCounts()
{
    QFETCH(int, pool);
    QFETCH(int, perCard);
    QFETCH(int, cards);
    QFETCH(bool, differ);
    QCOMPARE(setsCanDiffer(pool, perCard, cards), differ);
}

void TestBingoDeck::seedDecidesTheDeck()
{
    // Dealing the same choice twice must repeat every card and the call order.
    const DeckChoice choice { 4, 35, true, 99 };
    const Deck once = dealDeck(30, choice);
    const Deck again = dealDeck(30, choice);
    for (int i = 0; i < once.cards.size(); ++i)
        QCOMPARE(once.cards.at(i).cells, again.cards.at(i).cells);
    QCOMPARE(once.callOrder, again.callOrder);

    DeckChoice other = choice;
    other.seed = 100;
    const Deck different = dealDeck(30, other);
    int same = 0;
    for (int i = 0; i < once.cards.size(); ++i)
        same += once.cards.at(i).cells == different.cards.at(i).cells;
    // same counts the cards left equal at the same index after the seed changes. It must be 0, so
    // no card keeps its cells.
    QCOMPARE(same, 0);
    QVERIFY(once.callOrder != different.callOrder);
}

void TestBingoDeck::callsAreEveryWordOnce()
{
    for (int pool : { 9, 24, 61 }) {
        const Deck deck = dealDeck(pool, DeckChoice { 3, 60, false, 5 });
        QList<int> sorted = deck.callOrder;
        std::sort(sorted.begin(), sorted.end());
        // all holds 0 to pool-1, so matching the sorted calls proves callOrder names each pool
        // word exactly once.
        QList<int> all(pool);
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(sorted, all);
        // The calls stay when more cards are dealt: a teacher printing a
        // few more cards keeps the caller's sheet.
        QCOMPARE(dealDeck(pool, DeckChoice { 3, 1, false, 5 }).callOrder, deck.callOrder);
    }
}

void TestBingoDeck::firstLineCall_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<int>("expected");
    // Word i sits in cell i, row by row, and the expected value is the 1-based position of the
    // call that completes a line. For the top row, the calls 0, 5, 1, 2 finish cells 0, 1 and 2 at
    // the fourth call.
    const QList<int> nine { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
    QTest::newRow("3x3 top row") << 3 << nine << QList<int> { 0, 5, 1, 2, 3 } << 4;
    // The middle column holds cells 1, 4 and 7, and 7 is the fourth call.
    QTest::newRow("3x3 middle column") << 3 << nine << QList<int> { 1, 4, 0, 7 } << 4;
    QTest::newRow("3x3 diagonal") << 3 << nine << QList<int> { 0, 4, 8 } << 3;
    // The anti-diagonal holds cells 2, 4 and 6, and 4 is the last of them, at the fourth call.
    QTest::newRow("3x3 anti-diagonal") << 3 << nine << QList<int> { 6, 3, 2, 4 } << 4;
    QList<int> free25;
    for (int i = 0; i < 25; ++i)
        free25 << (i == 12 ? kFreeCell : i);
    // The free centre counts as marked. The diagonal 0, 6, 12, 18, 24 needs only the four called
    // words and completes at call 4. The middle row needs 10, 11, 13 and 14, but 1 comes in
    // between, so it completes at call 5.
    QTest::newRow("5x5 diagonal through the free centre") << 5 << free25 << QList<int> { 0, 6, 18, 24 } << 4;
    QTest::newRow("5x5 middle row through the free centre") << 5 << free25 << QList<int> { 10, 11, 1, 13, 14 } << 5;
    // When no line is ever complete, the result is INT_MAX.
    QTest::newRow("3x3 a word never called") << 3 << nine << QList<int> { 0, 1 } << INT_MAX;
}

void TestBingoDeck::firstLineCall()
{
    QFETCH(int, grid);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, calls);
    QFETCH(int, expected);
    QCOMPARE(layouts::bingo::firstLineCall(Card { 1, cells }, grid, calls), expected);
}

// The caller's sheet against the cards as drawn: each card's cells read
// from the recording, each word's call read from the sheet's list, and the
// call after which the card first has a line worked out from those alone.
void TestBingoDeck::callerSheetNamesEveryCardAtItsFirstLine_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("freeCentre");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("cells");
    QTest::addColumn<quint64>("seed");
    struct Row
    {
        const char *name;
        int grid;
        bool free;
        int cards;
        int perPage;
        int pool;
        CellMode cells;
    };
    // Rows vary the grid, card count, cards per page, pool and cell mode. In the last row the pool
    // of 9 exactly fills one 3x3 card.
    const Row rows[] = {
        { "3x3, 35 cards, 4 a page", 3, false, 35, 4, 20, CellMode::English },
        { "4x4, 35 cards, 4 a page", 4, false, 35, 4, 25, CellMode::English },
        { "4x4, 60 cards, Japanese", 4, false, 60, 2, 40, CellMode::Japanese },
        { "5x5 free, 35 cards", 5, true, 35, 1, 30, CellMode::English },
        { "5x5 full, 60 cards, 4 a page", 5, false, 60, 4, 26, CellMode::English },
        { "5x5 free, a big pool", 5, true, 35, 4, 200, CellMode::English },
        { "3x3, one card", 3, false, 1, 1, 9, CellMode::English },
    };
    for (const Row &row : rows)
        for (quint64 seed : { 1ull, 7ull, 2024ull, 18446744073709551615ull })
            QTest::addRow("%s, seed %llu", row.name, seed)
                << row.grid << row.free << row.cards << row.perPage << row.pool << int(row.cells) << seed;
}

void TestBingoDeck::callerSheetNamesEveryCardAtItsFirstLine()
{
    QFETCH(int, grid);
    QFETCH(bool, freeCentre);
    QFETCH(int, cards);
    QFETCH(int, perPage);
    QFETCH(int, pool);
    QFETCH(int, cells);
    QFETCH(quint64, seed);
    Game game;
    game.heading = QStringLiteral("Heading");
    // Every word's two texts are distinct, "w1", "q1" and so on. This keeps callOf able to map a
    // text back to a single call.
    for (int i = 1; i <= pool; ++i)
        game.pool.append({ QStringLiteral("w%1").arg(i), QStringLiteral("q%1").arg(i) });
    game.deck = dealDeck(pool, DeckChoice { grid, cards, freeCentre, seed });
    game.cells = CellMode(cells);
    game.perPage = perPage;
    printing::FixedPrintOptions options;
    options.paperValue = printing::Paper::A4;
    printing::RecordingSurface surface;
    bool first = true;
    // The callback starts a new page on each call but the first. Each call also sets millimetre
    // scale and the print font.
    layouts::bingo::draw(surface, options, game, QStringLiteral("Andika"), [&] {
        if (!first)
            surface.newPage();
        first = false;
        surface.setScaleMode(printing::ScaleMode::Millimetres);
        surface.setFontName(printing::kPrintFontName);
    });

    // Recorded positions are divided by the paper factor so they can be compared with the
    // millimetre rectangles from cardAreas and layoutCard.
    const double f = printing::paperFactor(options.paperValue);
    // The card pages are the ceiling of cards/perPage: 35 cards at 4 a page fill 9 pages. The
    // caller's sheet starts on the page after them.
    const int cardPages = (cards + perPage - 1) / perPage;
    // The cells as drawn, card by card (keyed by the number printed on it).
    QHash<int, QStringList> drawn;
    const QList<QRectF> areas = cardAreas(perPage, options.paperValue);
    for (int page = 1; page <= cardPages; ++page)
        for (int slot = 0; slot < perPage; ++slot) {
            // Each slot's layout is rebuilt from the same areas. A "No. n" text inside the heading
            // gives the card number, and any text inside the grid belongs to the cell its offset
            // falls in.
            const CardLayout layout = layoutCard(areas.at(slot), grid, game.cells);
            int number = 0;
            QStringList cellTexts(grid * grid);
            for (const printing::RecordedOp &op : surface.page(page)) {
                if (op.kind != printing::RecordedOp::Text)
                    continue;
                const QPointF at(op.x1 / f, op.y1 / f);
                const QRegularExpressionMatch no = QRegularExpression("^No\\. (\\d+)$").match(op.text);
                if (no.hasMatch() && layout.heading.contains(at))
                    number = no.captured(1).toInt();
                if (!layout.grid.contains(at))
                    continue;
                // The cell index comes from the offset divided by the cell size: 25 mm past the
                // grid's left with 10 mm cells is column 2.
                const int column = int((at.x() - layout.grid.left()) / layout.cell);
                const int row = int((at.y() - layout.grid.top()) / layout.cell);
                // Pieces drawn in one cell are joined in drawing order into a single text.
                cellTexts[row * grid + column] += op.text;
            }
            // Empty slots on the last card page find no number and are dropped.
            if (number > 0)
                drawn.insert(number, cellTexts);
        }
    // A repeated number would overwrite an earlier entry, so matching the count means every card
    // number was read.
    QCOMPARE(drawn.size(), cards);

    // The calls as listed, and the first-line table, from the caller's pages.
    QHash<QString, int> callOf; // a cell's text → the call that names it
    QHash<int, int> tabled; // card → the call it is listed at
    int listedCards = 0;
    bool inTable = false;
    int tableCall = 0;
    QList<printing::RecordedOp> texts;
    // All text from the caller's pages is gathered in drawing order, so neighbouring texts can be
    // read together below.
    for (int page = cardPages + 1; page <= surface.pageCount(); ++page)
        for (const printing::RecordedOp &op : surface.page(page))
            if (op.kind == printing::RecordedOp::Text)
                texts.append(op);
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i).text;
        // Texts before this heading belong to the call list, and texts after it to the first-line
        // table.
        if (text.startsWith(QStringLiteral("最初に列がそろうカード"))) {
            inTable = true;
            continue;
        }
        if (!inTable) {
            bool isNumber = false;
            // In the call list, a text that parses as an integer is a call number. The next two
            // texts are that word's English and prompt, both mapped to the call and then skipped.
            const int call = text.toInt(&isNumber);
            if (isNumber && i + 2 < texts.size()) {
                callOf.insert(texts.at(i + 1).text, call); // the English
                callOf.insert(texts.at(i + 2).text, call); // its prompt
                i += 2;
            }
            continue;
        }
        // A label of this form sets the current call, and each "No. n" after it, up to the next
        // label, is a card listed at that call. A card seen twice fails, as does a card listed
        // before any label.
        const QRegularExpressionMatch label = QRegularExpression("^(\\d+)番目:$").match(text);
        if (label.hasMatch()) {
            tableCall = label.captured(1).toInt();
            continue;
        }
        QRegularExpressionMatchIterator numbers = QRegularExpression("No\\. (\\d+)").globalMatch(text);
        while (numbers.hasNext()) {
            const int card = numbers.next().captured(1).toInt();
            QVERIFY2(!tabled.contains(card), qPrintable(QStringLiteral("card %1 listed twice").arg(card)));
            QVERIFY(tableCall > 0);
            tabled.insert(card, tableCall);
            ++listedCards;
        }
    }
    // Each word adds two distinct keys, so 2 * pool keys mean every word was listed with both its
    // texts.
    QCOMPARE(callOf.size(), 2 * pool);
    QCOMPARE(listedCards, cards);

    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        const QStringList &cellTexts = it.value();
        auto call = [&](int row, int column) {
            const QString &text = cellTexts.at(row * grid + column);
            // The FREE cell counts as call 0, so it never delays a line. Text with no call gives
            // -1 and fails the check below.
            if (text == QLatin1String("FREE"))
                return 0;
            return callOf.value(text, -1);
        };
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column)
                QVERIFY2(call(row, column) >= 0,
                    qPrintable(QStringLiteral("card %1: '%2' is never called")
                                   .arg(it.key())
                                   .arg(cellTexts.at(row * grid + column))));
        // The expected call is the smallest, over every row, column and both diagonals, of the
        // latest call in that line. A 3x3 row called at 2, 7 and 4 completes at 7.
        int expected = INT_MAX;
        int diagonal = 0;
        int antiDiagonal = 0;
        for (int i = 0; i < grid; ++i) {
            int rowLast = 0;
            int columnLast = 0;
            for (int j = 0; j < grid; ++j) {
                rowLast = qMax(rowLast, call(i, j));
                columnLast = qMax(columnLast, call(j, i));
            }
            expected = qMin(expected, qMin(rowLast, columnLast));
            diagonal = qMax(diagonal, call(i, i));
            antiDiagonal = qMax(antiDiagonal, call(i, grid - 1 - i));
        }
        expected = qMin(expected, qMin(diagonal, antiDiagonal));
        // Every drawn card must appear in the table, at exactly the call where its first line
        // completes.
        QVERIFY2(tabled.contains(it.key()), qPrintable(QStringLiteral("card %1 is not listed").arg(it.key())));
        QVERIFY2(tabled.value(it.key()) == expected,
            qPrintable(QStringLiteral("card %1 listed at call %2, its first line is at call %3")
                           .arg(it.key())
                           .arg(tabled.value(it.key()))
                           .arg(expected)));
    }
}

QTEST_MAIN(TestBingoDeck)
#include "tst_bingo_deck.moc"
