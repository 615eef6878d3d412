#include "wordlist/bank_split.h"

#include "wordlist/bank_draw.h"
#include "wordlist/reordering.h"

#include <QSet>

namespace wordlist {

namespace {

// Far below the 255 bytes of a file name, with room for " [2].dat".
constexpr int kFileNameBytes = 200;

bool heldByNoFileName(QChar c)
{
    // Folder separators anywhere, and what Windows file systems (a USB stick
    // taken to the staff room's PC) cannot hold.
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || c == QChar(0x7f) || kForbidden.contains(c);
}

// A unit's name as a file name: no folder separators, no leading dot that
// would hide it, no trailing dot or space Windows drops, nothing empty.
QString safeFileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (heldByNoFileName(c))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    while (name.toUtf8().size() > kFileNameBytes)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("list");
    return name;
}

// Each unit's pairs (by place in the bank's units), each pair of words once
// within its unit, in file order: one pass, however many units there are.
QList<QList<qsizetype>> distinctPairsOfUnits(const WordBank &bank)
{
    QList<QList<qsizetype>> found(bank.units().size());
    QList<QSet<QString>> seen(bank.units().size());
    for (qsizetype i = 0; i < bank.pairCount(); ++i) {
        const int unit = bank.unitIndexAt(i);
        const QString key = bank.promptAt(i).toString() + QChar(0) + bank.answerAt(i).toString();
        if (seen.at(unit).contains(key))
            continue;
        seen[unit].insert(key);
        found[unit].append(i);
    }
    return found;
}

}  // namespace

BankSplit splitBank(const WordBank &bank, const QStringList &headings, const QString &fallbackTitle)
{
    BankSplit split;
    QSet<QString> names;
    const QList<QList<qsizetype>> pairsOfUnits = distinctPairsOfUnits(bank);
    for (qsizetype u = 0; u < bank.units().size(); ++u) {
        const QString &unit = bank.units().at(u);
        const QList<qsizetype> &pairs = pairsOfUnits.at(u);
        const QString unitTitle = unit.isEmpty() ? fallbackTitle : unit;
        if (pairs.size() < kPairs) {
            split.leftOut.append({unitTitle, int(pairs.size())});
            continue;
        }
        const int parts = (int(pairs.size()) + kPairs - 1) / kPairs;
        for (int part = 0; part < parts; ++part) {
            SplitList list;
            list.title = parts > 1 ? QStringLiteral("%1 (%2)").arg(unitTitle).arg(part + 1) : unitTitle;
            // Two units whose names differ only where a file name cannot
            // tell them apart keep files of their own.
            QString base = safeFileName(list.title);
            for (int n = 2; names.contains(base.toCaseFolded()); ++n)
                base = QStringLiteral("%1 [%2]").arg(safeFileName(list.title)).arg(n);
            names.insert(base.toCaseFolded());
            list.fileName = base + QLatin1String(".dat");
            QList<qsizetype> these = pairs.mid(part * kPairs, kPairs);
            list.pairs = int(these.size());
            // The unit has ten or more: its first pairs are in no other
            // place of this list.
            list.repeated = kPairs - list.pairs;
            these += pairs.mid(0, list.repeated);
            QStringList lines{list.title};
            for (int i = 0; i < kHeadingLines - 1; ++i)
                lines << headings.value(i);
            for (qsizetype pair : std::as_const(these))
                lines << bank.promptAt(pair).toString();
            for (qsizetype pair : std::as_const(these))
                lines << bank.answerAt(pair).toString();
            list.bytes = listBytes(lines);
            split.lists.append(std::move(list));
        }
    }
    return split;
}

}  // namespace wordlist
