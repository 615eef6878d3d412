#include "job/print_command.h"

#include "layouts/answer_page.h"
#include "layouts/four_line_sheet.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "printing/fonts.h"
#include "printing/print_job.h"
#include "wordlist/paths.h"

namespace job {

using namespace printing;

bool PrintCommand::print(const QString &folder, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    const QString path = wordlist::JoinDir(folder, wordlist::kMainWorkingCopy);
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
        surface->setFont(m_font->printer);
        surface->setCopies(int16_t(choice.copies));
        surface->setOrientation(int16_t(choice.orientation));
        JobInput input = openInput();
        runPages(*surface, input, options);
        surface->endDocument();
        m_font->printer = surface->font();
        return true;
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        if (surface) {
            m_font->printer = surface->font();
            surface->abort();
        }
        messages.inform(kPrintFailureMessage);
        return false;
    }
}

void PrintCommand::runPages(PageSurface &surface, JobInput &input, const PrintOptions &options) const
{
    surface.setScaleMode(ScaleMode::Millimetres);
    applyFontNameRule(surface);

    PrintJob job{surface, options, input};
    const AnswerPlacement answers = options.answers();
    if (options.sheet() == Sheet::Staves) {
        if (answers == AnswerPlacement::Bottom) {
            layouts::four_line_sheet::textWithAnswersBelow(job);
            layouts::four_line_sheet::rulingWithAnswersBelow(job);
        } else {
            layouts::four_line_sheet::text(job);
            layouts::four_line_sheet::ruling(job);
        }
    } else {
        if (answers == AnswerPlacement::Right) {
            layouts::one_line_sheet::textWithAnswersRight(job);
            layouts::one_line_sheet::rulingWithAnswersRight(job);
        } else {
            layouts::one_line_sheet::text(job);
            layouts::one_line_sheet::ruling(job);
        }
    }

    auto freshPage = [&] {
        surface.newPage();
        surface.setScaleMode(ScaleMode::Millimetres);
        applyFontNameRule(surface);
    };
    if (options.practiceSheet()) {
        freshPage();
        layouts::practice_pages::blankStaves(job);
    }
    if (options.answers() == AnswerPlacement::PracticePrint) {
        freshPage();
        layouts::practice_pages::modelAnswers(job);
    } else if (options.answers() == AnswerPlacement::AnswerPage) {
        freshPage();
        layouts::answer_page::draw(job);
    }
}

// A chosen font stays only while the surface still reports it in effect;
// otherwise, and before any choice, the print font is the program's gothic.
void PrintCommand::applyFontNameRule(PageSurface &surface) const
{
    if (surface.fontName() != m_font->choice.name)
        surface.setFontName(kPrintFontName);
    else
        surface.setFontName(m_font->choice.name);
}

bool PrintCommand::chooseFont(FontDialogPort &dialog)
{
    const std::optional<FontChoice> chosen = dialog.choose(m_font->choice);
    if (!chosen)
        return false;
    setFontChoice(*chosen);
    return true;
}

void PrintCommand::setFontChoice(const FontChoice &choice)
{
    m_font->choice = choice;
    m_font->printer = choice;
}

}  // namespace job
