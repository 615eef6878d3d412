#pragma once

#include "wordlist/word_bank.h"

namespace wordlist {

// The bank as the sentence sheet draws from it: each row's example sentence
// (its 例文 column) in the place of its answer; rows without one are left
// out (a unit keeps its name and place, for the review's earlier units,
// though it may then hold none).
WordBank sentencesAsAnswers(const WordBank &bank);

} // namespace wordlist
