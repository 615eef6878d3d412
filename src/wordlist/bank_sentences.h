#pragma once

#include "wordlist/bank_draw.h"
#include "wordlist/word_bank.h"

namespace wordlist {

// The bank as the sentence sheet draws from it: each row's example sentence
// (its 例文 column) in the place of its answer; rows without one are left
// out (a unit keeps its name and place, for the review's earlier units,
// though it may then hold none).
WordBank sentencesAsAnswers(const WordBank &bank);

// Whether any row of the bank has an example sentence: a bank without the
// 例文 column (or with it empty) has none.
bool hasSentences(const WordBank &bank);

// Draws the sentence sheet's lists from the bank's sentences
// (sentencesAsAnswers). When nothing is drawn the error says why in the
// sentences' terms: the bank has no 例文 column at all, or the units hold
// too few rows with a sentence; the window and mirovela-print say the same.
BankDraw drawSentencesFromBank(const WordBank &bank, const BankDrawChoice &choice);

} // namespace wordlist
