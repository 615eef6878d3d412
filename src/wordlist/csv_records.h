#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <functional>

namespace wordlist {

// One record of a CSV or TSV text: its fields as written (quotes removed,
// doubled quotes made single, line breaks inside quotes kept as "\n") and its
// row, counted from 1 as a spreadsheet counts it: a record whose quoted field
// spans several lines is one row, and an empty line is a row too.
struct CsvRecord
{
    QStringList fields;
    int row = 0;
    bool unclosedQuote = false;  // the text ended inside a quoted field
    // A quote inside an unquoted field, or text after a closing quote: kept
    // as text, but not what a CSV writer writes (a sign of a wrong separator).
    bool looseQuotes = false;
};

// The separator a text uses, judged on its first rows read as parseCsv reads
// them (so a quote inside an unquoted field is text, as it is to the
// parser): of tab, ';' and ',', one that splits every row, the first in that
// order among those whose rows have the fewest loose quotes; else the one
// under which most rows agree on a count of two or more fields; ',' when
// none splits a row. Commas are the commonest character in English answers
// and semicolons are rarer, hence the order: a comma never splits a field
// that tabs already delimit on every row.
QChar detectSeparator(QStringView text);

// Splits a text into records (RFC 4180, with CR LF, LF or CR line ends).
// Lenient where spreadsheets are: a quote inside an unquoted field, or text
// after a closing quote, is kept as text. Empty lines give records with one
// empty field.
QList<CsvRecord> parseCsv(QStringView text, QChar separator);

// Reads the records as parseCsv does, handing each to take as soon as it is
// complete (a bank is turned into pairs row by row, never held whole twice);
// stops early when take returns false.
void forEachCsvRecord(QStringView text, QChar separator, const std::function<bool(CsvRecord &&)> &take);

// A record as CsvRecord holds it, its fields seen rather than copied: a field
// written whole in the text is a view of the text; only one whose quotes or
// line breaks had to be undone is copied, and its view lasts only as long as
// the call it is handed to. A bank of a quarter of a million rows is read
// without a string for each of its cells.
struct CsvRowView
{
    QVarLengthArray<QStringView, 8> fields;
    int row = 0;
    bool unclosedQuote = false;
    bool looseQuotes = false;
};
void forEachCsvRow(QStringView text, QChar separator, const std::function<bool(const CsvRowView &)> &take);

}  // namespace wordlist
