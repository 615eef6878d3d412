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
    // Where the words come from: what to do when they are too few differs.
    enum class Source { Lists, BankUnits, WholeBank };
    QString heading; // line 1 of the first list, or the units' names
    QList<PoolWord> words;
    Source source = Source::Lists;
};

// Each list's answers with their prompts, in order; a word already in the
// pool (the same English in Unicode's composed form, case and outer spaces
// aside) is taken once, and a line with no English is left out.
Pool poolFromLists(const QList<QByteArray> &lists);

// The pairs of the bank's units (every pair when none is named), taken as
// from lists. False with *error when a unit is not in the bank.
bool poolFromBank(
    const wordlist::WordBank &bank, const QStringList &units, const QString &bankTitle, Pool *pool, QString *error);

// What the worksheets say of a list before printing it, one note a line:
// its length when it is not 23 lines (its prompts and answers then pair
// wrongly), bytes that are no characters. Empty for a sound list.
QStringList listNotes(const QByteArray &list);

// The words the cells can show. Japanese cells take only words with a
// prompt, and of words sharing a prompt only the first, since a pupil could
// not tell which of them a called word is; *leftOut (when given) names the
// others, one note for each reason. Other cells take every word.
Pool playablePool(const Pool &pool, CellMode cells, QStringList *leftOut = nullptr);

struct BingoChoice
{
    DeckChoice deck;
    CellMode cells = CellMode::English;
    int perPage = 1;
    bool caller = true;
};

// Says how many words a card needs and how many of the pool's the cells can
// show (playablePool), when they are too few, and where more come from
// (more lists, more units, or a smaller grid when the whole bank is in);
// empty otherwise.
QString tooFewWords(const Pool &pool, const BingoChoice &choice);

// The game: the deck dealt from the words of the pool the cells can show
// (they must be enough).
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
    // Cards photocopied for a class need the bold pens as much as sheets do.
    printing::LineWeight lineWeight() const override { return m_asked.lineWeight(); }
    printing::TwoUp twoUp() const override
    {
        return m_asked.twoUp() == printing::TwoUp::Off ? printing::TwoUp::Off : printing::TwoUp::Pages;
    }

private:
    const printing::PrintOptions &m_asked;
};

// The learner's font the cards' words are set in: the asked family, found
// under any of its names; without it the print font.
QString modelFamilyFor(const printing::PageSurface &surface, const printing::PrintOptions &options);

// Why write cells cannot be printed: the word box's models would be smaller
// than pupils can read (too many words for its room); empty when they can.
QString unreadableWordBox(const Game &game, const printing::PrintOptions &options);

// What the pages print smaller than readable, or cut, said before printing;
// printFamily is the print font's family.
QStringList readabilityNotes(const Game &game, const printing::PrintOptions &options, const QString &printFamily);

// The game's pages as a job: the cards, then the caller's sheet. The words
// are set in the learner's font, found under any of its names; without it
// in the print font.
PageProgram bingoPages(Game game, const printing::PrintOptions &options);

} // namespace job::bingo
