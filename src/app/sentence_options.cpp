/*
 * Declares the --sentence and --copy-lines options for the sentence sheet and turns their parsed
 * values into FixedPrintOptions. addTo registers both options; after parsing, applySentenceOptions
 * runs its checks in a fixed order and writes to options only when every check passes, so a failed
 * call leaves options unchanged. sentenceShufflesUseSeed reads the same mode name, so an unknown
 * name there counts as not Order.
 */
#include "app/sentence_options.h"

#include <QCoreApplication>

using namespace printing;

namespace {

// Matches case-insensitively, so "ORDER" and "Order" both give Order; any other text, including an
// empty value, gives nullopt.
std::optional<SentenceMode> modeNamed(const QString &name)
{
    if (name.compare(QLatin1String("copy"), Qt::CaseInsensitive) == 0)
        return SentenceMode::Copy;
    if (name.compare(QLatin1String("order"), Qt::CaseInsensitive) == 0)
        return SentenceMode::Order;
    if (name.compare(QLatin1String("frame"), Qt::CaseInsensitive) == 0)
        return SentenceMode::Frame;
    return std::nullopt;
}

} // namespace

SentenceOptions::SentenceOptions()
    : sentence("sentence",
        QCoreApplication::translate("mirovela-print",
            "用紙4の文の練習: copy (うすい手本を書き写す, 既定)、order (ばらばらの語を"
            "並べかえて書く)、frame ({a/b} の空所のある例文を参考に自分の文を書く)"),
        "copy|order|frame", "copy")
    , copyLines("copy-lines",
          QCoreApplication::translate("mirovela-print", "用紙4の copy で、手本の下に書き写す4線の段数 (1〜3, 既定 1)"),
          "N", "1")
{
}

void SentenceOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({ sentence, copyLines });
}

bool sentenceShufflesUseSeed(const QCommandLineParser &parser, const SentenceOptions &sentenceOptions, Sheet sheet)
{
    return sheet == Sheet::Sentences && modeNamed(parser.value(sentenceOptions.sentence)) == SentenceMode::Order;
}

QString applySentenceOptions(const QCommandLineParser &parser, const SentenceOptions &sentenceOptions,
    std::optional<quint64> seed, quint64 seedIfNone, FixedPrintOptions *options)
{
    // A wrong value is named as such, whatever sheet it came with.
    const std::optional<SentenceMode> mode = modeNamed(parser.value(sentenceOptions.sentence));
    if (!mode)
        return QCoreApplication::translate(
            "mirovela-print", "--sentence は copy、order、frame のどれかです ('%1' ではなく)")
            .arg(parser.value(sentenceOptions.sentence));
    bool number = false;
    const int lines = parser.value(sentenceOptions.copyLines).toInt(&number);
    // toInt fails on text such as "2x", leaving number false; when --copy-lines is absent its
    // default "1" passes, so lines is always 1 to 3 past this check.
    if (!number || lines < 1 || lines > 3)
        return QCoreApplication::translate("mirovela-print", "--copy-lines は 1 から 3 までの数です ('%1' ではなく)")
            .arg(parser.value(sentenceOptions.copyLines));
    const bool sentences = options->sheetValue == Sheet::Sentences;
    // Only options actually given trip this, since isSet ignores defaults; names().first() puts
    // the option's name into the message.
    for (const QCommandLineOption *option : { &sentenceOptions.sentence, &sentenceOptions.copyLines })
        if (parser.isSet(*option) && !sentences)
            return QCoreApplication::translate("mirovela-print", "--%1 は --sheet 4 と一緒に使います")
                .arg(option->names().first());
    // Order mode writes one stave, so an explicit --copy-lines is refused there even when its
    // value is 1.
    if (parser.isSet(sentenceOptions.copyLines) && *mode == SentenceMode::Order)
        return QCoreApplication::translate("mirovela-print",
            "--copy-lines は --sentence copy か frame と一緒に使います"
            " (order では書く4線は1段です)");
    options->sentenceModeValue = *mode;
    options->copyLinesValue = lines;
    // The seed is stored for every mode, not only Order.
    options->shuffleSeedValue = seed ? *seed : seedIfNone;
    return {};
}
