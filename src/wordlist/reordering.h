#pragma once

#include "platform/translated.h"
#include "wordlist/paths.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <random>

namespace wordlist {

using RandomEngine = std::mt19937_64;

inline constexpr char kReorderFailureMessage[] = QT_TRANSLATE_NOOP("Messages", "並べ替えるデータが読み込まれていません");

constexpr int kHeadingLines = 3;
constexpr int kPairs = 10;
constexpr int kWordListLines = kHeadingLines + 2 * kPairs;  // 23

// A uniform value in [0, 1) from 53 random bits.
double uniform01(RandomEngine &engine);

// The line numbers (4 to 13) of the questions for positions 1 to 10, a
// uniformly random order: each draw is a whole number 0..99, and numbers
// outside 4..13 or drawn before are drawn again.
std::array<int, kPairs> drawQuestionOrder(RandomEngine &engine);

// Headings, then the questions in the given order, then their answers, each
// line followed by CR LF. Needs at least 23 lines; later lines are dropped.
QByteArray reorderedText(const QList<QByteArray> &lines, const std::array<int, kPairs> &order);

struct ReorderResult
{
    bool ok = false;
    QByteArray text;  // the 23 re-ordered lines, each followed by CR LF
    QString fileName;
    QString error;    // the reason, for the caller's log or tests
    // What the user is told beyond the fixed text, when the fixed text alone
    // would mislead: the path and the system's reason when a file could not
    // be read or written (a read-only folder, a full disk), or the line count
    // of a list that is too short. Empty when no list was loaded or chosen.
    QString detail;

    // The failure message for the user: kReorderFailureMessage, and the
    // detail on the following lines when there is one.
    QString message() const;
};

// Re-orders the pairs of the selected word list into the folder's working
// copy (kept in workingFolderFor(folder)), which must exist (it shows that a
// list was loaded here). The result is built in the scratch file and renamed over the working copy at the end;
// on any failure the working copy is untouched and no scratch file is left.
// The selected file is only read.
ReorderResult reorderWordList(const QString &folder, const QString &fileName, WorkingCopy which,
                              RandomEngine &engine);

// An engine seeded from the clock, for the windows.
RandomEngine clockSeededEngine();

}  // namespace wordlist
