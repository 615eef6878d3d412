#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// A bank as read. Its pairs are kept packed (the characters of every cell in
// one string, each pair where its cells start and how long they are), so
// that a bank at the size limit, a quarter of a million rows, costs a few
// bytes a pair beyond its text rather than five strings each; a pair is
// made whole (pairAt) only where it is used.
class WordBank
{
public:
    QList<BankProblem> problems;
    bool hasHeader = false;
    QChar separator;
    int rows = 0;            // rows with any text, the header row left out
    int unreadableRows = 0;  // of them, rows that are not a table's row (see isUnreadable)

    // The units in the order they first appear.
    const QStringList &units() const { return m_units; }
    // The unit's place in units(), added at the end when it is new.
    int addUnit(const QString &unit);
    // Adds a pair after the others (its unit too, when it is new).
    void appendPair(const BankPair &pair);

    qsizetype pairCount() const { return m_pairs.size(); }
    bool hasPairs() const { return !m_pairs.isEmpty(); }
    BankPair pairAt(qsizetype i) const;
    QStringView promptAt(qsizetype i) const;
    QStringView answerAt(qsizetype i) const;
    QStringView sentenceAt(qsizetype i) const;
    int unitIndexAt(qsizetype i) const { return m_pairs.at(i).unit; }
    const QString &unitAt(qsizetype i) const { return m_units.at(m_pairs.at(i).unit); }
    int rowAt(qsizetype i) const { return m_pairs.at(i).row; }

    // Every pair, in file order.
    QList<BankPair> pairs() const;
    // The pairs of one unit, in file order.
    QList<BankPair> pairsOf(const QString &unit) const;
    // How many pairs each unit holds, in the order of units().
    QList<int> pairCountsOfUnits() const;
    // Whether most rows are not rows of a table at all (bytes that are no
    // text, one column, an unclosed quote): the file is something else.
    bool isUnreadable() const { return unreadableRows > 0 && unreadableRows * 2 > rows; }

private:
    friend WordBank parseWordBankText(QStringView text, QChar separator);
    // Adds a pair of the unit at unitIndex from its cells as read: line
    // breaks inside a cell become spaces.
    void appendCells(QStringView prompt, QStringView answer, QStringView sentence, int unitIndex, int row);
    void squeeze();

    struct StoredPair
    {
        qsizetype start = 0;  // in m_cells: the prompt, then the answer, then the sentence
        int promptLength = 0;
        int answerLength = 0;
        int sentenceLength = 0;
        int unit = 0;  // in m_units
        int row = 0;
    };
    QString m_cells;
    QList<StoredPair> m_pairs;
    QStringList m_units;
    QHash<QString, int> m_unitIndex;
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
