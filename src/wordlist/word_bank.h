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
    QString sentence;  // the 例文 column's example sentence; empty when none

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
    int rows = 0;            // rows with any text, the header row left out
    int unreadableRows = 0;  // of them, rows that are not a table's row (see isUnreadable)

    // The pairs of one unit, in file order.
    QList<BankPair> pairsOf(const QString &unit) const;
    // Whether most rows are not rows of a table at all (bytes that are no
    // text, one column, an unclosed quote): the file is something else.
    bool isUnreadable() const { return unreadableRows > 0 && unreadableRows * 2 > rows; }
};

// No spreadsheet of words comes near this.
constexpr qint64 kWordBankByteLimit = 8 * 1024 * 1024;

// How a bank's columns are told apart: a .tsv file, Excel's 「Unicode
// テキスト」 (UTF-16) and a spreadsheet's clipboard always use tabs; a .csv
// (or any other file) the separator its rows use (detectSeparator).
enum class BankSeparator { Guessed, Tab };
BankSeparator separatorForFile(const QString &fileName);

// A bank's bytes as text: UTF-16 (little or big endian) when they start with
// its mark, else decided as for word lists (UTF-8 with or without the mark,
// else code page 932). Bytes that do not decode become kUndecodable.
struct BankText
{
    QString text;
    bool utf16 = false;
};
BankText decodeBankBytes(const QByteArray &bytes);

// Reads a bank's bytes (decodeBankBytes): separator as asked (always tabs for
// UTF-16), a first row naming the columns (日本語/英語/単元/例文 or
// Japanese/English/Unit, any order) recognised, rows of nothing but blanks
// skipped. A row with an empty unit belongs to the unit above it, as a
// spreadsheet's merged cell reads. A field's line breaks become spaces, as a
// word list holds one line a word. A row holding bytes that are not text (or
// control characters) gives no pair and is named.
WordBank parseWordBank(const QByteArray &bytes, BankSeparator separator = BankSeparator::Guessed);
// The same for text already decoded, with the given separator.
WordBank parseWordBankText(QStringView text, QChar separator);

// Reads a bank file as readWordListFile reads a list (never blocking, regular
// files only, up to kWordBankByteLimit), its separator as separatorForFile
// says; on failure (also when the file is not a table: isUnreadable) returns
// false with *error naming the path and why.
bool readWordBank(const QString &path, WordBank *bank, QString *error);

// The rows that gave no pair, one line each ("5 行目: 英語が空です"), at most
// kProblemLinesShown of them and then one line saying how many more; empty
// when every row was good.
constexpr int kProblemLinesShown = 10;
QString bankProblemsNote(const WordBank &bank);

// Whether a file name is that of a word bank (*.csv, *.tsv).
bool isWordBankFile(const QString &fileName);

// Whether a file starts with a UTF-16 byte-order mark: a spreadsheet's
// 「Unicode テキスト」, which is saved as .txt but is a table, never a word list.
bool startsWithUtf16Mark(const QString &path);

}  // namespace wordlist
