#include "job/bingo_job.h"

#include "job/overflow_check.h"
#include "platform/sentence_list.h"
#include "platform/text_encoding.h"
#include "printing/fonts.h"
#include "wordlist/reordering.h"

#include <QCoreApplication>
#include <QSet>

namespace job::bingo {
namespace {

void addWord(Pool *pool, QSet<QString> *seen, const QString &english, const QString &japanese)
{
    const QString word = english.trimmed();
    if (word.isEmpty() || seen->contains(word.toCaseFolded()))
        return;
    seen->insert(word.toCaseFolded());
    pool->words.append({ word, japanese.trimmed() });
}

} // namespace

Pool poolFromLists(const QList<QByteArray> &lists)
{
    using wordlist::kHeadingLines;
    using wordlist::kPairs;
    Pool pool;
    QSet<QString> seen;
    for (const QByteArray &list : lists) {
        const QStringList lines = linesOf(platform::decodeWordListForTextBox(list));
        if (&list == &lists.first())
            pool.heading = lines.value(0).trimmed();
        for (int k = 0; k < kPairs; ++k)
            addWord(&pool, &seen, lines.value(kHeadingLines + kPairs + k), lines.value(kHeadingLines + k));
    }
    return pool;
}

bool poolFromBank(
    const wordlist::WordBank &bank, const QStringList &units, const QString &bankTitle, Pool *pool, QString *error)
{
    for (const QString &unit : units)
        if (!bank.units().contains(unit)) {
            *error = QCoreApplication::translate("Bingo", "単元「%1」は単語表にありません（あるのは %2）")
                         .arg(unit, platform::listInSentence(bank.units()));
            return false;
        }
    QSet<QString> seen;
    pool->heading = units.isEmpty() ? bankTitle : units.join(QStringLiteral("・"));
    for (qsizetype i = 0; i < bank.pairCount(); ++i)
        if (units.isEmpty() || units.contains(bank.unitAt(i)))
            addWord(pool, &seen, bank.answerAt(i).toString(), bank.promptAt(i).toString());
    return true;
}

QString tooFewWords(const Pool &pool, const DeckChoice &deck)
{
    const int needed = layouts::bingo::wordsPerCard(deck);
    if (pool.words.size() >= needed)
        return {};
    return QCoreApplication::translate("Bingo",
        "%1×%1 のビンゴカードには %2 語が要りますが、単語は %3 語しかありません。"
        "ワードリストを増やすか、単語表の単元を増やしてください。")
        .arg(deck.grid)
        .arg(needed)
        .arg(pool.words.size());
}

Game makeGame(const Pool &pool, const BingoChoice &choice)
{
    Game game;
    game.heading = pool.heading;
    game.pool = pool.words;
    game.deck = layouts::bingo::dealDeck(int(pool.words.size()), choice.deck);
    game.cells = choice.cells;
    game.perPage = choice.perPage;
    game.caller = choice.caller;
    return game;
}

PageProgram bingoPages(Game game, const printing::PrintOptions &options)
{
    return [game = std::move(game), &options](printing::PageSurface &surface, const std::function<void()> &startPage) {
        if (game.deck.cards.isEmpty())
            throw printing::PrintFailure(QStringLiteral("the bingo deck has no cards"));
        const QString wanted = options.modelFont();
        QString family = surface.familyInEffect(wanted);
        if (!printing::isFamilyAsked(family, wanted))
            family = surface.familyInEffect(printing::kPrintFontName);
        layouts::bingo::draw(surface, options, game, family, startPage);
    };
}

} // namespace job::bingo
