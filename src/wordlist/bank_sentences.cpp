#include "wordlist/bank_sentences.h"

namespace wordlist {

WordBank sentencesAsAnswers(const WordBank &bank)
{
    WordBank sentences = bank;
    sentences.pairs.clear();
    for (const BankPair &pair : bank.pairs) {
        if (pair.sentence.trimmed().isEmpty())
            continue;
        BankPair withSentence = pair;
        withSentence.answer = pair.sentence.trimmed();
        sentences.pairs.append(withSentence);
    }
    return sentences;
}

} // namespace wordlist
