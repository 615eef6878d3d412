/*
 * Declares the --bingo options, checks them against each other and the paper, and runs a bingo job
 * from word lists or a bank. printBingo builds a word pool, keeps the words the chosen cell mode
 * can use, deals the cards, and then writes PNG page images, a PDF or a printer job. Several
 * values are read in printBingo without checks, so it expects bingoOptionsMisuse to have returned
 * empty. Notes about the words are reported as "path: text" on stderr and do not stop the run.
 * Hard failures exit 1, and too few or unreadable words exit 2.
 */
#include "app/bingo_options.h"

#include "job/bingo_job.h"
#include "job/page_image_files.h"
#include "platform/replacement_batch.h"
#include "platform/translated.h"
#include "printing/fonts.h"
#include "wordlist/bank_draw.h"
#include "wordlist/reading.h"
#include "wordlist/word_bank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace printing;
using job::bingo::CellMode;

namespace {

const char *kProgram = "mirovela-print";

void printErr(const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), text)), stderr);
}

QString stopped()
{
    return QCoreApplication::translate("mirovela-print", "印刷を中止しました。");
}

// The match is exact and case-sensitive: "English" gives nullopt, which bingoOptionsMisuse
// refuses.
std::optional<CellMode> cellModeOf(const QString &value)
{
    if (value == QLatin1String("english"))
        return CellMode::English;
    if (value == QLatin1String("japanese"))
        return CellMode::Japanese;
    if (value == QLatin1String("write"))
        return CellMode::Write;
    return std::nullopt;
}

// The options that choose a worksheet's pages: a bingo job has pages of its own.
const char *const kSheetOnlyOptions[]
    = { "sheet", "answers", "practice-sheet", "forms", "shuffle", "review", "heading", "split" };

} // namespace

BingoOptions::BingoOptions()
    : grid(QStringLiteral("bingo"),
        QCoreApplication::translate("BingoOptions",
            "ワークシートの代わりに、マスが 3×3、4×4、5×5 のビンゴカードを印刷する"
            " (どのカードも違う。最後に読み上げ用の用紙)"),
        QStringLiteral("3|4|5"))
    , cards(QStringLiteral("cards"),
          QCoreApplication::translate("BingoOptions", "--bingo のカードの枚数 (1〜60, 既定 35)"), QStringLiteral("N"),
          QString::number(layouts::bingo::kDefaultCards))
    , cells(QStringLiteral("cells"),
          QCoreApplication::translate("BingoOptions",
              "--bingo のマスに入るもの: english (手本のフォントの英語, 既定)、japanese (日本語)、"
              "write (４本線。子どもが下の単語の枠から書き写す)"),
          QStringLiteral("english|japanese|write"), QStringLiteral("english"))
    , perPage(QStringLiteral("per-page"),
          QCoreApplication::translate(
              "BingoOptions", "--bingo の1ページのカードの枚数 (既定 1。4 は A4 と B5 だけ)。間に切り取り線"),
          QStringLiteral("1|2|4"), QStringLiteral("1"))
    , noCaller(QStringLiteral("no-caller"),
          QCoreApplication::translate("BingoOptions", "--bingo で読み上げ用の用紙を付けない"))
{
}

void BingoOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({ grid, cards, cells, perPage, noCaller });
}

QString bingoOptionsMisuse(const QCommandLineParser &parser, const BingoOptions &options, Paper paper)
{
    // Without --bingo, any of its own options is refused, naming the first one set in this order.
    // Nothing else is checked here.
    if (!parser.isSet(options.grid)) {
        for (const QCommandLineOption *option : { &options.cards, &options.cells, &options.perPage, &options.noCaller })
            if (parser.isSet(*option))
                return QCoreApplication::translate("BingoOptions", "--%1 は --bingo と一緒に使います")
                    .arg(option->names().first());
        return {};
    }
    // The checks run in a fixed order and the first failure is the message: grid, cards, cells,
    // per-page, per-page against the paper, the worksheet-only options, then copies.
    const QString grid = parser.value(options.grid);
    if (grid != QLatin1String("3") && grid != QLatin1String("4") && grid != QLatin1String("5"))
        return QCoreApplication::translate("BingoOptions", "--bingo は 3、4、5 のどれかです ('%1' ではなく)").arg(grid);
    bool number = false;
    const int cards = parser.value(options.cards).toInt(&number);
    if (!number || cards < layouts::bingo::kMinCards || cards > layouts::bingo::kMaxCards)
        return QCoreApplication::translate("BingoOptions", "--cards は %1 から %2 までの数です ('%3' ではなく)")
            .arg(layouts::bingo::kMinCards)
            .arg(layouts::bingo::kMaxCards)
            .arg(parser.value(options.cards));
    if (!cellModeOf(parser.value(options.cells)))
        return QCoreApplication::translate(
            "BingoOptions", "--cells は english、japanese、write のどれかです ('%1' ではなく)")
            .arg(parser.value(options.cells));
    const QString perPage = parser.value(options.perPage);
    if (perPage != QLatin1String("1") && perPage != QLatin1String("2") && perPage != QLatin1String("4"))
        return QCoreApplication::translate("BingoOptions", "--per-page は 1、2、4 のどれかです ('%1' ではなく)")
            .arg(perPage);
    // This is checked after the value check, so perPage here is 1, 2 or 4. For example, 4 on a
    // paper whose maxCardsPerPage is 2 is refused, and the message names the upper-cased --paper
    // value.
    if (perPage.toInt() > layouts::bingo::maxCardsPerPage(paper))
        return QCoreApplication::translate(
            "BingoOptions", "--per-page %1: %2 の用紙には、カードは1ページに %3 枚までです (4 枚は A4 か B5 だけ)")
            .arg(perPage, parser.value(QStringLiteral("paper")).toUpper())
            .arg(layouts::bingo::maxCardsPerPage(paper));
    for (const char *name : kSheetOnlyOptions)
        if (parser.isSet(QLatin1String(name)))
            return QCoreApplication::translate("BingoOptions", "--%1 は --bingo と一緒に使えません")
                .arg(QLatin1String(name));
    // Copies of the job would be the same cards twice: two pupils would call
    // BINGO together. More cards, all different, are what --cards gives.
    if (parser.isSet(QStringLiteral("copies")) && parser.value(QStringLiteral("copies")).toInt() != 1)
        return QCoreApplication::translate("BingoOptions",
            "--copies は --bingo と一緒に使えません (同じカードが2枚ずつ印刷されます)。"
            "カードを増やすには --cards を使ってください (%1 枚まで、どれも違うカード)")
            .arg(layouts::bingo::kMaxCards);
    return {};
}

int printBingo(const QCommandLineParser &parser, const BingoOptions &options, const BankOptions &bankOptions,
    const PrintOptions &printOptions, std::optional<quint64> seed, const BingoOutput &output)
{
    job::bingo::Pool pool;
    // With no positional argument, value(0) gives an empty string.
    QString source; // the first list, or the bank: the PDF goes beside it
    // Notes on what is read are said as the worksheets say them, and the
    // cards are printed all the same.
    const auto note
        = [](const QString &path, const QString &text) { printErr(QStringLiteral("%1: %2").arg(path, text)); };
    // A bank is read the same way as for worksheets: unusable rows are reported but kept out, and
    // only an unreadable bank (status 1) or a failed pool (status 2) stops the run.
    if (parser.isSet(bankOptions.bank)) {
        source = parser.value(bankOptions.bank);
        wordlist::WordBank bank;
        QString error;
        if (!wordlist::readWordBank(source, &bank, &error)) {
            printErr(error);
            return 1;
        }
        if (const QString problems = wordlist::bankProblemsNote(bank); !problems.isEmpty())
            for (const QString &line : problems.split(QLatin1Char('\n')))
                printErr(QCoreApplication::translate("BankOptions", "%1: 使わない行があります: %2").arg(source, line));
        if (!job::bingo::poolFromBank(
                bank, parser.values(bankOptions.unit), QFileInfo(source).completeBaseName(), &pool, &error)) {
            printErr(QStringLiteral("%1: %2").arg(source, error));
            return 2;
        }
    } else {
        QList<QByteArray> lists;
        for (const QString &path : parser.positionalArguments()) {
            QByteArray data;
            QString error;
            // One unreadable list stops the whole job with status 1, before any card is dealt.
            if (!wordlist::readWordListFile(path, &data, &error)) {
                printErr(stopped());
                printErr(error);
                return 1;
            }
            for (const QString &text : job::bingo::listNotes(data))
                note(path, text);
            // Every list's words go into one pool, so the cards mix words from all the lists
            // given.
            lists.append(data);
        }
        source = parser.positionalArguments().value(0);
        pool = job::bingo::poolFromLists(lists);
    }

    job::bingo::BingoChoice choice;
    // These toInt calls and the unchecked *cellModeOf dereference depend on the values that
    // bingoOptionsMisuse accepted.
    choice.deck.grid = parser.value(options.grid).toInt();
    choice.deck.cards = parser.value(options.cards).toInt();
    choice.deck.seed = seed ? *seed : wordlist::clockSeededEngine()();
    choice.cells = *cellModeOf(parser.value(options.cells));
    choice.perPage = parser.value(options.perPage).toInt();
    choice.caller = !parser.isSet(options.noCaller);
    QStringList leftOut;
    // The words the cell mode cannot use are named as notes, and the job continues with the rest.
    const job::bingo::Pool playable = job::bingo::playablePool(pool, choice.cells, &leftOut);
    for (const QString &text : std::as_const(leftOut))
        note(source, text);
    // tooFewWords is asked with the whole pool and the choice. When too few remain for a card, the
    // note is the only message and the exit is 2.
    if (const QString tooFew = job::bingo::tooFewWords(pool, choice); !tooFew.isEmpty()) {
        note(source, tooFew);
        return 2;
    }
    const job::bingo::BingoPrintOptions bingoOptions(printOptions);
    // The same game feeds the checks below and the pages, so the notes describe exactly the cards
    // that are printed.
    const job::bingo::Game game = job::bingo::makeGame(pool, choice);
    if (const QString unreadable = job::bingo::unreadableWordBox(game, bingoOptions); !unreadable.isEmpty()) {
        note(source, unreadable);
        return 2;
    }
    // With few words, two cards can hold the same set of words. This only warns, giving the count
    // of playable words, and printing goes on.
    if (!game.deck.setsDiffer)
        printErr(QCoreApplication::translate("Bingo",
            "%1: 単語が %2 語なので、同じ単語の組み合わせのカードがあります"
            " (単語の場所はどのカードも違います)")
                     .arg(source)
                     .arg(playable.words.size()));
    for (const QString &text : job::bingo::readabilityNotes(
             game, bingoOptions, output.fontFamily.isEmpty() ? printing::kPrintFontName : output.fontFamily))
        note(source, text);
    const job::PageProgram program = job::bingo::bingoPages(game, bingoOptions);

    job::PrintCommand command;
    if (!output.fontFamily.isEmpty()) {
        FontChoice font;
        font.name = output.fontFamily;
        command.setFontChoice(font);
    }
    const QFileInfo sourceInfo(source);
    // "lists/week3.txt" gives the base name "week3-bingo", used for the image names and the
    // default PDF.
    const QString baseName = sourceInfo.completeBaseName() + QStringLiteral("-bingo");
    // Notes (a learner's font that is missing) are said as they come; the
    // print message is left out, its reason said below from lastFailure.
    class Notes : public platform::MessagePort
    {
    public:
        // Every message except the fixed print-failure text goes to stderr; that failure's reason
        // is printed later from lastFailure.
        void inform(const QString &text, const QString &, Icon) override
        {
            if (text != platform::translated(job::kPrintFailureMessage))
                printErr(text);
        }
        // Any yes/no question is answered no, since this tool has nobody to ask.
        bool askYesNo(const QString &, const QString &, Icon, Answer) override { return false; }
    } notes;
    if (!output.pngFolder.isEmpty()) {
        // The PNG folder must already exist, since it is not created. On this path no PDF or
        // printer is involved.
        if (!QFileInfo(output.pngFolder).isDir()) {
            printErr(stopped());
            printErr(QCoreApplication::translate("mirovela-print", "%1: フォルダーがありません。").arg(output.pngFolder));
            return 1;
        }
        QString error;
        // pageImages may throw PrintFailure, and a failed write leaves its reason in error. Both
        // reach the same "stopped" report with status 1, and only a successful write returns 0.
        try {
            const QList<job::PageImage> images = job::pageImages(command, program, bingoOptions, baseName, output.dpi, notes);
            if (job::writePageImages(output.pngFolder, images, &error))
                return 0;
        } catch (const PrintFailure &failure) {
            error = failure.reason();
        }
        printErr(stopped());
        printErr(error);
        return 1;
    }

    if (output.pdfFile.isEmpty() && parser.value(QStringLiteral("printer")).isEmpty())
        output.pdfFile = sourceInfo.dir().filePath(baseName + QStringLiteral(".pdf"));
    // The refusal is asked only when a PDF is to be written; a printer run skips it.
    if (const QString refusal = output.pdfFile.isEmpty() ? QString() : output.refusal(output.pdfFile);
        !refusal.isEmpty()) {
        printErr(refusal);
        return 2;
    }
    // The batch is created before printing and committed only after a successful print. A print
    // failure returns before commit, with lastFailure as the reason.
    platform::ReplacementBatch pdfs;
    if (!command.print(program, bingoOptions, output.target, notes)) {
        printErr(stopped());
        printErr(command.lastFailure());
        return 1;
    }
    QStringList replaced;
    QString error;
    if (!pdfs.commit(&replaced, &error)) {
        printErr(stopped());
        printErr(error);
        return 1;
    }
    return 0;
}
