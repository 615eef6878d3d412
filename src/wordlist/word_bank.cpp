#include "wordlist/word_bank.h"

#include "wordlist/csv_records.h"
#include "wordlist/reading.h"

#include <QCoreApplication>

namespace wordlist {

namespace {

enum Column { PromptColumn, AnswerColumn, UnitColumn };

struct Columns
{
    int prompt = 0;
    int answer = 1;
    int unit = 2;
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
    return -1;
}

// The columns a header row names, when it names at least the prompt and the
// answer.
bool readHeader(const QStringList &fields, Columns *columns)
{
    Columns found{-1, -1, -1};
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

}  // namespace

QList<BankPair> WordBank::pairsOf(const QString &unit) const
{
    QList<BankPair> found;
    for (const BankPair &pair : pairs)
        if (pair.unit == unit)
            found.append(pair);
    return found;
}

WordBank parseWordBank(const QByteArray &bytes)
{
    WordBank bank;
    bank.encoding = platform::detectEncoding(bytes);
    const QString text = platform::decodeText(bytes, bank.encoding).text;
    bank.separator = detectSeparator(text);
    Columns columns;
    bool first = true;
    QString unit;
    for (const CsvRecord &record : parseCsv(text, bank.separator)) {
        if (isEmptyRow(record.fields))
            continue;
        if (first) {
            first = false;
            bank.hasHeader = readHeader(record.fields, &columns);
            if (bank.hasHeader)
                continue;
        }
        BankPair pair;
        pair.row = record.row;
        pair.prompt = fieldAt(record.fields, columns.prompt);
        pair.answer = fieldAt(record.fields, columns.answer);
        const QString ownUnit = fieldAt(record.fields, columns.unit);
        if (!ownUnit.isEmpty())
            unit = ownUnit;
        pair.unit = unit;
        QString reason;
        if (record.unclosedQuote)
            reason = QCoreApplication::translate("WordBank", "引用符 (\") が閉じられていません");
        else if (record.fields.size() < 2)
            reason = QCoreApplication::translate("WordBank", "列が1つしかありません (区切りは , ; タブのどれかです)");
        else if (pair.prompt.isEmpty())
            reason = QCoreApplication::translate("WordBank", "日本語が空です");
        else if (pair.answer.isEmpty())
            reason = QCoreApplication::translate("WordBank", "英語が空です");
        else if (pair.prompt.contains(QChar(platform::kUndecodable)) || pair.answer.contains(QChar(platform::kUndecodable)))
            reason = QCoreApplication::translate("WordBank", "文字として読めないバイトがあります");
        if (!reason.isEmpty()) {
            bank.problems.append({record.row, reason});
            continue;
        }
        if (!bank.units.contains(pair.unit))
            bank.units.append(pair.unit);
        bank.pairs.append(std::move(pair));
    }
    return bank;
}

bool readWordBank(const QString &path, WordBank *bank, QString *error)
{
    QByteArray bytes;
    if (!readWordListFile(path, &bytes, error, kWordBankByteLimit))
        return false;
    *bank = parseWordBank(bytes);
    return true;
}

QString bankProblemsNote(const WordBank &bank)
{
    QStringList lines;
    for (const BankProblem &problem : bank.problems)
        lines << QCoreApplication::translate("WordBank", "%1 行目: %2").arg(problem.row).arg(problem.reason);
    return lines.join(QLatin1Char('\n'));
}

bool isWordBankFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
           || fileName.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive);
}

}  // namespace wordlist
