#pragma once

#include "printing/staff_style.h"

#include <QString>

namespace printing {

// sheet 1 (four-line staves), sheet 2 (one line), sheet 3 (models to trace and copy on staves),
// sheet 4 (sentences, one block of full-width staves each)
enum class Sheet { Staves, SingleLine, Trace, Sentences };
// What sheet 4 asks of each sentence: copy the grey model, put its shuffled
// words in order, or write one's own after a model with a blank.
enum class SentenceMode { Copy, Order, Frame };
enum class AnswerPlacement { None, Bottom, Right, AnswerPage, PracticePrint };
enum class NameLabel { Name, Namae, Unset };
// B4 (JIS) and A3 are the big papers schools print tests on; they come last
// so that the older papers keep their numbers.
enum class Paper { A4, A5, B5, B6, B4, A3 };
// Two half-size pages side by side on one sheet of the double paper: off,
// every page twice (or forms A and B side by side), or the job's pages in
// pairs as they come.
enum class TwoUp { Off, SamePage, Pages };
// The pens: fine is the designed pens; bold makes every line thick enough
// to survive a copying machine (see printing/line_weight.h).
enum class LineWeight { Fine, Bold };
// How the trace sheet's models are inked: light grey (as designed), or as
// black hollow letters or dotted letters, which a copying machine keeps.
enum class ModelStyle { Grey, Outline, Dots };
// The grey models' luminance in percent: as designed, and the range offered.
constexpr int kDefaultModelGrey = 69;
constexpr int kLightestModelGrey = 85;
constexpr int kDarkestModelGrey = 40;

// The learner's fonts for the models pupils trace: single-storey "a" and
// "g", the shapes taught in class. The first is the default.
inline const QString kAndikaFont = QStringLiteral("Andika");
inline const QString kKleeOneFont = QStringLiteral("Klee One");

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
    // The family of the models on the trace-and-copy sheet.
    virtual QString modelFont() const { return kAndikaFont; }
    // Whether the job sets words in that family (so that its absence is
    // worth saying before printing).
    virtual bool setsWordsInModelFont() const { return sheet() == Sheet::Trace || sheet() == Sheet::Sentences; }
    // How every staff is ruled; the evenly spaced staff unless chosen.
    virtual StaffStyle staffStyle() const { return {}; }
    // Whether half-size pages go two to a sheet; off unless chosen.
    virtual TwoUp twoUp() const { return TwoUp::Off; }
    // Sheet 4: the task of every sentence, the empty staves under a model to
    // copy (1 to 3), and the number its word shuffles start from (the same
    // number gives the same sheets again).
    virtual SentenceMode sentenceMode() const { return SentenceMode::Copy; }
    virtual int copyLines() const { return 1; }
    virtual quint64 shuffleSeed() const { return 0; }
    virtual LineWeight lineWeight() const { return LineWeight::Fine; }
    virtual ModelStyle modelStyle() const { return ModelStyle::Grey; }
    // The grey models' luminance, kDarkestModelGrey to kLightestModelGrey.
    virtual int modelGrey() const { return kDefaultModelGrey; }
};

// A fixed set of choices, for the command-line tool and for tests.
struct FixedPrintOptions : PrintOptions
{
    Sheet sheetValue = Sheet::Staves;
    AnswerPlacement answersValue = AnswerPlacement::None;
    bool practiceSheetValue = false;
    NameLabel nameLabelValue = NameLabel::Name;
    Paper paperValue = Paper::A4;
    QString modelFontValue = kAndikaFont;
    StaffStyle staffStyleValue;
    TwoUp twoUpValue = TwoUp::Off;
    SentenceMode sentenceModeValue = SentenceMode::Copy;
    int copyLinesValue = 1;
    quint64 shuffleSeedValue = 0;
    LineWeight lineWeightValue = LineWeight::Fine;
    ModelStyle modelStyleValue = ModelStyle::Grey;
    int modelGreyValue = kDefaultModelGrey;

    Sheet sheet() const override { return sheetValue; }
    AnswerPlacement answers() const override { return answersValue; }
    bool practiceSheet() const override { return practiceSheetValue; }
    NameLabel nameLabel() const override { return nameLabelValue; }
    Paper paper() const override { return paperValue; }
    QString modelFont() const override { return modelFontValue; }
    StaffStyle staffStyle() const override { return staffStyleValue; }
    TwoUp twoUp() const override { return twoUpValue; }
    SentenceMode sentenceMode() const override { return sentenceModeValue; }
    int copyLines() const override { return copyLinesValue; }
    quint64 shuffleSeed() const override { return shuffleSeedValue; }
    LineWeight lineWeight() const override { return lineWeightValue; }
    ModelStyle modelStyle() const override { return modelStyleValue; }
    int modelGrey() const override { return modelGreyValue; }
};

// Pages are designed for B5; other papers scale every position and size.
double paperFactor(Paper paper);
// The paper's height in millimetres (portrait).
double paperHeightMm(Paper paper);

QString nameLabelText(NameLabel label);

}  // namespace printing
