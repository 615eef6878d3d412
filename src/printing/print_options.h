#pragma once

#include "printing/staff_style.h"

#include <QString>

namespace printing {

enum class Sheet { Staves, SingleLine };  // sheet 1 (four-line staves), sheet 2 (one line)
enum class AnswerPlacement { None, Bottom, Right, AnswerPage, PracticePrint };
enum class NameLabel { Name, Namae, Unset };
enum class Paper { A4, A5, B5, B6 };

// The choices that shape a print job. Every reader asks at the moment it
// needs a value; nothing takes a copy when a job starts.
class PrintOptions
{
public:
    virtual ~PrintOptions() = default;
    virtual Sheet sheet() const = 0;
    virtual AnswerPlacement answers() const = 0;
    virtual bool practiceSheet() const = 0;
    virtual NameLabel nameLabel() const = 0;
    virtual Paper paper() const = 0;
    // How every staff is ruled; the evenly spaced staff unless chosen.
    virtual StaffStyle staffStyle() const { return {}; }
};

// A fixed set of choices, for the command-line tool and for tests.
struct FixedPrintOptions : PrintOptions
{
    Sheet sheetValue = Sheet::Staves;
    AnswerPlacement answersValue = AnswerPlacement::None;
    bool practiceSheetValue = false;
    NameLabel nameLabelValue = NameLabel::Name;
    Paper paperValue = Paper::A4;
    StaffStyle staffStyleValue;

    Sheet sheet() const override { return sheetValue; }
    AnswerPlacement answers() const override { return answersValue; }
    bool practiceSheet() const override { return practiceSheetValue; }
    NameLabel nameLabel() const override { return nameLabelValue; }
    Paper paper() const override { return paperValue; }
    StaffStyle staffStyle() const override { return staffStyleValue; }
};

// Pages are designed for B5; other papers scale every position and size.
double paperFactor(Paper paper);
// The paper's height in millimetres (portrait).
double paperHeightMm(Paper paper);

QString nameLabelText(NameLabel label);

}  // namespace printing
