/*
 * Builds the sentence sheet's view of a bank and draws from it. sentencesAsAnswers copies the
 * bank's metadata and units, keeps only rows with a non-blank sentence, and puts the trimmed
 * sentence in place of each answer. drawSentencesFromBank runs the ordinary word draw over that
 * copy and rewords its failures in terms of sentences.
 */
#include "wordlist/bank_sentences.h"

#include <QCoreApplication>

namespace wordlist {

WordBank sentencesAsAnswers(const WordBank &bank)
{
    WordBank sentences;
    sentences.problems = bank.problems;
    sentences.hasHeader = bank.hasHeader;
    sentences.separator = bank.separator;
    sentences.rows = bank.rows;
    sentences.unreadableRows = bank.unreadableRows;
    // Units are added before any pair, so each unit keeps its index even when none of its rows
    // survive.
    for (const QString &unit : bank.units())
        sentences.addUnit(unit);
    for (qsizetype i = 0; i < bank.pairCount(); ++i) {
        const QStringView sentence = bank.sentenceAt(i).trimmed();
        if (sentence.isEmpty())
            continue;
        // A copy of the pair, so prompt and unit stay as they were and only the answer changes.
        BankPair withSentence = bank.pairAt(i);
        withSentence.answer = sentence.toString();
        sentences.appendPair(withSentence);
    }
    return sentences;
}

bool hasSentences(const WordBank &bank)
{
    for (qsizetype i = 0; i < bank.pairCount(); ++i)
        if (!bank.sentenceAt(i).trimmed().isEmpty())
            return true;
    return false;
}

BankDraw drawSentencesFromBank(const WordBank &bank, const BankDrawChoice &choice)
{
    // Without a sentence anywhere, "0 pairs" would hide the cause: the
    // column itself is missing.
    if (bank.hasPairs() && !hasSentences(bank)) {
        // Only a bank with pairs gets this message; an empty bank falls through to the draw's own
        // pair-count error.
        BankDraw none;
        none.error = QCoreApplication::translate(
            "WordBank", "この単語表には例文の列 (例文/sentence) がありません。用紙４は例文の列の文を印刷します");
        return none;
    }
    BankDraw draw = drawFromBank(sentencesAsAnswers(bank), choice);
    // When a chosen unit does not exist, the draw's error already names it, and the sentence hint
    // would point at the wrong cause.
    bool unitsThere = true;
    for (const QString &unit : choice.units)
        unitsThere = unitsThere && bank.units().contains(unit);
    // For example, a unit with only 7 rows that have sentences, and no review, fails with the
    // count error, and this hint is appended after it.
    if (draw.forms.isEmpty() && unitsThere)
        draw.error += QCoreApplication::translate(
            "WordBank", "。用紙４は、例文の列 (例文/sentence) に文のある行だけを使います");
    return draw;
}

} // namespace wordlist
