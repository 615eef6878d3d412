#pragma once

#include "printing/print_options.h"

#include <QString>
#include <QStringList>

// Taller staves need more room than a page was designed with. Items keep
// their designed places while there is room; where a staff would reach the
// item below, that item and everything under it move down, and what would
// then pass the paper's bottom margin is not printed. A page's report says
// which items it moved and which it left out.
namespace layouts {

// Room kept between a staff's bottom line and the text below it, and
// between two staves one above the other (design millimetres).
constexpr double kClearBelowStaff = 1;
constexpr double kClearBetweenStaves = 3;

struct FitReport
{
    QString page;         // the page kind, as the teacher knows it
    QStringList moved;    // items drawn lower than designed, one name each
    QStringList dropped;  // items left out (no room on the paper), one name each
    QStringList notes;    // whole lines: what else the page does otherwise than asked

    bool isEmpty() const { return moved.isEmpty() && dropped.isEmpty() && notes.isEmpty(); }
    // One line each for the moved and the dropped items.
    QStringList messages() const;
};

// The reports of every page with staves that a job with these options
// prints, as lines for the teacher; empty when everything stands as designed.
QStringList staffFitMessages(const printing::PrintOptions &options);

// Where the answers of a job with these options are printed: as asked, but
// on an answer page when the staves leave no room for all of them at the
// foot of sheet 1 (a key is printed whole or not on that page).
printing::AnswerPlacement answersAsPrinted(const printing::PrintOptions &options);

// The options as a job prints them: the answers where answersAsPrinted puts
// them, everything else as asked.
class OptionsAsPrinted : public printing::PrintOptions
{
public:
    explicit OptionsAsPrinted(const printing::PrintOptions &asked)
        : m_asked(asked), m_answers(answersAsPrinted(asked))
    {
    }
    printing::Sheet sheet() const override { return m_asked.sheet(); }
    printing::AnswerPlacement answers() const override { return m_answers; }
    bool practiceSheet() const override { return m_asked.practiceSheet(); }
    printing::NameLabel nameLabel() const override { return m_asked.nameLabel(); }
    printing::Paper paper() const override { return m_asked.paper(); }
    QString modelFont() const override { return m_asked.modelFont(); }
    printing::StaffStyle staffStyle() const override { return m_asked.staffStyle(); }
    printing::TwoUp twoUp() const override { return m_asked.twoUp(); }
    printing::SentenceMode sentenceMode() const override { return m_asked.sentenceMode(); }
    int copyLines() const override { return m_asked.copyLines(); }
    quint64 shuffleSeed() const override { return m_asked.shuffleSeed(); }
    printing::LineWeight lineWeight() const override { return m_asked.lineWeight(); }
    printing::ModelStyle modelStyle() const override { return m_asked.modelStyle(); }
    int modelGrey() const override { return m_asked.modelGrey(); }

private:
    const printing::PrintOptions &m_asked;
    printing::AnswerPlacement m_answers;
};

}  // namespace layouts
