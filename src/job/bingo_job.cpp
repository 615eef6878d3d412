/*
 * Builds the word pool for a bingo game, either from saved word lists or from units of a word
 * bank, with repeated words dropped, and turns the pool and the teacher's choices into a dealt
 * deck and a page program. Pools pass through playablePool before words are counted or dealt, so
 * tooFewWords and makeGame see the same words. unreadableWordBox and readabilityNotes measure with
 * the machine's fonts on a recording surface before anything prints. bingoPages holds the options
 * by reference, so they must outlive the program it returns.
 */
#include "job/bingo_job.h"

#include "job/overflow_check.h"
#include "platform/sentence_list.h"
#include "platform/text_encoding.h"
#include "printing/fonts.h"
#include "printing/recording_surface.h"
#include "wordlist/editable_word_list.h"
#include "wordlist/line_count.h"
#include "wordlist/reordering.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace job::bingo {
namespace {

// A spreadsheet or a Mac may write café with a combining accent, a
// keyboard with a precomposed é: they are one word, and print alike.
QString composed(const QString &text)
{
    // Trimmed, then in normal form C, so a combining accent and a precomposed letter become the
    // same characters.
    return text.trimmed().normalized(QString::NormalizationForm_C);
}

QString keyOf(const QString &text)
{
    // Case folding on top of composing, so "Café " and "café" share one key.
    return composed(text).toCaseFolded();
}

void addWord(Pool *pool, QSet<QString> *seen, const QString &english, const QString &japanese)
{
    const QString word = composed(english);
    // The first spelling of a word wins: a later word with the same key, or an empty one, adds
    // nothing.
    if (word.isEmpty() || seen->contains(keyOf(word)))
        return;
    seen->insert(keyOf(word));
    pool->words.append({ word, composed(japanese) });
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
        // The address test picks out the first list, whose first line is the heading; an empty
        // list of lists leaves the heading empty.
        if (&list == &lists.first())
            pool.heading = lines.value(0).trimmed();
        // For pair k, the English word is the answer line kHeadingLines + kPairs + k and its
        // Japanese is the prompt line kHeadingLines + k; value() gives an empty line past a short
        // list's end, which addWord skips.
        for (int k = 0; k < kPairs; ++k)
            addWord(&pool, &seen, lines.value(kHeadingLines + kPairs + k), lines.value(kHeadingLines + k));
    }
    return pool;
}

bool poolFromBank(
    const wordlist::WordBank &bank, const QStringList &units, const QString &bankTitle, Pool *pool, QString *error)
{
    // Any unknown unit stops everything before the pool is touched, and the error names the units
    // the bank has.
    for (const QString &unit : units)
        if (!bank.units().contains(unit)) {
            *error = QCoreApplication::translate("Bingo", "単元「%1」は単語表にありません（あるのは %2）")
                         .arg(unit, platform::listInSentence(bank.units()));
            return false;
        }
    QSet<QString> seen;
    pool->heading = units.isEmpty() ? bankTitle : units.join(QStringLiteral("・"));
    // Units are counted once each: asking A, B, A of a bank with units A and B gives a set of 2,
    // which is at least 2, so WholeBank.
    pool->source = units.isEmpty() || QSet<QString>(units.begin(), units.end()).size() >= bank.units().size()
        ? Pool::Source::WholeBank
        : Pool::Source::BankUnits;
    for (qsizetype i = 0; i < bank.pairCount(); ++i)
        if (units.isEmpty() || units.contains(bank.unitAt(i)))
            addWord(pool, &seen, bank.answerAt(i).toString(), bank.promptAt(i).toString());
    return true;
}

QStringList listNotes(const QByteArray &list)
{
    QStringList notes;
    if (const QString note = wordlist::lineCountNote(wordlist::countLines(list)); !note.isEmpty())
        notes << note;
    // Its first line names the lines; the second is the editor's, on saving.
    if (const QString note = wordlist::EditableWordList(list).undecodableNote(); !note.isEmpty())
        notes << note.section(QLatin1Char('\n'), 0, 0);
    return notes;
}

Pool playablePool(const Pool &pool, CellMode cells, QStringList *leftOut)
{
    // Only Japanese cells need one Japanese prompt per word; the other modes play the whole pool.
    if (cells != CellMode::Japanese)
        return pool;
    Pool playable = pool;
    playable.words.clear();
    QStringList unprompted;
    QStringList shared;
    QHash<QString, QString> firstWithPrompt; // prompt → the word that keeps it
    for (const PoolWord &word : pool.words) {
        if (word.japanese.isEmpty()) {
            unprompted << word.english;
            continue;
        }
        // When two words share a Japanese prompt, the first in pool order keeps it: with "big" and
        // then "large" both 大きい, "large" is left out and its note names "big".
        const QString key = keyOf(word.japanese);
        if (const auto first = firstWithPrompt.constFind(key); first != firstWithPrompt.cend()) {
            shared << QCoreApplication::translate("Bingo", "%1（「%2」は %3 に使います）")
                          .arg(word.english, word.japanese, first.value());
            continue;
        }
        firstWithPrompt.insert(key, word.english);
        playable.words.append(word);
    }
    // leftOut may be null; notes are appended to what it already holds.
    if (leftOut) {
        if (!unprompted.isEmpty())
            *leftOut << QCoreApplication::translate(
                "Bingo", "日本語のない単語は、日本語のマスには使いません: %1", nullptr, int(unprompted.size()))
                            .arg(platform::listInSentence(unprompted));
        if (!shared.isEmpty())
            *leftOut << QCoreApplication::translate("Bingo",
                "ほかの単語と日本語が同じ単語は、どちらのことか分からないので日本語のマスには使いません: %1", nullptr,
                int(shared.size()))
                            .arg(platform::listInSentence(shared));
    }
    return playable;
}

QString tooFewWords(const Pool &pool, const BingoChoice &choice)
{
    const int needed = layouts::bingo::wordsPerCard(choice.deck);
    // Counted after playablePool, so words left out of Japanese cells do not count toward the
    // card.
    const int words = int(playablePool(pool, choice.cells).words.size());
    if (words >= needed)
        return {};
    QString advice;
    switch (pool.source) {
    case Pool::Source::Lists:
        advice = QCoreApplication::translate("Bingo", "ワードリストを増やすか、単語表の単元を使ってください。");
        break;
    case Pool::Source::BankUnits:
        advice = QCoreApplication::translate("Bingo", "単語表の単元を増やしてください。");
        break;
    case Pool::Source::WholeBank:
        advice = QCoreApplication::translate(
            "Bingo", "単語表の単語はこれですべてです。マスの少ないカードを選んでください。");
        break;
    }
    return QCoreApplication::translate(
               "Bingo", "%1×%1 のビンゴカードには %2 語が要りますが、単語は %3 語しかありません。")
               .arg(choice.deck.grid)
               .arg(needed)
               .arg(words)
        + advice;
}

Game makeGame(const Pool &pool, const BingoChoice &choice)
{
    Game game;
    game.heading = pool.heading;
    // The deck is dealt over the playable words, the same count tooFewWords checks.
    game.pool = playablePool(pool, choice.cells).words;
    game.deck = layouts::bingo::dealDeck(int(game.pool.size()), choice.deck);
    game.cells = choice.cells;
    game.perPage = choice.perPage;
    game.caller = choice.caller;
    return game;
}

QString modelFamilyFor(const printing::PageSurface &surface, const printing::PrintOptions &options)
{
    const QString wanted = options.modelFont();
    const QString family = surface.familyInEffect(wanted);
    // The model font's family is used only when the surface really uses the one asked for;
    // otherwise the family the print font resolves to is used.
    return printing::isFamilyAsked(family, wanted) ? family : surface.familyInEffect(printing::kPrintFontName);
}

QString unreadableWordBox(const Game &game, const printing::PrintOptions &options)
{
    // Only write-in cells have a word box to measure.
    if (game.cells != CellMode::Write)
        return {};
    const printing::RecordingSurface machineFonts;
    const double points = layouts::bingo::wordBoxPoints(options, game, modelFamilyFor(machineFonts, options));
    // Smaller than kMinWordBoxPoints means the word box cannot be read; a message is returned in
    // that case.
    if (points >= layouts::bingo::kMinWordBoxPoints)
        return {};
    return QCoreApplication::translate("Bingo",
        "単語が %1 語あるので、４本線のマスの単語の枠には %2 ポイントより小さい文字でしか入らず、読めません。"
        "単元やワードリストを減らすか、1ページのカードを減らすか、英語か日本語のマスを選んでください。")
        .arg(game.pool.size())
        .arg(layouts::bingo::kMinWordBoxPoints);
}

QStringList readabilityNotes(const Game &game, const printing::PrintOptions &options, const QString &printFamily)
{
    const printing::RecordingSurface machineFonts;
    return layouts::bingo::readabilityNotes(
        options, game, machineFonts.familyInEffect(printFamily), modelFamilyFor(machineFonts, options));
}

PageProgram bingoPages(Game game, const printing::PrintOptions &options)
{
    return [game = std::move(game), &options](printing::PageSurface &surface, const std::function<void()> &startPage) {
        // An empty deck throws rather than printing pages with no cards.
        if (game.deck.cards.isEmpty())
            throw printing::PrintFailure(QStringLiteral("the bingo deck has no cards"));
        layouts::bingo::draw(surface, options, game, modelFamilyFor(surface, options), startPage);
    };
}

} // namespace job::bingo
