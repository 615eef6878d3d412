#pragma once

#include "wordlist/reordering.h"
#include "wordlist/word_bank.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wordlist {

// What to draw from a bank: the units of the test (none: the whole bank is
// one unit), how many of the ten pairs review earlier units, how many forms,
// and the seed that decides every draw.
struct BankDrawChoice
{
    QStringList units;
    int review = 0;
    int forms = 1;
    quint64 seed = 0;
    QString title;           // heading line 1 when no unit is chosen
    QStringList headings;    // heading lines 2 and 3 (missing ones empty)
};

struct BankDraw
{
    QList<QByteArray> forms;  // each a 23-line word list, as listBytes writes it
    QString error;            // why nothing was drawn (too few pairs, no such unit)
    QString note;  // what the teacher should know of a draw made (less review than asked)
};

// A whole number in [0, n) from the engine, the same on every machine:
// std::mt19937_64's output is fixed by the standard, the distributions of the
// standard library are not.
quint64 uniformBelow(RandomEngine &engine, quint64 n);

// The engine of one form's draw, from the seed and the form alone.
RandomEngine bankFormEngine(quint64 seed, int form);

// Draws each form: 10 − review pairs from the chosen units and review pairs
// from the units before them in the file (units that come before the last
// chosen one and are not chosen), no pair twice on a form, in a random order.
// Every form has the same heading: the units' names, then the headings.
// Pairs alike in both words count once. When the earlier units hold fewer
// pairs than the review asks, the review is what they hold and the note says
// so. Fails, naming how many pairs there are, when the units hold too few.
BankDraw drawFromBank(const WordBank &bank, const BankDrawChoice &choice);

// The bytes of a word list of these lines, each followed by CR LF: Shift_JIS
// when every line can be held in it, UTF-8 with the mark otherwise.
QByteArray listBytes(const QStringList &lines);

}  // namespace wordlist
