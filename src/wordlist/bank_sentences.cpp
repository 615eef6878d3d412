#include "wordlist/bank_sentences.h"

namespace wordlist {

WordBank sentencesAsAnswers(const WordBank &bank)
{
    WordBank sentences;
    sentences.problems = bank.problems;
    sentences.hasHeader = bank.hasHeader;
    sentences.separator = bank.separator;
    sentences.rows = bank.rows;
    sentences.unreadableRows = bank.unreadableRows;
    for (const QString &unit : bank.units())
        sentences.addUnit(unit);
    for (qsizetype i = 0; i < bank.pairCount(); ++i) {
        const QStringView sentence = bank.sentenceAt(i).trimmed();
        if (sentence.isEmpty())
            continue;
        BankPair withSentence = bank.pairAt(i);
        withSentence.answer = sentence.toString();
        sentences.appendPair(withSentence);
    }
    return sentences;
}

} // namespace wordlist
