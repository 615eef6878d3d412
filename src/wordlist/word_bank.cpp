#include "wordlist/word_bank.h"

#include <QFile>
#include <QFileInfo>

#include "wordlist/csv_records.h"
#include "wordlist/reading.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

namespace wordlist {

namespace {

enum Column { PromptColumn, AnswerColumn, UnitColumn, SentenceColumn };

struct Columns
{
    int prompt = 0;
    int answer = 1;
    int unit = 2;
    int sentence = -1;  // only where a header names it
};

int columnNamed(const QString &name)
{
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
    if (found.prompt < 0 || found.answer < 0)
        return false;
    *columns = found;
    return true;
}

QString fieldAt(const QStringList &fields, int column)
{
    if (column < 0 || column >= fields.size())
        return QString();
    QString field = fields.at(column);
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return field.trimmed();
}

bool isEmptyRow(const QStringList &fields)
{
    for (const QString &field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

// Bytes that are no text in the file's encoding, or control characters no
// spreadsheet writes into a cell (tab and line breaks aside).
bool holdsNonText(const QStringList &fields)
{
    for (const QString &field : fields)
        for (QChar c : field)
            if (c == QChar(platform::kUndecodable)
                || ((c.unicode() < 0x20 || c.unicode() == 0x7f) && c != QLatin1Char('\t') && c != QLatin1Char('\n')))
                return true;
    return false;
}

QString rowProblem(const CsvRecord &record, const BankPair &pair, bool *unreadable)
{
    *unreadable = true;
    if (record.unclosedQuote)
        return QCoreApplication::translate("WordBank", "引用符 (\") が閉じられていません");
    if (holdsNonText(record.fields))
        return QCoreApplication::translate("WordBank", "文字として読めないバイトがあります");
    if (record.fields.size() < 2)
        return QCoreApplication::translate("WordBank", "列が1つしかありません (区切りは , ; タブのどれかです)");
    *unreadable = false;
    if (pair.prompt.isEmpty())
        return QCoreApplication::translate("WordBank", "日本語が空です");
    if (pair.answer.isEmpty())
        return QCoreApplication::translate("WordBank", "英語が空です");
    return QString();
}

QChar separatorOf(const BankText &decoded, BankSeparator separator)
{
    const bool tabs = decoded.utf16 || separator == BankSeparator::Tab;
    return tabs ? QLatin1Char('\t') : detectSeparator(decoded.text);
}

}  // namespace

QList<BankPair> WordBank::pairsOf(const QString &unit) const
{
    QList<BankPair> found;
    for (const BankPair &pair : pairs)
        if (pair.unit == unit)
            found.append(pair);
    return found;
}

BankSeparator separatorForFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive) ? BankSeparator::Tab : BankSeparator::Guessed;
}

BankText decodeBankBytes(const QByteArray &bytes)
{
    BankText result;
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
    QString unit;
    // Beside the list, so that a bank of a unit a row stays linear.
    QSet<QString> units;
    forEachCsvRecord(text, separator, [&](CsvRecord &&record) {
        if (isEmptyRow(record.fields))
            return true;
        if (first) {
            first = false;
            bank.hasHeader = readHeader(record.fields, &columns);
            if (bank.hasHeader)
                return true;
        }
        ++bank.rows;
        BankPair pair;
        pair.row = record.row;
        pair.prompt = fieldAt(record.fields, columns.prompt);
        pair.answer = fieldAt(record.fields, columns.answer);
        // A field grew a character at a time; kept for long, it keeps
        // only its characters (a fifth less for an 8 MiB bank).
        pair.prompt.squeeze();
        pair.answer.squeeze();
        pair.sentence = fieldAt(record.fields, columns.sentence);
        const QString ownUnit = fieldAt(record.fields, columns.unit);
        if (!ownUnit.isEmpty() && ownUnit != unit)
            unit = ownUnit;
        pair.unit = unit;  // shared with the rows before it, not copied
        bool unreadable = false;
        if (const QString reason = rowProblem(record, pair, &unreadable); !reason.isEmpty()) {
            bank.unreadableRows += unreadable;
            bank.problems.append({record.row, reason});
            return true;
        }
        if (!units.contains(pair.unit)) {
            units.insert(pair.unit);
            bank.units.append(pair.unit);
        }
        bank.pairs.append(std::move(pair));
        return true;
    });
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
    const QByteArray start = file.read(2);
    return start == QByteArrayLiteral("\xFF\xFE") || start == QByteArrayLiteral("\xFE\xFF");
}

}  // namespace wordlist
