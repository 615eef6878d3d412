#pragma once

#include "job/print_command.h"
#include "layouts/bingo_pages.h"
#include "wordlist/word_bank.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A bingo game as a print job: the pool of words from the teacher's lists
// or a bank's units, the deck dealt from it, and the pages as a job of
// their own for the print, the preview, the PDF and the images.
namespace job::bingo {

using layouts::bingo::CellMode;
using layouts::bingo::DeckChoice;
using layouts::bingo::Game;
using layouts::bingo::PoolWord;

struct Pool
{
    QString heading; // line 1 of the first list, or the units' names
    QList<PoolWord> words;
};

// Each list's answers with their prompts, in order; a word already in the
// pool (the same English, case and outer spaces aside) is taken once, and a
// line with no English is left out.
Pool poolFromLists(const QList<QByteArray> &lists);

// The pairs of the bank's units (every pair when none is named), taken as
// from lists. False with *error when a unit is not in the bank.
bool poolFromBank(
    const wordlist::WordBank &bank, const QStringList &units, const QString &bankTitle, Pool *pool, QString *error);

// Says how many words a card needs and how many the pool has, when it has
// too few; empty otherwise.
QString tooFewWords(const Pool &pool, const DeckChoice &deck);

struct BingoChoice
{
    DeckChoice deck;
    CellMode cells = CellMode::English;
    int perPage = 1;
    bool caller = true;
};

// The game: the deck dealt from the pool (it must hold enough words).
Game makeGame(const Pool &pool, const BingoChoice &choice);

// The options a bingo job prints with: as asked, except that two up puts
// the pages side by side as they come, since every page twice would give
// two pupils the same card.
class BingoPrintOptions : public printing::PrintOptions
{
public:
    explicit BingoPrintOptions(const printing::PrintOptions &asked)
        : m_asked(asked)
    {
    }
    printing::Sheet sheet() const override { return printing::Sheet::Staves; }
    printing::AnswerPlacement answers() const override { return printing::AnswerPlacement::None; }
    bool practiceSheet() const override { return false; }
    printing::NameLabel nameLabel() const override { return m_asked.nameLabel(); }
    printing::Paper paper() const override { return m_asked.paper(); }
    QString modelFont() const override { return m_asked.modelFont(); }
    // The cards' English words and the caller's sheet.
    bool setsWordsInModelFont() const override { return true; }
    printing::StaffStyle staffStyle() const override { return m_asked.staffStyle(); }
    printing::TwoUp twoUp() const override
    {
        return m_asked.twoUp() == printing::TwoUp::Off ? printing::TwoUp::Off : printing::TwoUp::Pages;
    }

private:
    const printing::PrintOptions &m_asked;
};

// The game's pages as a job: the cards, then the caller's sheet. The words
// are set in the learner's font, found under any of its names; without it
// in the print font.
PageProgram bingoPages(Game game, const printing::PrintOptions &options);

} // namespace job::bingo
