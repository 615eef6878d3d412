/*
 * Declares mirovela-print's word-bank options, checks how they are combined, and runs the two bank
 * commands: cutting a bank into word lists, and drawing worksheet forms from it. drawBankForms
 * reads --review with no range check of its own, so it expects bankOptionsMisuse to have returned
 * empty first. Both commands load the bank through readBank, which reports unusable rows but goes
 * on. Every message goes to stderr through printErr, with the program name in front.
 */
#include "app/bank_options.h"

#include "platform/atomic_write.h"
#include "platform/replacement_batch.h"
#include "platform/sentence_list.h"
#include "wordlist/bank_draw.h"
#include "wordlist/bank_sentences.h"
#include "wordlist/bank_split.h"
#include "wordlist/reordering.h"
#include "wordlist/word_bank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

const char *kProgram = "mirovela-print";

// Writes one line to stderr as "mirovela-print: text". A text holding line breaks gets the prefix
// only once, on its first line.
void printErr(const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), text)), stderr);
}

// Reads the bank, saying which rows gave no pair; false when it cannot be read.
bool readBank(const QString &path, wordlist::WordBank *bank)
{
    QString error;
    if (!wordlist::readWordBank(path, bank, &error)) {
        printErr(error);
        return false;
    }
    // The rows that gave no pair are only reported, one stderr line each with the bank's path; the
    // rest of the bank is still used, so the function returns true.
    if (const QString note = wordlist::bankProblemsNote(*bank); !note.isEmpty())
        for (const QString &line : note.split(QLatin1Char('\n')))
            printErr(QCoreApplication::translate("BankOptions", "%1: 使わない行があります: %2").arg(path, line));
    return true;
}

}  // namespace

BankOptions::BankOptions()
    : bank(QStringLiteral("bank"),
           QCoreApplication::translate("BankOptions", "表計算ソフトの単語表 (CSV/TSV) から各版の10組を抜き出して印刷する"),
           QStringLiteral("FILE")),
      unit(QStringLiteral("unit"),
           QCoreApplication::translate("BankOptions", "--bank で出題する単元 (複数回指定可; 省略時は表全体を一つの単元とする)"),
           QStringLiteral("NAME")),
      review(QStringLiteral("review"),
             QCoreApplication::translate("BankOptions", "--bank で10組のうち前の単元から復習に出す組数 (既定 0)"),
             QStringLiteral("N"), QStringLiteral("0")),
      heading(QStringLiteral("heading"),
              QCoreApplication::translate("BankOptions", "--bank の見出し2行目・3行目 (2回まで指定可; 既定は空)"),
              QStringLiteral("TEXT")),
      split(QStringLiteral("split"),
            QCoreApplication::translate("BankOptions", "--bank の表を単元ごとのワードリストに分けてフォルダーに書く"),
            QStringLiteral("FOLDER")),
      force(QStringLiteral("force"),
            QCoreApplication::translate("BankOptions", "--split で同じ名前のファイルを置き換える"))
{
}

void BankOptions::addTo(QCommandLineParser &parser) const
{
    // All six options go in, whatever else the parser holds; their combinations are judged later
    // by bankOptionsMisuse.
    parser.addOptions({bank, unit, review, heading, split, force});
}

QString bankOptionsMisuse(const QCommandLineParser &parser, const BankOptions &options, bool positionalGiven)
{
    // Without --bank, the first option in this list that is set is the one named. For example,
    // --unit A --split F names --unit. --force is checked on its own because its message points to
    // --split, not --bank.
    if (!parser.isSet(options.bank)) {
        for (const QCommandLineOption *option : {&options.unit, &options.review, &options.heading, &options.split})
            if (parser.isSet(*option))
                return QCoreApplication::translate("BankOptions", "--%1 は --bank と一緒に使います").arg(option->names().first());
        if (parser.isSet(options.force))
            return QCoreApplication::translate("BankOptions", "--force は --split と一緒に使います");
        return QString();
    }
    if (positionalGiven)
        return QCoreApplication::translate("BankOptions", "--bank とワードリストは一緒に指定できません");
    // Only values beyond kHeadingLines - 1 are refused, since the bank's heading options fill the
    // lines after the first.
    if (parser.values(options.heading).size() > wordlist::kHeadingLines - 1)
        return QCoreApplication::translate("BankOptions", "--heading は2回までです (見出しの2行目と3行目)");
    if (parser.isSet(options.force) && !parser.isSet(options.split))
        return QCoreApplication::translate("BankOptions", "--force は --split と一緒に使います");
    // With --split, every unit is written, so --unit and --review have nothing to choose.
    // --shuffle and --review are not looked at further; the function returns before reaching them.
    if (parser.isSet(options.split)) {
        for (const QCommandLineOption *option : {&options.unit, &options.review})
            if (parser.isSet(*option))
                return QCoreApplication::translate("BankOptions", "--split はすべての単元を書きます。--%1 は使えません").arg(option->names().first());
        return QString();
    }
    if (parser.isSet(QStringLiteral("shuffle")))
        return QCoreApplication::translate("BankOptions", "--bank の各版はもともと無作為に抜き出します。--shuffle は使えません");
    // The default "0" passes. A value like "abc" fails toInt, so number stays false and it is
    // refused. "11" is refused only when kPairs is below 11.
    bool number = false;
    const int review = parser.value(options.review).toInt(&number);
    if (!number || review < 0 || review > wordlist::kPairs)
        return QCoreApplication::translate("BankOptions", "--review は 0 から %1 までの数です ('%2' ではなく)")
            .arg(wordlist::kPairs)
            .arg(parser.value(options.review));
    return QString();
}

int splitBankCommand(const QCommandLineParser &parser, const BankOptions &options)
{
    const QString bankPath = parser.value(options.bank);
    wordlist::WordBank bank;
    if (!readBank(bankPath, &bank))
        return 1;
    // The title passed to splitBank is the bank's name without its last suffix: "words.v2.csv"
    // gives "words.v2".
    const wordlist::BankSplit split
        = wordlist::splitBank(bank, parser.values(options.heading), QFileInfo(bankPath).completeBaseName());
    // A unit with too few pairs is reported and skipped, but the run goes on with the others. The
    // pair count is also passed to translate as the plural number.
    for (const wordlist::LeftOutUnit &unit : split.leftOut)
        printErr(QCoreApplication::translate(
            "BankOptions", "%1: 単元「%2」は %3 組しかないので書きません (リストには %4 組いります)", nullptr,
                     unit.pairs)
                     .arg(bankPath, unit.unit)
                     .arg(unit.pairs)
                     .arg(wordlist::kPairs));
    // Exit status 2 is for a bank that yields nothing to write. The message tells an empty bank
    // apart from one whose units are all too small.
    if (split.lists.isEmpty()) {
        printErr(split.leftOut.isEmpty()
                ? QCoreApplication::translate("BankOptions", "%1: 単語が1組もありません").arg(bankPath)
                : QCoreApplication::translate("BankOptions", "%1: %2 組ある単元がありません")
                      .arg(bankPath)
                      .arg(wordlist::kPairs));
        return 2;
    }
    const QDir folder(parser.value(options.split));
    // mkpath runs only for a missing folder, and it also creates missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        printErr(QCoreApplication::translate("BankOptions", "フォルダーを作れません: %1").arg(folder.path()));
        return 1;
    }
    // Every name is checked before anything is written, so a refused run
    // leaves the folder as it was.
    if (!parser.isSet(options.force)) {
        QStringList there;
        for (const wordlist::SplitList &list : split.lists)
            if (QFileInfo::exists(folder.filePath(list.fileName)))
                there << folder.filePath(list.fileName);
        if (!there.isEmpty()) {
            printErr(QCoreApplication::translate("BankOptions", "すでにあるファイルは置き換えません (置き換えるには --force): %1")
                         .arg(platform::listInSentence(there)));
            return 1;
        }
    }
    // The lists of a bank belong together: all are written, or none.
        QString error;
    // The batch is created before the writes and committed only after every write has succeeded.
    // Any failure, at a write or at commit, ends the run with status 1.
    platform::ReplacementBatch batch;
    for (const wordlist::SplitList &list : split.lists)
        if (!platform::writeFileAtomically(folder.filePath(list.fileName), list.bytes, &error)) {
            printErr(error);
            return 1;
        }
    QStringList replaced;
    if (!batch.commit(&replaced, &error)) {
        printErr(error);
        return 1;
    }
    // Each written path goes to stdout, one per line, so stdout carries only the file list; notes
    // go to stderr.
    for (const wordlist::SplitList &list : split.lists) {
        const QString path = folder.filePath(list.fileName);
        std::fputs(qPrintable(path + QLatin1Char('\n')), stdout);
        // A list topped up with pairs from the previous list gets a note giving both counts. For
        // example, with 7 pairs left in the unit and 3 repeated, it says 7 + 3 make kPairs.
        if (list.repeated > 0)
            printErr(QCoreApplication::translate(
                "BankOptions", "%1: 単元の残りの %2 組に、前のリストの %3 組を加えて %4 組にしました", nullptr,
                         list.pairs)
                         .arg(path)
                         .arg(list.pairs)
                         .arg(list.repeated)
                         .arg(wordlist::kPairs));
    }
    return 0;
}

BankForms drawBankForms(const QCommandLineParser &parser, const BankOptions &options, int forms,
                        std::optional<quint64> seed, bool sentences)
{
    // An exitCode of -1 on return means the forms are there and the run goes on printing them.
    BankForms result;
    const QString bankPath = parser.value(options.bank);
    wordlist::WordBank bank;
    if (!readBank(bankPath, &bank)) {
        result.exitCode = 1;
        return result;
    }
    wordlist::BankDrawChoice choice;
    choice.units = parser.values(options.unit);
    // No check is made here: toInt gives 0 for a non-number, and the range is what
    // bankOptionsMisuse checks.
    choice.review = parser.value(options.review).toInt();
    choice.forms = forms;
    // With no seed given, a new one comes from the clock, so two runs draw different forms; a
    // given seed repeats the same draw.
    choice.seed = seed ? *seed : wordlist::clockSeededEngine()();
    choice.title = QFileInfo(bankPath).completeBaseName();
    choice.headings = parser.values(options.heading);
    const wordlist::BankDraw draw =
        sentences ? wordlist::drawSentencesFromBank(bank, choice) : wordlist::drawFromBank(bank, choice);
    // An error in the draw ends the run with status 2. A note is only reported, and the forms are
    // still returned.
    if (!draw.error.isEmpty()) {
        printErr(QStringLiteral("%1: %2").arg(bankPath, draw.error));
        result.exitCode = 2;
        return result;
    }
    if (!draw.note.isEmpty())
        printErr(QStringLiteral("%1: %2").arg(bankPath, draw.note));
    result.texts = draw.forms;
    return result;
}
