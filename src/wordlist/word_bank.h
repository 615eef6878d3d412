#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace wordlist {

// A teacher's word bank: a CSV or TSV file from a spreadsheet, one pair a
// row (the Japanese prompt, the English answer, optionally a unit).
struct BankPair
{
    QString prompt;
    QString answer;
    QString unit;  // empty when the bank has no unit column
    int row = 0;   // the spreadsheet's row, counted from 1

    bool operator==(const BankPair &other) const
    {
        return prompt == other.prompt && answer == other.answer && unit == other.unit && row == other.row;
    }
};

// A row that gave no pair, and why (in the teacher's words).
struct BankProblem
{
    int row = 0;
    QString reason;
};

struct WordBank
{
    QList<BankPair> pairs;
    QStringList units;  // in the order they first appear
    QList<BankProblem> problems;
    bool hasHeader = false;
    QChar separator;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;

    // The pairs of one unit, in file order.
    QList<BankPair> pairsOf(const QString &unit) const;
};

// No spreadsheet of words comes near this.
constexpr qint64 kWordBankByteLimit = 8 * 1024 * 1024;

// Reads a bank's bytes: encoding decided as for word lists (UTF-8 with or
// without the mark, else code page 932), separator detected, a first row
// naming the columns (日本語/英語/単元 or Japanese/English/Unit, any order)
// recognised, empty rows skipped. A row with an empty unit belongs to the
// unit above it, as a spreadsheet's merged cell reads. A field's line breaks
// become spaces, as a word list holds one line a word.
WordBank parseWordBank(const QByteArray &bytes);

// Reads a bank file as readWordListFile reads a list (never blocking, regular
// files only); on failure returns false with *error naming the path and why.
bool readWordBank(const QString &path, WordBank *bank, QString *error);

// The rows that gave no pair, one line each ("5 行目: 英語が空です"); empty
// when every row was good.
QString bankProblemsNote(const WordBank &bank);

// Whether a file name is that of a word bank (*.csv, *.tsv).
bool isWordBankFile(const QString &fileName);

}  // namespace wordlist
