#pragma once

#include "app/bank_options.h"
#include "job/print_command.h"
#include "printing/print_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <functional>
#include <optional>

// mirovela-print's bingo options: a class set of different cards from the
// lists' or a bank's words, and the caller's sheet.
struct BingoOptions
{
    QCommandLineOption grid;
    QCommandLineOption cards;
    QCommandLineOption cells;
    QCommandLineOption perPage;
    QCommandLineOption noCaller;

    BingoOptions();
    void addTo(QCommandLineParser &parser) const;
};

// What is wrong with the bingo options as given, for a usage error; empty
// when nothing is (or when --bingo is not given and none of its options is).
QString bingoOptionsMisuse(const QCommandLineParser &parser, const BingoOptions &options, printing::Paper paper);

// What the run prints to: target, whose PDF file is set through pdfFile
// before it is asked (-o, or NAME-bingo.pdf beside the first list or bank),
// or page images into pngFolder.
struct BingoOutput
{
    job::PrintTarget &target;
    QString &pdfFile;
    QString pngFolder;
    int dpi = 0;
    QString fontFamily; // --font, empty for the program's gothic
    // Why the PDF must not be written there (it is a word list, or another
    // kind of file); empty when it may.
    std::function<QString(const QString &pdf)> refusal;
};

// --bingo: reads the lists or the bank, deals the cards and prints them;
// the exit status (2 when the words are too few for a card).
int printBingo(const QCommandLineParser &parser, const BingoOptions &options, const BankOptions &bankOptions,
    const printing::PrintOptions &printOptions, std::optional<quint64> seed, const BingoOutput &output);
