// mirovela-print: prints a word list with the worksheet layouts, no window.
#include "platform/command_line.h"
#include "app/bank_options.h"
#include "app/bingo_options.h"
#include "app/duplicator_options.h"
#include "app/kind_options.h"
#include "app/sheet_options.h"
#include "app/sentence_options.h"
#include "platform/file_identity.h"
#include "platform/interface_language.h"
#include "platform/qt_texts.h"
#include "platform/replacement_batch.h"
#include "platform/runtime_folder.h"
#include "printing/fonts.h"
#include "printing/pdf_surface.h"
#include "printing/printer_module.h"
#include "job/overflow_check.h"
#include "job/print_command.h"
#include "layouts/sentence_sheet.h"
#include "layouts/staff_fit.h"
#include "platform/text_encoding.h"
#include "wordlist/editable_word_list.h"
#include "wordlist/file_io.h"
#include "wordlist/line_count.h"
#include "wordlist/reading.h"
#include "wordlist/line_reader.h"
#include "wordlist/reordering.h"

#include <QSet>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace printing;
using namespace job;

namespace {

const char *kProgram = "mirovela-print";

// Every line on standard error starts with the program's name, so that a
// script's log or a terminal among others tells whose it is.
void printErr(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::fputs(qPrintable(QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), line)), stderr);
}

int usageError(const QString &what)
{
    printErr(what);
    printErr(QCoreApplication::translate("mirovela-print", "詳しくは '%1 --help' を見てください。").arg(QLatin1String(kProgram)));
    return 2;
}

// What mirovela-print says when a job stops; the window's fixed message
// speaks of a cancel button this tool does not have. The reason follows on
// the next line.
QString stoppedMessage()
{
    return QCoreApplication::translate("mirovela-print", "印刷を中止しました。");
}

class StderrMessages : public platform::MessagePort
{
public:
    void inform(const QString &text, const QString &, Icon) override
    {
        printErr(text == platform::translated(kPrintFailureMessage) ? stoppedMessage() : text);
    }
    bool askYesNo(const QString &, const QString &, Icon, Answer) override { return false; }
};

class CommandLineTarget : public PrintTarget
{
public:
    QString pdfFile;
    QString printerName;
    QString title;  // the PDF's title, the print queue's job name
    int copies = 1;

    Choice choose(Paper paper) override
    {
        Choice choice;
        choice.copies = copies;
        // A PDF is written without any QPrinter: the print system, Qt's
        // widgets and CUPS are only loaded, with the printer module, for -P.
        if (printerName.isEmpty()) {
            choice.surface = std::make_unique<PdfSurface>(pdfFile, paper);
        } else {
            choice.surface = openPrinterFromModule(printerName, paper);
            if (!choice.surface)
                throw PrintFailure(QCoreApplication::translate("mirovela-print", "%1 という名前のプリンターはありません").arg(printerName));
        }
        choice.surface->setDocumentTitle(title);
        return choice;
    }
};

// The file a path names once links, "." and ".." are resolved; for a file
// that does not exist yet, its folder resolved and its name.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

// What tells files apart: the file itself (device and inode) when it is
// there, so that a hard link is caught as surely as a second name; else the
// resolved path of the file to come.
QString fileKey(const QString &path)
{
    if (const std::optional<platform::FileIdentity> id = platform::fileIdentity(path))
        return QStringLiteral("file %1:%2").arg(id->device).arg(id->inode);
    return resolvedPath(path);
}

// Whether -o names a file that is there, is not called .pdf and holds no
// PDF (another word list, a document): a slip in -o must not replace it.
bool holdsSomethingElse(const QString &path)
{
    QFile file(path);
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || !QFileInfo(path).isFile()
        || !file.open(QIODevice::ReadOnly))
        return false;
    return !file.read(5).startsWith("%PDF-");
}

// One PDF or one print job, and the lists it holds in the order given.
struct OutputJob
{
    QString pdfFile;  // empty when printing
    QList<ListSource> lists;
    QStringList files;  // the lists' files, for the job's title
};

QString noPdfChangedMessage()
{
    return QCoreApplication::translate("mirovela-print", "どの PDF も変更していません。");
}

// Puts every waiting PDF in place. A rename that fails part-way leaves some
// PDFs new and some old: each is named, so that nobody has to guess.
int commitPdfs(platform::ReplacementBatch &pdfs)
{
    const QStringList all = pdfs.waiting();
    QStringList replaced;
    QString error;
    if (pdfs.commit(&replaced, &error))
        return 0;
    printErr(stoppedMessage());
    printErr(error);
    if (replaced.isEmpty()) {
        printErr(noPdfChangedMessage());
        return 1;
    }
    printErr(QCoreApplication::translate("mirovela-print", "新しくなった PDF:"));
    for (const QString &pdf : replaced)
        printErr(QStringLiteral("  ") + pdf);
    const QStringList kept = all.mid(replaced.size());
    if (!kept.isEmpty()) {
        printErr(QCoreApplication::translate("mirovela-print", "元のままの PDF:"));
        for (const QString &pdf : kept)
            printErr(QStringLiteral("  ") + pdf);
    }
    return 1;
}

// What a job is called, as the window calls its PDF: after its list (a
// word list's or a bank's name without the extension); for several, the
// first one's and how many more.
QString jobTitle(const QStringList &lists)
{
    if (lists.isEmpty())
        return {};
    const QString first = QFileInfo(lists.first()).completeBaseName();
    if (lists.size() == 1)
        return first;
    const int more = int(lists.size()) - 1;
    return QCoreApplication::translate("mirovela-print", "%1 ほか %n 件", nullptr, more).arg(first);
}

template <typename T>
std::optional<T> pick(const QString &value, std::initializer_list<std::pair<const char *, T>> choices)
{
    for (const auto &[name, result] : choices)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return result;
    return std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    // No window is ever shown: the lightest platform that still has the
    // machine's fonts (through fontconfig, as on any desktop).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // The same input makes the same PDF, byte for byte: Qt's PDF writer
    // numbers the fonts it embeds in the order of a hash, which would
    // otherwise follow a seed drawn anew by every run. The tool reads only
    // the teacher's own files, so hashes need no guard against crafted keys.
    QHashSeed::setDeterministicGlobalSeed();
    platform::provideRuntimeFolder();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QLatin1String(kProgram));
    QGuiApplication::setApplicationVersion(QStringLiteral(MIROVELA_VERSION));
    registerFontSubstitutions();
    // Messages and the help follow the locale, as the window's texts do,
    // Qt's own words too ("使い方:", its parser's errors).
    const platform::InterfaceLanguage language = platform::languageFromEnvironment();
    platform::installInterfaceLanguage(language);
    QTranslator qtJapanese;
    if (language == platform::InterfaceLanguage::Japanese)
        platform::installQtJapaneseTexts(qtJapanese);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("mirovela-print", "ミロベラのワードリストをワークシートとして PDF ファイルかプリンターに印刷します。"));
    const QCommandLineOption output({"o", "output"}, QCoreApplication::translate("mirovela-print", "すべてのリストのページを一つの PDF ファイルに書く (既定: 各 WORDLIST の隣に、拡張子を .pdf に替えた PDF を一つずつ)"), "FILE");
    const QCommandLineOption printerOpt({"P", "printer"}, QCoreApplication::translate("mirovela-print", "PDF を書かずにそのプリンターで印刷する (一つのジョブ)"), "NAME");
    const QCommandLineOption sheetOpt("sheet", QCoreApplication::translate("mirovela-print", "用紙の種類: 1 (4線, 既定)、2 (1線)、3 (4線の上のうすい手本をなぞって写す)、4 (文を書く)"), "1|2|3|4", "1");
    const QCommandLineOption answersOpt("answers", QCoreApplication::translate("mirovela-print", "答えの位置 (既定 none)。bottom は用紙1、right は用紙2 で使う"),
                                        "none|bottom|right|page|practice", "none");
    const QCommandLineOption practiceOpt("practice-sheet", QCoreApplication::translate("mirovela-print", "白紙の練習ページを加える"));
    const QCommandLineOption nameOpt("name", QCoreApplication::translate("mirovela-print", "名前欄の見出し (既定 Name)"), "Name|Namae", "Name");
    const QCommandLineOption paperOpt("paper", QCoreApplication::translate("mirovela-print", "用紙の大きさ (既定 A4。B5、B6、B4 は JIS の大きさ)"), "A4|A5|B5|B6|B4|A3", "A4");
    const QCommandLineOption fontOpt("font", QCoreApplication::translate("mirovela-print", "印刷のフォント (既定 \"ＭＳゴシック\")。どの言語の名前でも見つかる。ないときはそう知らせて既定で印刷する"), "FAMILY");
    const QCommandLineOption shuffleOpt("shuffle", QCoreApplication::translate("mirovela-print", "先に10組を無作為に並べ替える (--forms では A 版も)。ファイルは変えない"));
    const QCommandLineOption formsOpt("forms",
                                      QCoreApplication::translate("mirovela-print",
                                                                  "各リストを A, B, C… の N 版 (2〜26) で印刷する: A 版はリストの順、"
                                                                  "ほかの版はそれぞれ別の順。--answers page では、リストの各版の答えのページが"
                                                                  "用紙のあとにまとめて続く"),
                                      "N");
    const QCommandLineOption seedOpt("seed", QCoreApplication::translate("mirovela-print", "--shuffle、--forms、--bank、--bingo、--sentence order の無作為な順を N から作る: 同じ N なら同じ順になる"), "N");
    const QCommandLineOption modelFontOpt("model-font", QCoreApplication::translate("mirovela-print", "用紙3の手本のフォント (既定 Andika。または \"Klee One\")"), "FAMILY", kAndikaFont);
    const QCommandLineOption copiesOpt("copies", QCoreApplication::translate("mirovela-print", "部数 (既定 1)。PDF にはジョブが N 回入る"), "N", "1");
    parser.addOptions({output, printerOpt, sheetOpt, answersOpt, practiceOpt, nameOpt, paperOpt, fontOpt, shuffleOpt,
                       formsOpt, seedOpt, copiesOpt, modelFontOpt});
    const QCommandLineOption staffOpt("staff", QCoreApplication::translate("mirovela-print", "4線の帯の高さ 上:中:下: 1:1:1 (等分, 既定)、5:9:5 (小学校)、または B5 での3つの高さ (mm)"), "1:1:1|5:9:5|T:M:B", "1:1:1");
    const QCommandLineOption bandOpt("band", QCoreApplication::translate("mirovela-print", "B5 での中の帯の高さ (mm, 4〜10, 既定 5。初めての子には 7)。用紙に合わせて拡大縮小する"), "MM");
    const QCommandLineOption baselineOpt("baseline", QCoreApplication::translate("mirovela-print", "4線の基線: 太い黒 (既定)、赤、青"), "black|red|blue", "black");
    parser.addOptions({staffOpt, bandOpt, baselineOpt});
    const BankOptions bankOptions;
    bankOptions.addTo(parser);
    const SheetOptions sheetOptions;
    sheetOptions.addTo(parser);
    const SentenceOptions sentenceOptions;
    sentenceOptions.addTo(parser);
    const BingoOptions bingoOptions;
    bingoOptions.addTo(parser);
    const DuplicatorOptions duplicatorOptions;
    duplicatorOptions.addTo(parser);
    const QCommandLineOption helpOpt = platform::helpOption();
    const QCommandLineOption versionOpt = platform::versionOption();
    parser.addOptions({helpOpt, versionOpt});
    parser.addPositionalArgument("WORDLIST", QCoreApplication::translate("mirovela-print", "印刷するワードリスト (それぞれ23行)。この順に印刷する"), "WORDLIST...");

    TwoUp twoUp = TwoUp::Off;
    QString twoUpMisuse;
    if (!parser.parse(takeTwoUpValue(QGuiApplication::arguments(), &twoUp, &twoUpMisuse)))
        return usageError(parser.errorText());
    if (parser.isSet(helpOpt)) {
        std::fputs(qPrintable(platform::helpText(parser, QLatin1String(kProgram))), stdout);
        return 0;
    }
    if (parser.isSet(versionOpt)) {
        std::printf("%s %s\n", kProgram, MIROVELA_VERSION);
        return 0;
    }

    if (!twoUpMisuse.isEmpty())
        return usageError(twoUpMisuse);
    // Names that cannot be empty: an empty -o would fall back on the PDFs
    // beside the lists, an empty -P on a PDF.
    for (const QCommandLineOption &named : {output, printerOpt, fontOpt})
        if (parser.isSet(named) && parser.value(named).trimmed().isEmpty())
            return usageError(QCoreApplication::translate("mirovela-print", "%1 に値がありません")
                                  .arg(named.names().size() > 1 ? QStringLiteral("-%1 (--%2)").arg(named.names().constFirst(), named.names().constLast())
                                                                : QStringLiteral("--") + named.names().constFirst()));
    QStringList wordLists = parser.positionalArguments();
    if (const QString misuse = bankOptionsMisuse(parser, bankOptions, !wordLists.isEmpty()); !misuse.isEmpty())
        return usageError(misuse);
    if (wordLists.isEmpty() && !parser.isSet(bankOptions.bank) && !parser.isSet(duplicatorOptions.testPage))
        return usageError(QCoreApplication::translate("mirovela-print", "ワードリストが指定されていません"));

    FixedPrintOptions options;
    const auto sheet = pick<Sheet>(parser.value(sheetOpt), {{"1", Sheet::Staves}, {"2", Sheet::SingleLine}, {"3", Sheet::Trace}, {"4", Sheet::Sentences}});
    if (!sheet)
        return usageError(QCoreApplication::translate("mirovela-print", "--sheet は 1、2、3、4 のどれかです ('%1' ではなく)").arg(parser.value(sheetOpt)));
    options.sheetValue = *sheet;
    const auto answers = pick<AnswerPlacement>(parser.value(answersOpt), {{"none", AnswerPlacement::None},
                                                                         {"bottom", AnswerPlacement::Bottom},
                                                                         {"right", AnswerPlacement::Right},
                                                                         {"page", AnswerPlacement::AnswerPage},
                                                                         {"practice", AnswerPlacement::PracticePrint}});
    if (!answers)
        return usageError(QCoreApplication::translate("mirovela-print", "--answers は none、bottom、right、page、practice のどれかです ('%1' ではなく)")
                              .arg(parser.value(answersOpt)));
    if (*sheet == Sheet::Trace && (*answers == AnswerPlacement::Bottom || *answers == AnswerPlacement::Right))
        return usageError(QCoreApplication::translate("mirovela-print", "--answers %1 は --sheet 3 と一緒に使えません: その4線にはもう答えが見えています")
                              .arg(parser.value(answersOpt).toLower()));
    if (*sheet == Sheet::Sentences && (*answers == AnswerPlacement::Bottom || *answers == AnswerPlacement::Right))
        return usageError(QCoreApplication::translate("mirovela-print", "--answers %1 は --sheet 4 と一緒に使えません: 文の答えは page か practice です")
                              .arg(parser.value(answersOpt).toLower()));
    if (*answers == AnswerPlacement::Bottom && *sheet != Sheet::Staves)
        return usageError(QCoreApplication::translate("mirovela-print", "--answers bottom は --sheet 1 と一緒に使います"));
    if (*answers == AnswerPlacement::Right && *sheet != Sheet::SingleLine)
        return usageError(QCoreApplication::translate("mirovela-print", "--answers right は --sheet 2 と一緒に使います"));
    options.answersValue = *answers;
    options.practiceSheetValue = parser.isSet(practiceOpt);
    options.modelFontValue = parser.value(modelFontOpt);
    if (options.modelFontValue.trimmed().isEmpty())
        return usageError(QCoreApplication::translate("mirovela-print", "--model-font にはフォントの名前が要ります"));
    // The label is printed as given, so its spelling is taken exactly.
    const QString name = parser.value(nameOpt);
    if (name != QLatin1String("Name") && name != QLatin1String("Namae"))
        return usageError(QCoreApplication::translate("mirovela-print", "--name は Name か Namae です ('%1' ではなく)").arg(name));
    options.nameLabelValue = name == QLatin1String("Name") ? NameLabel::Name : NameLabel::Namae;
    const auto paper = pick<Paper>(parser.value(paperOpt),
                                   {{"A4", Paper::A4}, {"A5", Paper::A5}, {"B5", Paper::B5}, {"B6", Paper::B6},
                                    {"B4", Paper::B4}, {"A3", Paper::A3}});
    if (!paper)
        return usageError(QCoreApplication::translate("mirovela-print", "--paper は A4、A5、B5、B6、B4、A3 のどれかです ('%1' ではなく)").arg(parser.value(paperOpt)));
    options.paperValue = *paper;
    options.twoUpValue = twoUp;
    int dpi = 0;
    if (const QString misuse = sheetOptionsMisuse(parser, sheetOptions, *paper, parser.isSet(copiesOpt), &dpi);
        !misuse.isEmpty())
        return usageError(misuse);
    const QString pngFolder = parser.value(sheetOptions.png);
    {
        StaffStyleProblem problem;
        const QString band = parser.value(bandOpt);
        const auto style = staffStyleFromOptions(parser.value(staffOpt), parser.isSet(bandOpt) ? &band : nullptr,
                                                 parser.value(baselineOpt), &problem);
        if (!style)
            return usageError(staffOptionsMisuse(problem, parser.value(staffOpt)));
        options.staffStyleValue = *style;
        // Without --staff the trace sheet rules its own bands.
        options.staffStyleValue.ratioChosen = parser.isSet(staffOpt);
    }
    if (const QString misuse = applyDuplicatorOptions(parser, duplicatorOptions,
                                                      !wordLists.isEmpty() || parser.isSet(bankOptions.bank), &options);
        !misuse.isEmpty())
        return usageError(misuse);

    bool number = false;
    const int copies = parser.value(copiesOpt).toInt(&number);
    if (!number || copies < 1 || copies > 999)
        return usageError(QCoreApplication::translate("mirovela-print", "--copies は 1 から 999 までの数です ('%1' ではなく)").arg(parser.value(copiesOpt)));
    FormsChoice forms;
    if (parser.isSet(formsOpt)) {
        forms.count = parser.value(formsOpt).toInt(&number);
        if (!number || forms.count < kMinForms || forms.count > kMaxForms)
            return usageError(QCoreApplication::translate("mirovela-print", "--forms は %1 から %2 までの数です ('%3' ではなく)")
                                  .arg(kMinForms)
                                  .arg(kMaxForms)
                                  .arg(parser.value(formsOpt)));
    }
    forms.shuffleFirst = parser.isSet(shuffleOpt);
    std::optional<quint64> seed;
    if (parser.isSet(seedOpt)) {
        seed = parser.value(seedOpt).toULongLong(&number);
        if (!number)
            return usageError(QCoreApplication::translate("mirovela-print", "--seed は 0 以上の整数です ('%1' ではなく)").arg(parser.value(seedOpt)));
        // Every option that draws or shuffles takes the seed.
        if (!parser.isSet(shuffleOpt) && !parser.isSet(formsOpt) && !parser.isSet(bankOptions.bank)
            && !sentenceShufflesUseSeed(parser, sentenceOptions, *sheet) && !parser.isSet(bingoOptions.grid))
            return usageError(QCoreApplication::translate("mirovela-print",
                                                          "--seed は、順を無作為に決める --shuffle、--forms、--bank、--bingo、"
                                                          "--sheet 4 --sentence order のどれかと一緒に使います"));
    }
    wordlist::RandomEngine clock = wordlist::clockSeededEngine();
    if (const QString misuse = applySentenceOptions(parser, sentenceOptions, seed, clock(), &options); !misuse.isEmpty())
        return usageError(misuse);
    if (parser.isSet(output) && parser.isSet(printerOpt))
        return usageError(QCoreApplication::translate("mirovela-print", "--output と --printer は一緒に使えません"));
    if (const QString misuse = bingoOptionsMisuse(parser, bingoOptions, *paper); !misuse.isEmpty())
        return usageError(misuse);

    // Every value is known good from here: runs that print no worksheet
    // refuse what they would drop.
    if (parser.isSet(bankOptions.split)) {
        const QList<QCommandLineOption> taken{bankOptions.bank, bankOptions.split, bankOptions.force, bankOptions.heading};
        if (const QString misuse = optionNotTaken(parser, QStringLiteral("--split"), taken,
                                                  QCoreApplication::translate("mirovela-print", "--split は単語表を単元ごとのワードリストに分けて書くだけです"));
            !misuse.isEmpty())
            return usageError(misuse);
        return splitBankCommand(parser, bankOptions);
    }
    if (parser.isSet(duplicatorOptions.testPage)) {
        // The page shows every line weight, model look and staff itself; it
        // prints on the paper and with the baseline and learner's font chosen.
        const QList<QCommandLineOption> taken{duplicatorOptions.testPage, output, printerOpt, copiesOpt,
                                              paperOpt, baselineOpt, modelFontOpt};
        if (const QString misuse = optionNotTaken(parser, QStringLiteral("--test-page"), taken,
                                                  QCoreApplication::translate("mirovela-print",
                                                                              "試し刷りのページは線の太さ・手本・4線の見本をすべて印刷し、"
                                                                              "ほかに --paper、--baseline、--model-font、--copies、-o、-P だけを使います"));
            !misuse.isEmpty())
            return usageError(misuse);
        if (const QString pdf = parser.value(output); holdsSomethingElse(pdf))
            return usageError(QCoreApplication::translate("mirovela-print", "%1 はすでにあり、PDF ではないため置き換えません。別の --output を選んでください").arg(pdf));
        const int status = printTestPageCommand(parser.value(output), parser.value(printerOpt), copies, options);
        std::fflush(nullptr);
        std::_Exit(status);
    }

    // The print font under any of its names; one that is not installed is
    // said, and the job prints in the program's gothic, as the window's font
    // rule does.
    QString printFamily;
    if (parser.isSet(fontOpt)) {
        printFamily = installedFamily(parser.value(fontOpt));
        if (printFamily.isEmpty())
            printErr(QCoreApplication::translate("mirovela-print", "印刷用のフォント「%1」が見つからないため、%2 で印刷します。")
                         .arg(parser.value(fontOpt), installedFamily(kPrintFontName)));
    }
    const QString title = jobTitle(parser.isSet(bankOptions.bank) ? parser.values(bankOptions.bank) : wordLists);
    if (parser.isSet(bingoOptions.grid)) {
        CommandLineTarget target;
        target.copies = copies;
        target.printerName = parser.value(printerOpt);
        target.pdfFile = parser.value(output);
        target.title = title;
        const auto refusal = [&](const QString &pdf) {
            for (const QString &list : wordLists + parser.values(bankOptions.bank))
                if (fileKey(list) == fileKey(pdf))
                    return QCoreApplication::translate("mirovela-print", "PDF がワードリストそのものを置き換えてしまいます。別の --output を選んでください");
            return holdsSomethingElse(pdf) ? QCoreApplication::translate("mirovela-print", "%1 はすでにあり、PDF ではないため置き換えません。別の --output を選んでください").arg(pdf) : QString();
        };
        const BingoOutput to{target, target.pdfFile, pngFolder, dpi, printFamily, refusal};
        const int status = printBingo(parser, bingoOptions, bankOptions, options, seed, to);
        std::fflush(nullptr);
        std::_Exit(status);
    }
    // A bank's forms are drawn now; from here on the bank stands where a
    // word list would, its PDF beside it.
    std::optional<QList<QByteArray>> bankTexts;
    if (parser.isSet(bankOptions.bank)) {
        const BankForms drawn = drawBankForms(parser, bankOptions, forms.count, seed, *sheet == Sheet::Sentences);
        if (drawn.exitCode >= 0)
            return drawn.exitCode;
        bankTexts = drawn.texts;
        wordLists = {parser.value(bankOptions.bank)};
    }

    // Where the pages go: one PDF or one print job for every list, or without
    // -o and -P one PDF beside each list. No PDF may replace a list, and no
    // two lists may share a default PDF.
    QList<OutputJob> jobs;
    const QString printerName = parser.value(printerOpt);
    if (!pngFolder.isEmpty()) {
        // Images: one job a list, named after it in the one folder.
        QHash<QString, QString> listOfName;
        for (const QString &wordList : wordLists) {
            const QString base = QFileInfo(wordList).completeBaseName();
            if (listOfName.contains(base))
                return usageError(QCoreApplication::translate("mirovela-print", "%1 と %2 がどちらも %3-1.png として書かれてしまいます")
                                      .arg(listOfName.value(base), wordList, base));
            listOfName.insert(base, wordList);
            jobs.append({QString(), {}, {}});
        }
        if (!QFileInfo(pngFolder).isDir()) {
            printErr(stoppedMessage());
            printErr(QCoreApplication::translate("mirovela-print", "%1: フォルダーがありません。").arg(pngFolder));
            return 1;
        }
    } else if (!printerName.isEmpty() || parser.isSet(output)) {
        jobs.append({parser.value(output), {}, {}});
    } else {
        QHash<QString, QString> listOfPdf;
        for (const QString &wordList : wordLists) {
            const QFileInfo source(wordList);
            const QString pdf = source.dir().filePath(source.completeBaseName() + ".pdf");
            const QString earlier = listOfPdf.value(resolvedPath(pdf));
            if (!earlier.isEmpty())
                return usageError(QCoreApplication::translate("mirovela-print", "%1 と %2 がどちらも %3 に印刷されてしまいます。--output を使ってください")
                                      .arg(earlier, wordList, QDir::cleanPath(pdf)));
            listOfPdf.insert(resolvedPath(pdf), wordList);
            jobs.append({pdf, {}, {}});
        }
    }
    QSet<QString> listFiles;
    for (const QString &wordList : wordLists)
        listFiles.insert(fileKey(wordList));
    for (const OutputJob &job : jobs)
        if (!job.pdfFile.isEmpty() && listFiles.contains(fileKey(job.pdfFile)))
            return usageError(QCoreApplication::translate("mirovela-print", "PDF がワードリストそのものを置き換えてしまいます。別の --output を選んでください"));
    for (const OutputJob &job : jobs)
        if (!job.pdfFile.isEmpty() && holdsSomethingElse(job.pdfFile))
            return usageError(QCoreApplication::translate("mirovela-print", "%1 はすでにあり、PDF ではないため置き換えません。別の --output を選んでください")
                                  .arg(job.pdfFile));

    // Every list is read, and re-ordered into its forms, before anything is
    // printed: one that cannot be used stops the whole run.
    for (int i = 0; i < wordLists.size(); ++i) {
        const QString &wordList = wordLists.at(i);
        // Lines that run past their place on these pages and paper, and
        // models with no room to copy them, are named before anything is
        // printed; the list still prints, as the window prints it.
        QStringList said;
        const auto tellLayoutNotes = [&](const QByteArray &listData) {
            const job::MeasuringFont measuring{printFamily.isEmpty() ? printing::kPrintFontName : printFamily};
            const QStringList lines = job::linesOf(platform::decodeWordListForTextBox(listData));
            const QList<job::Overflow> found = job::findOverflows(lines, options, measuring);
            QStringList notes{job::overflowNote(found), job::copyRoomNote(found), job::longSentenceNote(found)};
            if (options.sheet() == printing::Sheet::Sentences)
                notes << layouts::sentence_sheet::listNotes(options, lines, measuring.family);
            for (const QString &note : std::as_const(notes))
                if (!note.isEmpty() && !said.contains(note)) {
                    said.append(note);
                    printErr(QStringLiteral("%1: %2").arg(wordList, note));
                }
        };
        if (bankTexts) {
            // Each form is a draw of its own; a note they share is said once.
            for (const QByteArray &form : std::as_const(*bankTexts))
                tellLayoutNotes(form);
            jobs.first().lists.append(formsInMemory(*bankTexts, wordList));
            jobs.first().files.append(wordList);
            continue;
        }
        QByteArray data;
        QString error;
        if (!wordlist::readWordListFile(wordList, &data, &error)) {
            printErr(stoppedMessage());
            printErr(error);
            return 1;
        }
        // Printed all the same, with empty places or lines left out, as the
        // window prints such a list.
        if (const QString note = wordlist::lineCountNote(wordlist::countLines(data)); !note.isEmpty())
            printErr(QStringLiteral("%1: %2").arg(wordList, note));
        tellLayoutNotes(data);
        // Bytes that are no characters print as "�": said, with their lines.
        if (const QString note = wordlist::EditableWordList(data).undecodableNote(); !note.isEmpty())
            printErr(QStringLiteral("%1: %2").arg(wordList, note.section(QLatin1Char('\n'), 0, 0)));
        // Without --seed every list gets orders of its own; with it, every
        // list is re-ordered alike, so a list gives the same forms alone or
        // among others.
        forms.seed = seed ? *seed : clock();
        const QList<QByteArray> texts = formTexts(data, forms, &error);
        if (texts.isEmpty()) {
            printErr(stoppedMessage());
            printErr(QStringLiteral("%1: %2").arg(wordList, error));
            return 1;
        }
        OutputJob &job = jobs.size() == 1 ? jobs.first() : jobs[i];  // one job for all, or one each
        job.lists.append(formsInMemory(texts, wordList));
        job.files.append(wordList);
    }

    PrintCommand command;
    if (!printFamily.isEmpty()) {
        FontChoice font;
        font.name = printFamily;
        command.setFontChoice(font);
    }
    StderrMessages messages;
    // Taller staves than a page has room for: printed all the same, with
    // what had to move or stay off the paper said.
    for (const QString &note : layouts::staffFitMessages(options))
        printErr(note);
    // A list too short for the chosen pages stops the run before any PDF is
    // written or anything is printed.
    for (const OutputJob &job : jobs) {
        PrintCommand trial(std::make_shared<FontSettings>(FontSettings{command.fontChoice(), command.printerFont(), {}}));
        try {
            RecordingSurface measuredByRule;
            trial.record(job.lists, options, measuredByRule);
        } catch (const PrintFailure &failure) {
            printErr(stoppedMessage());
            printErr(failure.reason());
            return 1;
        }
    }

    if (!pngFolder.isEmpty()) {
        QList<ListSource> lists;
        for (const OutputJob &job : jobs)
            lists.append(job.lists.first());
        const QString error = writeImages(command, lists, wordLists, options, pngFolder, dpi, messages);
        if (!error.isEmpty()) {
            printErr(stoppedMessage());
            printErr(error);
        }
        std::fflush(nullptr);
        std::_Exit(error.isEmpty() ? 0 : 1);
    }

    CommandLineTarget target;
    target.copies = copies;
    target.printerName = printerName;
    // Every PDF waits, written and synced, until all of them are; a run that
    // stops on the way leaves every old PDF as it was.
    platform::ReplacementBatch pdfs;
    for (const OutputJob &job : jobs) {
        target.pdfFile = job.pdfFile;
        target.title = jobTitle(job.files);
        if (!command.print(job.lists, options, target, messages)) {
            printErr(command.lastFailure());
            if (printerName.isEmpty())
                printErr(noPdfChangedMessage());
            return 1;
        }
    }
    const int status = commitPdfs(pdfs);
    // Every file is written and synced (or every temporary removed), the
    // printer has its job: tearing down Qt's font and plug-in state would
    // only keep the teacher waiting.
    std::fflush(nullptr);
    std::_Exit(status);
}
