// mirovela-print: prints a word list with the worksheet layouts, no window.
#include "platform/runtime_folder.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"
#include "job/print_command.h"
#include "wordlist/file_io.h"
#include "wordlist/line_reader.h"
#include "wordlist/reordering.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace printing;
using namespace job;

namespace {

const char *kProgram = "mirovela-print";

void printErr(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
}

int usageError(const QString &what)
{
    printErr(QStringLiteral("%1: %2").arg(QLatin1String(kProgram), what));
    printErr(QStringLiteral("Try '%1 --help' for more information.").arg(QLatin1String(kProgram)));
    return 2;
}

class StderrMessages : public platform::MessagePort
{
public:
    void inform(const QString &text, const QString &, Icon) override { printErr(text); }
    bool askYesNo(const QString &, const QString &, Icon) override { return false; }
};

class CommandLineTarget : public PrintTarget
{
public:
    QString pdfFile;
    QString printerName;
    int copies = 1;

    Choice choose(Paper paper) override
    {
        Choice choice;
        std::unique_ptr<QPrinter> printer = printerName.isEmpty() ? makePdfPrinter(pdfFile, paper)
                                                                  : makeDevicePrinter(printerName, paper);
        if (!printer)
            throw PrintFailure(QStringLiteral("no printer named %1 is installed").arg(printerName));
        choice.surface = std::make_unique<PainterSurface>(std::move(printer));
        choice.copies = copies;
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no window is ever shown
    platform::provideRuntimeFolder();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QLatin1String(kProgram));
    QGuiApplication::setApplicationVersion(QStringLiteral(MIROVELA_VERSION));
    registerFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints a Miro-VELA word list as a worksheet, to a PDF file or a printer."));
    const QCommandLineOption output({"o", "output"}, "write a PDF file (default: WORDLIST with its extension replaced by .pdf)", "FILE");
    const QCommandLineOption printerOpt({"P", "printer"}, "print on that printer instead of writing a PDF", "NAME");
    const QCommandLineOption sheetOpt("sheet", "sheet style: 1 (four-line staves, default) or 2 (one line)", "1|2", "1");
    const QCommandLineOption answersOpt("answers", "where the answers go (default none); bottom needs sheet 1, right needs sheet 2",
                                        "none|bottom|right|page|practice", "none");
    const QCommandLineOption practiceOpt("practice-sheet", "add the blank practice page");
    const QCommandLineOption nameOpt("name", "label of the name field (default Name)", "Name|Namae", "Name");
    const QCommandLineOption paperOpt("paper", "paper (default A4; B5 and B6 are the JIS sizes)", "A4|A5|B5|B6", "A4");
    const QCommandLineOption fontOpt("font", "print font (default \"ＭＳゴシック\", resolved as the program resolves it)", "FAMILY");
    const QCommandLineOption shuffleOpt("shuffle", "put the ten pairs into a random order first; the file is not changed");
    const QCommandLineOption seedOpt("seed", "with --shuffle, the same N gives the same order", "N");
    const QCommandLineOption copiesOpt("copies", "number of copies (default 1)", "N", "1");
    parser.addOptions({output, printerOpt, sheetOpt, answersOpt, practiceOpt, nameOpt, paperOpt, fontOpt, shuffleOpt,
                       seedOpt, copiesOpt});
    const QCommandLineOption helpOpt = parser.addHelpOption();
    const QCommandLineOption versionOpt = parser.addVersionOption();
    parser.addPositionalArgument("WORDLIST", "the word list to print (23 lines, Shift_JIS)");

    if (!parser.parse(QGuiApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOpt)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(versionOpt)) {
        std::printf("%s %s\n", kProgram, MIROVELA_VERSION);
        return 0;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(positional.isEmpty() ? QStringLiteral("no word list given")
                                               : QStringLiteral("only one word list can be printed at a time"));
    const QString wordList = positional.first();

    FixedPrintOptions options;
    const auto sheet = pick<Sheet>(parser.value(sheetOpt), {{"1", Sheet::Staves}, {"2", Sheet::SingleLine}});
    if (!sheet)
        return usageError(QStringLiteral("--sheet must be 1 or 2, not '%1'").arg(parser.value(sheetOpt)));
    options.sheetValue = *sheet;
    const auto answers = pick<AnswerPlacement>(parser.value(answersOpt), {{"none", AnswerPlacement::None},
                                                                         {"bottom", AnswerPlacement::Bottom},
                                                                         {"right", AnswerPlacement::Right},
                                                                         {"page", AnswerPlacement::AnswerPage},
                                                                         {"practice", AnswerPlacement::PracticePrint}});
    if (!answers)
        return usageError(QStringLiteral("--answers must be none, bottom, right, page or practice, not '%1'")
                              .arg(parser.value(answersOpt)));
    if (*answers == AnswerPlacement::Bottom && *sheet != Sheet::Staves)
        return usageError(QStringLiteral("--answers bottom needs --sheet 1"));
    if (*answers == AnswerPlacement::Right && *sheet != Sheet::SingleLine)
        return usageError(QStringLiteral("--answers right needs --sheet 2"));
    options.answersValue = *answers;
    options.practiceSheetValue = parser.isSet(practiceOpt);
    // The label is printed as given, so its spelling is taken exactly.
    const QString name = parser.value(nameOpt);
    if (name != QLatin1String("Name") && name != QLatin1String("Namae"))
        return usageError(QStringLiteral("--name must be Name or Namae, not '%1'").arg(name));
    options.nameLabelValue = name == QLatin1String("Name") ? NameLabel::Name : NameLabel::Namae;
    const auto paper = pick<Paper>(parser.value(paperOpt),
                                   {{"A4", Paper::A4}, {"A5", Paper::A5}, {"B5", Paper::B5}, {"B6", Paper::B6}});
    if (!paper)
        return usageError(QStringLiteral("--paper must be A4, A5, B5 or B6, not '%1'").arg(parser.value(paperOpt)));
    options.paperValue = *paper;

    bool number = false;
    const int copies = parser.value(copiesOpt).toInt(&number);
    if (!number || copies < 1 || copies > 999)
        return usageError(QStringLiteral("--copies must be a number from 1 to 999, not '%1'").arg(parser.value(copiesOpt)));
    std::optional<quint64> seed;
    if (parser.isSet(seedOpt)) {
        if (!parser.isSet(shuffleOpt))
            return usageError(QStringLiteral("--seed is only used with --shuffle"));
        seed = parser.value(seedOpt).toULongLong(&number);
        if (!number)
            return usageError(QStringLiteral("--seed must be a whole number, not '%1'").arg(parser.value(seedOpt)));
    }
    if (parser.isSet(output) && parser.isSet(printerOpt))
        return usageError(QStringLiteral("--output and --printer cannot be used together"));

    CommandLineTarget target;
    target.copies = copies;
    target.printerName = parser.value(printerOpt);
    if (target.printerName.isEmpty()) {
        const QFileInfo source(wordList);
        target.pdfFile = parser.isSet(output) ? parser.value(output)
                                              : source.dir().filePath(source.completeBaseName() + ".pdf");
        if (resolvedPath(target.pdfFile) == resolvedPath(wordList))
            return usageError(QStringLiteral("the PDF would replace the word list itself; choose another --output"));
    }

    // The word list, read as the print job reads a working copy.
    QByteArray data;
    QString error;
    if (!wordlist::readWholeFile(wordList, &data, &error)) {
        printErr(kPrintFailureMessage);
        printErr(error);
        return 1;
    }
    if (parser.isSet(shuffleOpt)) {
        const QList<QByteArray> lines = wordlist::splitLines(data);
        if (lines.size() < wordlist::kWordListLines) {
            printErr(wordlist::kReorderFailureMessage);
            printErr(QStringLiteral("%1 has %2 lines; a word list needs %3").arg(wordList).arg(lines.size()).arg(wordlist::kWordListLines));
            return 1;
        }
        wordlist::RandomEngine engine = seed ? wordlist::RandomEngine(*seed) : wordlist::clockSeededEngine();
        data = wordlist::reorderedText(lines, wordlist::drawQuestionOrder(engine));
    }

    PrintCommand command;
    if (parser.isSet(fontOpt)) {
        FontChoice font;
        font.name = parser.value(fontOpt);
        command.setFontChoice(font);
    }
    StderrMessages messages;
    const bool printed =
        command.print([&] { return JobInput(data, wordList); }, options, target, messages);
    if (!printed) {
        printErr(command.lastFailure());
        return 1;
    }
    return 0;
}
