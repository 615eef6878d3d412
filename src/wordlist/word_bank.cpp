/*
 * Turns a spreadsheet's CSV or TSV bytes into a WordBank and reads pairs back out of it.
 * decodeBankBytes decodes the bytes, separatorOf picks tabs for UTF-16 or .tsv and otherwise
 * detects the separator, and parseWordBankText then walks the rows. The first non-blank row may be
 * a header that remaps the columns, and each later row either becomes a pair through appendCells
 * or becomes a BankProblem with a reason. Pairs sit packed in m_cells with offsets in m_pairs, and
 * units are stored once through addUnit, so the accessors slice m_cells instead of holding
 * strings. readWordBank adds the file read and refuses banks that isUnreadable judges not to be
 * tables.
 */
#include "wordlist/word_bank.h"

#include <QFile>
#include <QFileInfo>

#include "wordlist/csv_records.h"
#include "wordlist/reading.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace wordlist {

namespace {

// The values match the cases of readHeader's switch; columnNamed returns -1 for any other name,
// which falls to the default case.
enum Column { PromptColumn, AnswerColumn, UnitColumn, SentenceColumn };

// The column positions used when a file has no header: prompt in the first column, answer in the
// second, unit in the third, and no sentence column.
struct Columns
{
    int prompt = 0;
    int answer = 1;
    int unit = 2;
    int sentence = -1;  // only where a header names it
};

int columnNamed(const QString &name)
{
    // Case folding lets English, ENGLISH and english all match, and blanks around the name are
    // ignored.
    const QString key = name.trimmed().toCaseFolded();
    if (key == QStringLiteral("日本語") || key == QLatin1String("japanese"))
        return PromptColumn;
    if (key == QStringLiteral("英語") || key == QLatin1String("english"))
        return AnswerColumn;
    if (key == QStringLiteral("単元") || key == QLatin1String("unit"))
        return UnitColumn;
    if (key == QStringLiteral("例文") || key == QLatin1String("sentence"))
        return SentenceColumn;
    return -1;
}

// The columns a header row names, when it names at least the prompt and the
// answer.
bool readHeader(const QStringList &fields, Columns *columns)
{
    // Starting from -1 instead of the defaults means a header that names no unit leaves unit at
    // -1, so cellAt gives every row an empty unit and all pairs land in one unnamed unit. A name
    // repeated in the header keeps its last column.
    Columns found{-1, -1, -1, -1};
    for (int i = 0; i < fields.size(); ++i) {
        switch (columnNamed(fields.at(i))) {
        case PromptColumn:
            found.prompt = i;
            break;
        case AnswerColumn:
            found.answer = i;
            break;
        case UnitColumn:
            found.unit = i;
            break;
        case SentenceColumn:
            found.sentence = i;
            break;
        default:
            break;
        }
    }
    // Without both a prompt and an answer column the row counts as data, and *columns keeps the
    // defaults.
    if (found.prompt < 0 || found.answer < 0)
        return false;
    *columns = found;
    return true;
}

// A cell as a pair keeps it: without the blanks around it (line breaks
// inside it are made spaces as it is stored).
QStringView cellAt(const CsvRowView &record, int column)
{
    // A short row yields an empty view, so a row of two fields reads an empty unit instead of
    // failing.
    if (column < 0 || column >= record.fields.size())
        return QStringView();
    return record.fields.at(column).trimmed();
}

bool isEmptyRow(const CsvRowView &record)
{
    // Only a row whose every field is blanks counts as empty; such rows are neither counted in
    // rows nor reported.
    for (QStringView field : record.fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

// Bytes that are no text in the file's encoding, or control characters no
// spreadsheet writes into a cell (tab and line breaks aside).
bool holdsNonText(const CsvRowView &record)
{
    // Only tab and \n are let through; carriage return, every other code below 0x20, and DEL mark
    // the row.
    for (QStringView field : record.fields)
        for (QChar c : field)
            if (c == QChar(platform::kUndecodable)
                || ((c.unicode() < 0x20 || c.unicode() == 0x7f) && c != QLatin1Char('\t') && c != QLatin1Char('\n')))
                return true;
    return false;
}

// The first three checks describe a row that is no table row and leave *unreadable true; the last
// two are ordinary gaps in a good row, so *unreadable is cleared before them. For example, a
// one-field row gets the column message with *unreadable true, and a row with an empty answer gets
// the answer message with *unreadable false. An empty result means the row is usable.
QString rowProblem(const CsvRowView &record, QStringView prompt, QStringView answer, bool *unreadable)
{
    *unreadable = true;
    if (record.unclosedQuote)
        return QCoreApplication::translate("WordBank", "引用符 (\") が閉じられていません");
    if (holdsNonText(record))
        return QCoreApplication::translate("WordBank", "文字として読めないバイトがあります");
    if (record.fields.size() < 2)
        return QCoreApplication::translate("WordBank", "列が1つしかありません (区切りは , ; タブのどれかです)");
    *unreadable = false;
    if (prompt.isEmpty())
        return QCoreApplication::translate("WordBank", "日本語が空です");
    if (answer.isEmpty())
        return QCoreApplication::translate("WordBank", "英語が空です");
    return QString();
}

QChar separatorOf(const BankText &decoded, BankSeparator separator)
{
    // UTF-16 text always uses tabs, whatever the file name asked for.
    const bool tabs = decoded.utf16 || separator == BankSeparator::Tab;
    return tabs ? QLatin1Char('\t') : detectSeparator(decoded.text);
}

}  // namespace

// The lookup keeps each name stored once. A new name goes to the end of m_units, so units() stays
// in first-seen order, and the empty string is a unit like any other.
int WordBank::addUnit(const QString &unit)
{
    const auto found = m_unitIndex.constFind(unit);
    if (found != m_unitIndex.cend())
        return found.value();
    m_units.append(unit);
    m_unitIndex.insert(unit, int(m_units.size() - 1));
    return int(m_units.size() - 1);
}

void WordBank::appendPair(const BankPair &pair)
{
    appendCells(pair.prompt, pair.answer, pair.sentence, addUnit(pair.unit), pair.row);
}

void WordBank::appendCells(QStringView prompt, QStringView answer, QStringView sentence, int unitIndex, int row)
{
    // Offsets are taken before the append: start is the old end of m_cells, and the three lengths
    // lay the cells end to end.
    StoredPair stored;
    stored.start = m_cells.size();
    stored.promptLength = int(prompt.size());
    stored.answerLength = int(answer.size());
    stored.sentenceLength = int(sentence.size());
    stored.unit = unitIndex;
    stored.row = row;
    m_cells.append(prompt).append(answer).append(sentence);
    // A word list holds one line a word.
    QChar *cells = m_cells.data();
    // Only the range just appended is scanned, so earlier pairs stay untouched, and a one-for-one
    // replacement keeps every length and offset valid.
    for (qsizetype at = stored.start; at < m_cells.size(); ++at)
        if (cells[at] == QLatin1Char('\n'))
            cells[at] = QLatin1Char(' ');
    m_pairs.append(stored);
}

void WordBank::squeeze()
{
    // Drops the spare capacity reserved by parseWordBankText once no more pairs are added.
    m_cells.squeeze();
    m_pairs.squeeze();
}

QStringView WordBank::promptAt(qsizetype i) const
{
    const StoredPair &stored = m_pairs.at(i);
    return QStringView(m_cells).sliced(stored.start, stored.promptLength);
}

QStringView WordBank::answerAt(qsizetype i) const
{
    const StoredPair &stored = m_pairs.at(i);
    // The answer starts where the prompt ends: with start 10 and a prompt of length 1, an answer
    // of length 3 covers 11 to 13, and the sentence begins at 14.
    return QStringView(m_cells).sliced(stored.start + stored.promptLength, stored.answerLength);
}

QStringView WordBank::sentenceAt(qsizetype i) const
{
    const StoredPair &stored = m_pairs.at(i);
    return QStringView(m_cells).sliced(stored.start + stored.promptLength + stored.answerLength, stored.sentenceLength);
}

BankPair WordBank::pairAt(qsizetype i) const
{
    BankPair pair;
    pair.prompt = promptAt(i).toString();
    pair.answer = answerAt(i).toString();
    // unitAt gives the unit's name, which is the empty string for rows that never named a unit.
    pair.unit = unitAt(i);
    pair.row = rowAt(i);
    pair.sentence = sentenceAt(i).toString();
    return pair;
}

QList<BankPair> WordBank::pairs() const
{
    QList<BankPair> all;
    all.reserve(m_pairs.size());
    for (qsizetype i = 0; i < m_pairs.size(); ++i)
        all.append(pairAt(i));
    return all;
}

QList<BankPair> WordBank::pairsOf(const QString &unit) const
{
    QList<BankPair> found;
    // A unit never added gives an empty list; pairs are then matched by stored index, not by name.
    const auto index = m_unitIndex.constFind(unit);
    if (index == m_unitIndex.cend())
        return found;
    for (qsizetype i = 0; i < m_pairs.size(); ++i)
        if (m_pairs.at(i).unit == index.value())
            found.append(pairAt(i));
    return found;
}

QList<int> WordBank::pairCountsOfUnits() const
{
    // One slot per unit, so a unit added through addUnit that no pair refers to reports zero.
    QList<int> counts(m_units.size(), 0);
    for (const StoredPair &stored : m_pairs)
        ++counts[stored.unit];
    return counts;
}

BankSeparator separatorForFile(const QString &fileName)
{
    // Only a name ending in .tsv, in any case, forces tabs; every other name leaves the separator
    // to be guessed from the text.
    return fileName.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive) ? BankSeparator::Tab : BankSeparator::Guessed;
}

BankText decodeBankBytes(const QByteArray &bytes)
{
    BankText result;
    // Either byte-order mark switches to a UTF-16 decoder of that byte order; all other bytes go
    // through the word-list encoding detection.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        result.utf16 = true;
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        result.text = decoder(bytes);  // the decoder drops the mark
        return result;
    }
    result.text = platform::decodeText(bytes, platform::detectEncoding(bytes)).text;
    return result;
}

WordBank parseWordBank(const QByteArray &bytes, BankSeparator separator)
{
    const BankText decoded = decodeBankBytes(bytes);
    return parseWordBankText(decoded.text, separatorOf(decoded, separator));
}

WordBank parseWordBankText(QStringView text, QChar separator)
{
    WordBank bank;
    bank.separator = separator;
    Columns columns;
    bool first = true;
    // The unit of the rows read so far, and its place in the bank's units
    // once a pair of it is kept (-1 until then).
    QString unit;
    int unitIndex = -1;
    // Room for every cell and a pair a line, asked for once: grown a piece at
    // a time, the copies left behind would stay in the process's memory (a
    // bank at the size limit peaked 10 MB higher).
    bank.m_cells.reserve(text.size());
    bank.m_pairs.reserve(text.count(QLatin1Char('\n')) + 1);
    forEachCsvRow(text, separator, [&](const CsvRowView &record) {
        // Blank rows are skipped before the header test, so a header may follow leading blank
        // rows.
        if (isEmptyRow(record))
            return true;
        if (first) {
            first = false;
            // readHeader takes owned strings, so the first row's views are copied.
            QStringList names;
            for (QStringView field : record.fields)
                names.append(field.toString());
            bank.hasHeader = readHeader(names, &columns);
            // A first row that is no header falls through and is read as data with the default
            // columns.
            if (bank.hasHeader)
                return true;
        }
        // rows counts every non-blank data row, problem rows included, so isUnreadable can weigh
        // unreadableRows against it.
        ++bank.rows;
        const QStringView prompt = cellAt(record, columns.prompt);
        const QStringView answer = cellAt(record, columns.answer);
        const QStringView ownUnit = cellAt(record, columns.unit);
        // A unit cell with line breaks is compared in the form it will be stored, with spaces. A
        // unit repeated on the next row is then not seen as new, and units() holds no line breaks.
        if (ownUnit.contains(QLatin1Char('\n'))) {
            const QString named = ownUnit.toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (named != unit) {
                unit = named;
                unitIndex = -1;
            }
        } else if (!ownUnit.isEmpty() && ownUnit != unit) {
            // Reached only for a non-empty unit that differs from the current one; an empty unit
            // cell keeps the unit of the rows above, and rows before any unit belong to the empty
            // unit.
            unit = ownUnit.toString();
            unitIndex = -1;
        }
        bool unreadable = false;
        if (const QString reason = rowProblem(record, prompt, answer, &unreadable); !reason.isEmpty()) {
            // Both kinds of problem are listed, but only structural ones add to unreadableRows;
            // for example, 6 unreadable rows of 10 give 12 > 10, and the bank isUnreadable.
            bank.unreadableRows += unreadable;
            bank.problems.append({record.row, reason});
            return true;
        }
        // The unit is added only when a pair of it is kept, so a unit whose rows all failed never
        // appears in units().
        if (unitIndex < 0)
            unitIndex = bank.addUnit(unit);
        bank.appendCells(prompt, answer, cellAt(record, columns.sentence), unitIndex, record.row);
        return true;
    });
    bank.squeeze();
    return bank;
}

bool readWordBank(const QString &path, WordBank *bank, QString *error)
{
    QByteArray bytes;
    if (!readWordListFile(path, &bytes, error, kWordBankByteLimit))
        return false;
    const BankText decoded = decodeBankBytes(bytes);
    bytes = QByteArray();  // not held beside the text and the pairs
    WordBank read = parseWordBankText(decoded.text, separatorOf(decoded, separatorForFile(path)));
    // On this failure *bank is left as it was; the message gives the path, the row count and how
    // many rows were not table rows.
    if (read.isUnreadable()) {
        *error = QCoreApplication::translate("WordBank",
            "単語の表として読めないファイルです: %1\n(%2 行のうち %3 行が表の行ではありません。"
            "表計算ソフトで「CSV UTF-8 (コンマ区切り)」を選んで保存してください)")
                     .arg(path)
                     .arg(read.rows)
                     .arg(read.unreadableRows);
        return false;
    }
    *bank = std::move(read);
    return true;
}

QString bankProblemsNote(const WordBank &bank)
{
    QStringList lines;
    for (const BankProblem &problem : bank.problems) {
        // The check runs before a line is added, so 10 problems give ten lines and no summary,
        // while 12 give ten lines and one saying 2 more. The count is also passed as translate's
        // plural argument.
        if (lines.size() == kProblemLinesShown) {
            lines << QCoreApplication::translate("WordBank", "ほかに %1 行、使わない行があります", nullptr,
                                                        int(bank.problems.size() - kProblemLinesShown))
                         .arg(bank.problems.size() - kProblemLinesShown);
            break;
        }
        lines << QCoreApplication::translate("WordBank", "%1 行目: %2").arg(problem.row).arg(problem.reason);
    }
    return lines.join(QLatin1Char('\n'));
}

bool isWordBankFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
           || fileName.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive);
}

bool startsWithUtf16Mark(const QString &path)
{
    QFile file(path);
    // A FIFO or a device is no table: only a regular file is looked into.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than two bytes gives a shorter array that matches neither mark, so the answer
    // is false.
    const QByteArray start = file.read(2);
    return start == QByteArrayLiteral("\xFF\xFE") || start == QByteArrayLiteral("\xFE\xFF");
}

}  // namespace wordlist
