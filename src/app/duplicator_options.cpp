/*
 * Declares mirovela-print's duplicator options, and prints the duplicator test page.
 * applyDuplicatorOptions turns the option strings into fields of FixedPrintOptions, or returns the
 * first usage error. It can return after setting some fields and before others.
 * printTestPageCommand prints one page to a PDF or a named printer, through TestPageTarget and
 * StderrMessages.
 */
#include "app/duplicator_options.h"

#include "job/test_page_job.h"
#include "platform/message_port.h"
#include "platform/replacement_batch.h"
#include "platform/translated.h"
#include "printing/fonts.h"
#include "printing/pdf_surface.h"
#include "printing/printer_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace printing;

namespace {

// Unlike a single fputs, this puts "mirovela-print: " before every line: "a\nb" becomes two
// prefixed lines.
void printErr(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::fputs(qPrintable(QStringLiteral("mirovela-print: ") + line + QLatin1Char('\n')), stderr);
}

// The window's fixed print message speaks of a cancel button this tool
// does not have: the reason is said instead.
class StderrMessages : public platform::MessagePort
{
public:
    void inform(const QString &text, const QString &, Icon) override
    {
        if (text != platform::translated(job::kPrintFailureMessage))
            printErr(text);
    }
    // Any yes/no question is answered no.
    bool askYesNo(const QString &, const QString &, Icon, Answer) override { return false; }
};

class TestPageTarget : public job::PrintTarget
{
public:
    QString pdfFile;
    QString printerName;
    int copies = 1;

    // With no printer name, the page goes to a PDF at pdfFile. With a name, a printer is opened,
    // and an unknown name throws PrintFailure with that name. The document title always comes from
    // kTestPagePdf, even when -o names another file.
    Choice choose(Paper paper) override
    {
        Choice choice;
        choice.copies = copies;
        if (printerName.isEmpty()) {
            choice.surface = std::make_unique<PdfSurface>(pdfFile, paper);
        } else {
            choice.surface = openPrinterFromModule(printerName, paper);
            if (!choice.surface)
                throw PrintFailure(QCoreApplication::translate("mirovela-print", "%1 という名前のプリンターはありません")
                                       .arg(printerName));
        }
        choice.surface->setDocumentTitle(QFileInfo(kTestPagePdf).completeBaseName());
        return choice;
    }
};

} // namespace

DuplicatorOptions::DuplicatorOptions()
    : lines("lines",
        QCoreApplication::translate("mirovela-print",
            "罫線の太さ: fine (既定、細い線) か bold (印刷機で消えない太い線: 細い線も 0.12 mm 以上、点線は短い破線、"
            "基線 0.35 mm 以上、枠 0.2 mm 以上。位置は同じ)"),
        "fine|bold", "fine")
    , modelStyle("model-style",
          QCoreApplication::translate("mirovela-print",
              "用紙3の手本: grey (既定、うすい灰色)、outline (黒い中抜きの字)、dots (黒い点線の字)。"
              "outline と dots は印刷機でも消えない"),
          "grey|outline|dots", "grey")
    , modelGrey("model-grey",
          QCoreApplication::translate("mirovela-print", "grey の手本の明るさ (%)、%1〜%2 (既定 %3。小さいほど濃い)")
              .arg(kDarkestModelGrey)
              .arg(kLightestModelGrey)
              .arg(kDefaultModelGrey),
          "PERCENT", QString::number(kDefaultModelGrey))
    , testPage("test-page",
          QCoreApplication::translate("mirovela-print",
              "ワードリストの代わりに、印刷機の試し刷りのページを1枚印刷する (灰色・線の太さ・手本・4本線の見本。"
              "-o がなければ %1)")
              .arg(kTestPagePdf))
{
}

void DuplicatorOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({ lines, modelStyle, modelGrey, testPage });
}

QString applyDuplicatorOptions(
    const QCommandLineParser &parser, const DuplicatorOptions &given, bool wordListsGiven, FixedPrintOptions *options)
{
    // Matching is case-insensitive here: "BOLD" is accepted. The error repeats the value as typed.
    const QString lines = parser.value(given.lines).toLower();
    if (lines == QLatin1String("fine"))
        options->lineWeightValue = LineWeight::Fine;
    else if (lines == QLatin1String("bold"))
        options->lineWeightValue = LineWeight::Bold;
    else
        return QCoreApplication::translate("mirovela-print", "--lines は fine か bold です ('%1' ではなく)")
            .arg(parser.value(given.lines));

    const QString style = parser.value(given.modelStyle).toLower();
    // Both spellings, grey and gray, select the grey model.
    if (style == QLatin1String("grey") || style == QLatin1String("gray"))
        options->modelStyleValue = ModelStyle::Grey;
    else if (style == QLatin1String("outline"))
        options->modelStyleValue = ModelStyle::Outline;
    else if (style == QLatin1String("dots"))
        options->modelStyleValue = ModelStyle::Dots;
    else
        return QCoreApplication::translate(
            "mirovela-print", "--model-style は grey、outline、dots のどれかです ('%1' ではなく)")
            .arg(parser.value(given.modelStyle));

    bool number = false;
    // A trailing percent sign is allowed: "40%" becomes 40. The default value is parsed the same
    // way even when the option is not given.
    const int grey = parser.value(given.modelGrey).remove(QLatin1Char('%')).toInt(&number);
    if (!number || grey < kDarkestModelGrey || grey > kLightestModelGrey)
        return QCoreApplication::translate("mirovela-print", "--model-grey は %1 から %2 までの数です ('%3' ではなく)")
            .arg(kDarkestModelGrey)
            .arg(kLightestModelGrey)
            .arg(parser.value(given.modelGrey));
    // Only an explicit --model-grey is refused with outline or dots; the default value passes
    // silently.
    if (parser.isSet(given.modelGrey) && options->modelStyleValue != ModelStyle::Grey)
        return QCoreApplication::translate("mirovela-print", "--model-grey は --model-style grey の手本の明るさです");
    options->modelGreyValue = grey;

    // The test page replaces the word lists, so giving both is a usage error.
    if (parser.isSet(given.testPage) && wordListsGiven)
        return QCoreApplication::translate(
            "mirovela-print", "--test-page はワードリストなしで使います (試し刷りのページだけを印刷します)");
    return {};
}

int printTestPageCommand(const QString &pdfFile, const QString &printerName, int copies, const PrintOptions &options)
{
    TestPageTarget target;
    // Without -o, the PDF goes to kTestPagePdf in the current folder.
    target.pdfFile = pdfFile.isEmpty() ? kTestPagePdf : pdfFile;
    target.printerName = printerName;
    target.copies = copies;
    StderrMessages messages;
    // A missing model font only warns, naming the print font used in its place; printing goes on.
    if (installedFamily(options.modelFont()).isEmpty())
        printErr(QCoreApplication::translate("job::PrintCommand",
                                             "手本用のフォント「%1」が見つからないため、手本を印刷用のフォント"
                                             "（%2）で印刷します。")
                     .arg(options.modelFont(), installedFamily(kPrintFontName)));
    // The batch is created before printing and committed only after the page has printed. A
    // failure at either step reports "stopped" and exits 1.
    platform::ReplacementBatch pdfs;
    QString failure;
    if (!job::printTestPage(options, target, messages, &failure)) {
        printErr(QCoreApplication::translate("mirovela-print", "印刷を中止しました。"));
        printErr(failure);
        return 1;
    }
    QStringList replaced;
    QString error;
    if (!pdfs.commit(&replaced, &error)) {
        printErr(QCoreApplication::translate("mirovela-print", "印刷を中止しました。"));
        printErr(error);
        return 1;
    }
    return 0;
}
