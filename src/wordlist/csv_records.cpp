#include "wordlist/csv_records.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace wordlist {

namespace {

enum State { FieldStart, Plain, Quoted, QuoteInQuoted, AfterCr, kStates };
enum Kind { Separator, Quote, Cr, Lf, Other, kKinds };
enum Action {
    Nothing,
    Append,     // the character joins the field
    AppendLoose,  // the same, where a CSV writer would have quoted (see CsvRecord::looseQuotes)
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
    /* Plain      */ {{{FieldStart, EndField}, {Plain, AppendLoose},    {AfterCr, EndRecord}, {FieldStart, EndRecord}, {Plain, Append}}},
    /* Quoted     */ {{{Quoted, Append},       {QuoteInQuoted, Nothing}, {Quoted, Append},     {Quoted, Append},        {Quoted, Append}}},
    /* QuoteInQ.  */ {{{FieldStart, EndField}, {Quoted, Append},        {AfterCr, EndRecord}, {FieldStart, EndRecord}, {Plain, AppendLoose}}},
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
    constexpr int kRowsLooked = 20;
    // Enough for the rows looked at; a record the cut ends is left out.
    constexpr qsizetype kCharsLooked = 64 * 1024;
    const QStringView head = text.left(kCharsLooked);
    const bool cut = head.size() < text.size();
    struct Fit
    {
        int rows = 0;      // rows with any text
        int split = 0;     // of them, rows of two fields or more
        int agreeing = 0;  // of them, rows of the commonest such count
        int loose = 0;     // of them, rows whose quotes a CSV writer would not have written
    };
    const QChar candidates[] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    Fit fits[3];
    for (int c = 0; c < 3; ++c) {
        QList<CsvRecord> records;
        forEachCsvRecord(head, candidates[c], [&](CsvRecord &&record) {
            const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                [](const QString &field) { return field.trimmed().isEmpty(); });
            if (!blank)
                records.append(std::move(record));
            return records.size() <= kRowsLooked;
        });
        if (!records.isEmpty() && (records.size() > kRowsLooked || cut))
            records.removeLast();  // beyond the rows looked at, or cut short
        QHash<qsizetype, int> counts;
        Fit &fit = fits[c];
        for (const CsvRecord &record : std::as_const(records)) {
            ++fit.rows;
            fit.loose += record.looseQuotes;
            if (record.fields.size() >= 2) {
                ++fit.split;
                fit.agreeing = std::max(fit.agreeing, ++counts[record.fields.size()]);
            }
        }
    }
    // A separator that splits every row wins; of several, the one under
    // which the quotes are where a CSV writer puts them (',' for
    // `月曜日,"Monday; Mon."`, where ';' splits too, inside the quotes).
    auto better = [&](int c, int than) {
        const Fit &a = fits[c], &b = fits[than];
        const bool aEvery = a.rows > 0 && a.split == a.rows, bEvery = b.rows > 0 && b.split == b.rows;
        return std::make_tuple(aEvery, -a.loose * aEvery, a.agreeing, a.split, -a.loose)
            > std::make_tuple(bEvery, -b.loose * bEvery, b.agreeing, b.split, -b.loose);
    };
    int best = 0;
    for (int c = 1; c < 3; ++c)
        if (better(c, best))
            best = c;
    return fits[best].split > 0 ? candidates[best] : QLatin1Char(',');
}

QList<CsvRecord> parseCsv(QStringView text, QChar separator)
{
    QList<CsvRecord> records;
    forEachCsvRecord(text, separator, [&](CsvRecord &&record) {
        records.append(std::move(record));
        return true;
    });
    return records;
}

namespace {

// A field as it is read: while its characters follow one another in the text
// it is only where they start and end; a character skipped (a quote undone)
// makes it a copy from then on.
class FieldReader
{
public:
    void append(QStringView text, qsizetype at)
    {
        const QChar c = text[at];
        m_hasCr = m_hasCr || c == QLatin1Char('\r');
        if (m_copied) {
            m_copy.append(c);
        } else if (m_begin == m_end) {
            m_begin = at;
            m_end = at + 1;
        } else if (at == m_end) {
            ++m_end;
        } else {
            m_copy = text.sliced(m_begin, m_end - m_begin).toString();
            m_copy.append(c);
            m_copied = true;
        }
    }
    // The characters from to to join the field, none of them a CR.
    void appendRun(QStringView text, qsizetype from, qsizetype to)
    {
        if (from == to)
            return;
        if (m_copied) {
            m_copy.append(text.sliced(from, to - from));
        } else if (m_begin == m_end) {
            m_begin = from;
            m_end = to;
        } else if (from == m_end) {
            m_end = to;
        } else {
            m_copy = text.sliced(m_begin, m_end - m_begin).toString();
            m_copy.append(text.sliced(from, to - from));
            m_copied = true;
        }
    }
    bool isEmpty() const { return m_copied ? m_copy.isEmpty() : m_begin == m_end; }
    // The field, made good (line breaks inside quotes become "\n") into
    // owned when it cannot be a view of the text; the reader starts again.
    QStringView take(QStringView text, std::vector<QString> *owned)
    {
        QStringView field = text.sliced(m_begin, m_end - m_begin);
        if (m_copied || m_hasCr) {
            owned->push_back(withLfBreaks(m_copied ? std::move(m_copy) : field.toString()));
            field = owned->back();
        }
        *this = FieldReader();
        return field;
    }

private:
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    QString m_copy;
    bool m_copied = false;
    bool m_hasCr = false;
};

}  // namespace

void forEachCsvRow(QStringView text, QChar separator, const std::function<bool(const CsvRowView &)> &take)
{
    CsvRowView record;
    record.row = 1;
    // Copies of the current record's fields that could not be views; a
    // QString's characters stay where they are when the vector grows.
    std::vector<QString> owned;
    FieldReader field;
    State state = FieldStart;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        // Inside an unquoted field every character up to the next separator,
        // quote or line end joins it: taken as one run rather than a
        // character at a time, the bulk of a bank's text.
        if (state == Plain) {
            qsizetype end = at;
            while (end < size && kindOf(text[end], separator) == Other)
                ++end;
            field.appendRun(text, at, end);
            at = end;
            if (at == size)
                break;
        }
        const Step step = kSteps[state][kindOf(text[at], separator)];
        switch (step.action) {
        case Nothing:
            break;
        case AppendLoose:
            record.looseQuotes = true;
            field.append(text, at);
            break;
        case Append:
            field.append(text, at);
            break;
        case EndField:
            record.fields.append(field.take(text, &owned));
            break;
        case EndRecord: {
            record.fields.append(field.take(text, &owned));
            if (!take(record))
                return;
            record.fields.clear();
            record.looseQuotes = false;
            ++record.row;
            owned.clear();
            break;
        }
        }
        state = step.next;
    }
    // The last record needs no line end; a text that ends with one has no
    // further record.
    if ((state != FieldStart && state != AfterCr) || !record.fields.isEmpty() || !field.isEmpty()) {
        record.unclosedQuote = state == Quoted;
        record.fields.append(field.take(text, &owned));
        take(record);
    }
}

void forEachCsvRecord(QStringView text, QChar separator, const std::function<bool(CsvRecord &&)> &take)
{
    forEachCsvRow(text, separator, [&](const CsvRowView &row) {
        CsvRecord record;
        record.row = row.row;
        record.unclosedQuote = row.unclosedQuote;
        record.looseQuotes = row.looseQuotes;
        record.fields.reserve(row.fields.size());
        for (QStringView field : row.fields)
            record.fields.append(field.toString());
        return take(std::move(record));
    });
}

}  // namespace wordlist
