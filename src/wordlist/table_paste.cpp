#include "wordlist/table_paste.h"

#include "wordlist/reordering.h"
#include "wordlist/word_bank.h"

#include <QCoreApplication>
#include <QStringList>

namespace wordlist {

TablePaste pasteTable(const QString &listText, const QString &table)
{
    TablePaste result;
    // The clipboard holds what the spreadsheet copied: tab-separated cells
    // (an English cell may hold commas), read as a bank so that its columns,
    // header row and quoting are understood the same way.
    const WordBank bank = parseWordBankText(table, QLatin1Char('\t'));
    if (!bank.hasPairs()) {
        result.note = QCoreApplication::translate("TablePaste",
                                                  "貼り付けられる表がありません。\n表計算ソフトで、日本語と英語の２列"
                                                  "（または単元を加えた３列）を選んでコピーしてから、もう一度選んでください。");
        return result;
    }
    QStringList lines = listText.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();  // the text's last line end
    while (lines.size() < kWordListLines)
        lines.append(QString());
    const int pairs = qMin<int>(int(bank.pairCount()), kPairs);
    for (int i = 0; i < kPairs; ++i) {
        lines[kHeadingLines + i] = i < pairs ? bank.promptAt(i).toString() : QString();
        lines[kHeadingLines + kPairs + i] = i < pairs ? bank.answerAt(i).toString() : QString();
    }
    result.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    result.pairs = pairs;
    QStringList notes;
    if (bank.pairCount() > kPairs)
        notes << QCoreApplication::translate("TablePaste", "表の%1組のうち、最初の%2組を入れました。")
                     .arg(bank.pairCount())
                     .arg(kPairs);
    else if (pairs < kPairs)
        notes << QCoreApplication::translate("TablePaste", "表は%1組なので、残りの%2組は空いています。", nullptr, pairs)
                     .arg(pairs)
                     .arg(kPairs - pairs);
    if (const QString problems = bankProblemsNote(bank); !problems.isEmpty())
        notes << QCoreApplication::translate("TablePaste", "使わなかった行：%1").arg(problems);
    result.note = notes.join(QLatin1Char('\n'));
    return result;
}

}  // namespace wordlist
