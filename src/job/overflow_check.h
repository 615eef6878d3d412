#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace job {

// A line of a word list that runs past its place on the page: over the name
// field, into the next column or writing line, or off the paper.
struct Overflow
{
    int line = 0;          // 1 to 23, as the teacher counts the list's lines
    QString place;         // "見出し", "問題③", "答え⑩"
    double overMm = 0;     // how far it runs past, on the chosen paper
    QString text;          // the line itself
    // A model on the trace sheet too long for a copy beside it on its
    // staff: printed all the same, the teacher told with the word.
    bool noRoomToCopy = false;
    // A sentence of the sentence sheet that needs more than two staves:
    // printed on as many as it needs, the teacher told with its line.
    bool sentenceTooLong = false;
};

// What a line is measured with: the print font's family and styles.
struct MeasuringFont
{
    QString family;
    bool bold = false;
    bool italic = false;
};

enum class Models { Check, Skip };

// The lines of the list (decoded, without line ends) that do not fit their
// place on the pages a job with these options prints, as the layouts' table
// of text places gives them, measured in the print font (the models of the
// trace sheet in its learner's font). Lines the job does not print (answers
// without answers) are not measured. In list order.
QList<Overflow> findOverflows(const QStringList &lines, const printing::PrintOptions &options,
                              const MeasuringFont &font, Models models = Models::Check);
// The same for a sheet, answer placement and paper with the other options
// at their defaults.
QList<Overflow> findOverflows(const QStringList &lines, printing::Sheet sheet, printing::AnswerPlacement answers,
                              printing::Paper paper, const MeasuringFont &font);

// The same for every sheet and answer placement at once, for where the
// options are not known (the editor): a line is named once, with the
// furthest it runs past anywhere.
QList<Overflow> findOverflowsInAnyLayout(const QStringList &lines, printing::Paper paper, const MeasuringFont &font);

// Whether a list is written for the sentence sheet: most of its answers are
// sentences (a blank "{a/b}", four words or more, or two or more ending in
// ".", "?" or "!"). Such answers never fit sheets 1 to 3, and are not meant to.
bool isSentenceList(const QStringList &lines);
// What the editor says of such a list, as information: the check it makes
// is the sentence sheet's.
QString sentenceListNote();

// The lines of a list's text as every reader counts them: CR LF, LF or CR
// ends a line, and a line end at the very end starts no new line.
QStringList linesOf(const QString &text);

// "枠に入らない行：1行目（見出し）、6行目（問題③）"; empty when nothing runs past.
QString overflowNote(const QList<Overflow> &overflows);
// The models with no room to copy them, by their words (a bank's draw has
// no lines of its own the teacher could look up); empty when there are none.
QString copyRoomNote(const QList<Overflow> &overflows);
// The sentences too long for two staves, by their lines and words; empty
// when there are none.
QString longSentenceNote(const QList<Overflow> &overflows);

// The lines whose braces do not make one sentence-sheet blank ("{a/b}"):
// a note for the teacher, not an error (the line prints as it is); empty
// when every line's braces pair up.
QString braceNote(const QStringList &lines);

}  // namespace job
