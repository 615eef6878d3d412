#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

// mirovela-print's word-bank options: drawing forms from a teacher's
// CSV/TSV file, or cutting it into word lists.
struct BankOptions
{
    QCommandLineOption bank;
    QCommandLineOption unit;
    QCommandLineOption review;
    QCommandLineOption heading;
    QCommandLineOption split;
    QCommandLineOption force;

    BankOptions();
    void addTo(QCommandLineParser &parser) const;
};

// What is wrong with how the bank options are combined, for a usage error;
// empty when nothing is.
QString bankOptionsMisuse(const QCommandLineParser &parser, const BankOptions &options, bool positionalGiven);

// --split: writes one word list per unit into the folder; the exit status.
int splitBankCommand(const QCommandLineParser &parser, const BankOptions &options);

struct BankForms
{
    int exitCode = -1;  // the run stops with this status when it is 0 or more
    QList<QByteArray> texts;
};

// --bank without --split: the forms drawn from the bank, each a word list.
// With sentences, each pair's answer is its row's example sentence (the
// sentence sheet), rows without one left out.
BankForms drawBankForms(const QCommandLineParser &parser, const BankOptions &options, int forms,
                        std::optional<quint64> seed, bool sentences = false);
