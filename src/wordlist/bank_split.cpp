#include "wordlist/bank_split.h"

#include "wordlist/bank_draw.h"
#include "wordlist/reordering.h"

#include <QSet>

namespace wordlist {

namespace {

// A unit's name as a file name: no folder separators, no leading dot that
// would hide it, nothing empty.
QString safeFileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QChar(0x7f))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("list");
    return name;
}

}  // namespace

QList<SplitList> splitBank(const WordBank &bank, const QStringList &headings, const QString &fallbackTitle)
{
    QList<SplitList> lists;
    QSet<QString> names;
    for (const QString &unit : bank.units) {
        const QList<BankPair> pairs = bank.pairsOf(unit);
        const QString unitTitle = unit.isEmpty() ? fallbackTitle : unit;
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
            const QList<BankPair> these = pairs.mid(part * kPairs, kPairs);
            list.pairs = int(these.size());
            QStringList lines{list.title};
            for (int i = 0; i < kHeadingLines - 1; ++i)
                lines << headings.value(i);
            for (int i = 0; i < kPairs; ++i)
                lines << (i < these.size() ? these.at(i).prompt : QString());
            for (int i = 0; i < kPairs; ++i)
                lines << (i < these.size() ? these.at(i).answer : QString());
            list.bytes = listBytes(lines);
            lists.append(std::move(list));
        }
    }
    return lists;
}

}  // namespace wordlist
