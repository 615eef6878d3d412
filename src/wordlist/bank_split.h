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
    int pairs = 0;     // the unit's pairs that are new in this list
    int repeated = 0;  // the unit's pairs of its earlier lists that fill the rest of the ten
};

// A unit too small for one list.
struct LeftOutUnit
{
    QString unit;
    int pairs = 0;
};

struct BankSplit
{
    QList<SplitList> lists;
    QList<LeftOutUnit> leftOut;
};

// One list of ten pairs per unit, in file order; a unit of more than ten
// gives several, numbered from (1). Every list holds ten real pairs of its
// unit: the last list of a unit whose pairs do not fill it is filled from
// the unit's first pairs, and a unit of fewer than ten distinct pairs gives
// no list. Pairs alike in both words count once. headings are lines 2 and 3;
// a bank without units is named by fallbackTitle. File names are told apart
// as a FAT or NTFS stick tells them (letter case aside, characters those
// cannot hold made '_'), so no list replaces another there.
BankSplit splitBank(const WordBank &bank, const QStringList &headings, const QString &fallbackTitle);

}  // namespace wordlist
