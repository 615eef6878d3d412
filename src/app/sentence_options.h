#pragma once

#include "printing/print_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

// mirovela-print's options for the sentence sheet (--sheet 4): the task of
// every sentence (--sentence) and the empty staves under a model to copy
// (--copy-lines).
struct SentenceOptions
{
    QCommandLineOption sentence;
    QCommandLineOption copyLines;

    SentenceOptions();
    void addTo(QCommandLineParser &parser) const;
};

// Puts the sentence options into options (whose sheet is already set) and
// the shuffle seed: the one given, else seedIfNone. Returns what is wrong
// with them, for a usage error; empty when nothing is.
QString applySentenceOptions(const QCommandLineParser &parser, const SentenceOptions &sentenceOptions,
    std::optional<quint64> seed, quint64 seedIfNone, printing::FixedPrintOptions *options);

// Whether --seed means something for these options besides --shuffle,
// --forms and --bank: the order mode's shuffles.
bool sentenceShufflesUseSeed(
    const QCommandLineParser &parser, const SentenceOptions &sentenceOptions, printing::Sheet sheet);
