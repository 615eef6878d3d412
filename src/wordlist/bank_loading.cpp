/*
 * Turns one bank unit choice into the folder's working copy. The choice becomes a BankDrawChoice
 * with a single form, the word or sentence draw runs, and only the first form is written out.
 */
#include "wordlist/bank_loading.h"

#include "wordlist/bank_draw.h"
#include "wordlist/bank_sentences.h"
#include "wordlist/line_reader.h"

#include <QFileInfo>

namespace wordlist {

LoadResult drawBankIntoWorkingCopy(const QString &folder, const QString &fileName, const WordBank &bank,
                                   const BankUnitChoice &choice, quint64 seed, WorkingCopy which, BankAnswers answers)
{
    LoadResult result;
    result.fileName = fileName;
    result.sourcePath = JoinDir(folder, fileName);
    BankDrawChoice draw;
    // An empty unit leaves units empty, which the draw treats as the whole bank, headed by the
    // file's base name.
    if (!choice.unit.isEmpty())
        draw.units = {choice.unit};
    draw.review = choice.review;
    draw.seed = seed;
    draw.title = QFileInfo(fileName).completeBaseName();
    const BankDraw drawn =
        answers == BankAnswers::Sentences ? drawSentencesFromBank(bank, draw) : drawFromBank(bank, draw);
    // A failed draw yields no forms; its error is shown under the bank's path, and nothing is
    // written.
    if (drawn.forms.isEmpty()) {
        result.error = QStringLiteral("%1\n(%2)").arg(result.sourcePath, drawn.error);
        return result;
    }
    result.text = drawn.forms.first();
    result.note = drawn.note;
    // read is true once a list was drawn; ok reports only whether the write succeeded.
    result.read = true;
    result.ok = writeWorkingCopy(folder, which, result.text, &result.error);
    return result;
}

}  // namespace wordlist
