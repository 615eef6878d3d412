/*
 * Runs one print job from start to end. The target chooses the surface, the copy count and the
 * orientation; then the working copy is read and the page routines draw the chosen sheet, followed
 * by an optional practice page and an optional answer page. A PrintFailure at any step aborts the
 * surface, keeps its reason and informs the message port. The surface's font is carried on to the
 * next job whether the job succeeds or fails.
 */
#include "printing/print_command.h"

#include "layouts/layouts.h"
#include "printing/fonts.h"
#include "printing/print_job.h"
#include "wordlist/paths.h"

namespace printing {

bool PrintCommand::print(const QString &folder, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    const QString path = wordlist::JoinDir(folder, wordlist::kMainWorkingCopy);
    // The input is opened only after the target has given a surface, so a cancelled dialog reads
    // nothing.
    return print([path] { return JobInput::open(path); }, options, target, messages);
}

bool PrintCommand::print(const std::function<JobInput()> &openInput, const PrintOptions &options,
                         PrintTarget &target, platform::MessagePort &messages)
{
    m_lastFailure.clear();
    std::shared_ptr<PageSurface> surface;
    try {
        PrintTarget::Choice choice = target.choose(options.paper());
        if (!choice.surface)
            throw PrintFailure(QStringLiteral("the print dialog was cancelled"));
        surface = std::move(choice.surface);
        surface->setFont(m_printerFont);
        surface->setCopies(int16_t(choice.copies));
        surface->setOrientation(int16_t(choice.orientation));
        JobInput input = openInput();
        runPages(*surface, input, options);
        surface->EndDoc();
        // The font is read back from the surface, so the next job starts with the font this job
        // ended on.
        m_printerFont = surface->font();
        return true;
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        if (surface) {
            m_printerFont = surface->font();
            surface->Abort();
        }
        messages.inform(kPrintFailureMessage);
        return false;
    }
}

void PrintCommand::runPages(PageSurface &surface, JobInput &input, const PrintOptions &options) const
{
    const double factor = paperFactor(options.paper());
    surface.setScaleMode(ScaleMode::Millimetres);
    applyFontNameRule(surface);

    PrintJob job{surface, options, input};
    const AnswerPlacement answers = options.answers();
    // Each sheet draws its text before its ruling; the Bottom or Right answer placement picks the
    // other variant of its sheet.
    if (options.sheet() == Sheet::Staves) {
        if (answers == AnswerPlacement::Bottom) {
            Module4::Sheet1BottomText(job);
            Module4::Sheet1BottomRuling(job);
        } else {
            Module4::Sheet1Text(job);
            Module4::Sheet1Ruling(job);
        }
    } else {
        if (answers == AnswerPlacement::Right) {
            Module2::Sheet2RightText(job);
            Module2::Sheet2RightRuling(job);
        } else {
            Module2::Sheet2Text(job);
            Module2::Sheet2Ruling(job);
        }
    }

    // Every extra page repeats the setup the first page got: millimetre scale and the font rule.
    auto freshPage = [&] {
        surface.NewPage();
        surface.setScaleMode(ScaleMode::Millimetres);
        applyFontNameRule(surface);
    };
    if (options.practiceSheet()) {
        freshPage();
        Module3::PracticeSheet(job);
    }
    if (options.answers() == AnswerPlacement::PracticePrint) {
        freshPage();
        Module3::PracticeModelSheet(job);
    } else if (options.answers() == AnswerPlacement::AnswerPage) {
        freshPage();
        AnswerSheet(surface, input, factor);
    }
}

// A chosen font stays only while the surface still reports it in effect;
// otherwise, and before any choice, the print font is the program's gothic.
void PrintCommand::applyFontNameRule(PageSurface &surface) const
{
    if (surface.fontName() != m_choice.name)
        surface.setFontName(kPrintFontName);
    else
        surface.setFontName(m_choice.name);
}

bool PrintCommand::chooseFont(FontDialogPort &dialog)
{
    const std::optional<FontChoice> chosen = dialog.choose(m_choice);
    if (!chosen)
        return false;
    setFontChoice(*chosen);
    return true;
}

void PrintCommand::setFontChoice(const FontChoice &choice)
{
    m_choice = choice;
    // Setting a choice also replaces the font carried between jobs.
    m_printerFont = choice;
}

void AnswerSheet(PageSurface &surface, JobInput &input, double factor)
{
    // Positions scale with the paper: on B5 (factor 1) the heading sits at 21, 30 mm; on A4
    // (factor 1.17) it sits at about 24.6, 35.1 mm.
    surface.setFontSize(float(18 * factor));
    surface.setCurrentX(float(21 * factor));
    surface.setCurrentY(float(30 * factor));
    surface.Print(QStringLiteral("◆答え合わせをしましょう。"));
    surface.setCurrentY(float(46 * factor));
    // Ten entries are read in order from the job's input, and an empty Print follows each one.
    for (int i = 0; i < 10; ++i) {
        surface.setCurrentX(float(21 * factor));
        surface.Print(input.next());
        surface.Print(QString());
    }
}

}  // namespace printing
