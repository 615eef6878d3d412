#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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
};

// The separator a text uses: of ',', ';' and tab, the one found most often
// outside quotes in its first lines; ',' when none is found.
QChar detectSeparator(QStringView text);

// Splits a text into records (RFC 4180, with CR LF, LF or CR line ends).
// Lenient where spreadsheets are: a quote inside an unquoted field, or text
// after a closing quote, is kept as text. Empty lines give records with one
// empty field.
QList<CsvRecord> parseCsv(QStringView text, QChar separator);

}  // namespace wordlist
