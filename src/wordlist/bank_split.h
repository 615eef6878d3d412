#pragma once

#include "wordlist/word_bank.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wordlist {

// One word list cut from a bank.
struct SplitList
{
    QString title;     // heading line 1: the unit, "Unit 3 (2)" when it gives several lists
    QString fileName;  // the title made safe as a file name, with ".dat"
    QByteArray bytes;  // 23 lines, as listBytes writes them
    int pairs = 0;     // the unit's pairs in it; the rest of the ten are left empty
};

// One list of ten pairs per unit, in file order; a unit of more than ten
// gives several, numbered from (1). The last list of a unit whose pairs do not
// fill it keeps its empty places. headings are lines 2 and 3; a bank without
// units is named by fallbackTitle.
QList<SplitList> splitBank(const WordBank &bank, const QStringList &headings, const QString &fallbackTitle);

}  // namespace wordlist
