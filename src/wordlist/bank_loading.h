#pragma once

#include "wordlist/loading.h"
#include "wordlist/word_bank.h"

namespace wordlist {

// Which of a bank's columns a draw takes its answers from: the words (for
// sheets 1 to 3) or the example sentences (sheet 4, drawSentencesFromBank).
enum class BankAnswers { Words, Sentences };

// A unit (empty: the whole bank) and how many of its ten pairs review the
// units before it.
struct BankUnitChoice
{
    QString unit;
    int review = 0;
};

// Draws one list of ten pairs from a bank (read from fileName in folder) and
// writes it as the folder's working copy, as loading a word list writes it:
// the window then prints, previews and re-orders it like any loaded list. On
// failure (too few pairs, a write that fails) the old working copy is left as
// it was and result.error says why.
LoadResult drawBankIntoWorkingCopy(const QString &folder, const QString &fileName, const WordBank &bank,
                                   const BankUnitChoice &choice, quint64 seed, WorkingCopy which,
                                   BankAnswers answers = BankAnswers::Words);

}  // namespace wordlist
