#include "wordlist/csv_records.h"

#include <array>

namespace wordlist {

namespace {

enum State { FieldStart, Plain, Quoted, QuoteInQuoted, AfterCr, kStates };
enum Kind { Separator, Quote, Cr, Lf, Other, kKinds };
enum Action {
    Nothing,
    Append,     // the character joins the field
    EndField,   // the field is complete, a new one starts
    EndRecord,  // the field and the record are complete
};

struct Step
{
    State next;
    Action action;
};

// What each character does in each state. After a CR that ended a record, an
// LF is the second half of a CR LF; anything else starts the next record.
// clang-format off
constexpr std::array<std::array<Step, kKinds>, kStates> kSteps{{
    //             Separator               Quote                    Cr                    Lf                    Other
    /* FieldStart */ {{{FieldStart, EndField}, {Quoted, Nothing},       {AfterCr, EndRecord}, {FieldStart, EndRecord}, {Plain, Append}}},
    /* Plain      */ {{{FieldStart, EndField}, {Plain, Append},         {AfterCr, EndRecord}, {FieldStart, EndRecord}, {Plain, Append}}},
    /* Quoted     */ {{{Quoted, Append},       {QuoteInQuoted, Nothing}, {Quoted, Append},     {Quoted, Append},        {Quoted, Append}}},
    /* QuoteInQ.  */ {{{FieldStart, EndField}, {Quoted, Append},        {AfterCr, EndRecord}, {FieldStart, EndRecord}, {Plain, Append}}},
    /* AfterCr    */ {{{FieldStart, EndField}, {Quoted, Nothing},       {AfterCr, EndRecord}, {FieldStart, Nothing},   {Plain, Append}}},
}};
// clang-format on

Kind kindOf(QChar c, QChar separator)
{
    if (c == separator)
        return Separator;
    switch (c.unicode()) {
    case u'"':
        return Quote;
    case u'\r':
        return Cr;
    case u'\n':
        return Lf;
    default:
        return Other;
    }
}

// Line breaks kept inside a quoted field become "\n", whatever the file used.
QString withLfBreaks(QString field)
{
    if (field.contains(QLatin1Char('\r'))) {
        field.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        field.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return field;
}

}  // namespace

QChar detectSeparator(QStringView text)
{
    constexpr int kLinesLooked = 20;
    const QChar candidates[] = {QLatin1Char(','), QLatin1Char('\t'), QLatin1Char(';')};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    int lines = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')) && ++lines >= kLinesLooked)
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += c == candidates[i];
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

QList<CsvRecord> parseCsv(QStringView text, QChar separator)
{
    QList<CsvRecord> records;
    CsvRecord record;
    record.row = 1;
    QString field;
    State state = FieldStart;
    for (QChar c : text) {
        const Step step = kSteps[state][kindOf(c, separator)];
        switch (step.action) {
        case Nothing:
            break;
        case Append:
            field.append(c);
            break;
        case EndField:
            record.fields.append(withLfBreaks(std::move(field)));
            field.clear();
            break;
        case EndRecord:
            record.fields.append(withLfBreaks(std::move(field)));
            field.clear();
            const int row = record.row;
            records.append(std::move(record));
            record = CsvRecord();
            record.row = row + 1;
            break;
        }
        state = step.next;
    }
    // The last record needs no line end; a text that ends with one has no
    // further record.
    if ((state != FieldStart && state != AfterCr) || !record.fields.isEmpty() || !field.isEmpty()) {
        record.unclosedQuote = state == Quoted;
        record.fields.append(withLfBreaks(std::move(field)));
        records.append(std::move(record));
    }
    return records;
}

}  // namespace wordlist
