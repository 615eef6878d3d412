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

namespace {

std::function<JobInput()> workingCopyOf(const QString &folder)
{
    const QString path = wordlist::JoinDir(folder, wordlist::kMainWorkingCopy);
    return [path] { return JobInput::open(path); };
}

}  // namespace

bool PrintCommand::print(const QString &folder, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    return print(workingCopyOf(folder), options, target, messages);
}

bool PrintCommand::print(const std::function<JobInput()> &openInput, const PrintOptions &options,
                         PrintTarget &target, platform::MessagePort &messages)
{
    m_lastFailure.clear();
    std::shared_ptr<PageSurface> device;
    try {
        PrintTarget::Choice choice = target.choose(options.paper());
        if (!choice.surface)
            throw PrintFailure(QStringLiteral("the print dialog was cancelled"));
        device = std::move(choice.surface);
        device->setCopies(int16_t(choice.copies));
        device->setOrientation(int16_t(choice.orientation));
        // Nothing reaches the device before the whole job has been drawn.
        const std::unique_ptr<RecordingSurface> recording = record(openInput, options, *device);
        replay(*recording, *device);
        return true;
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        if (device)
            device->abort();
        messages.inform(kPrintFailureMessage);
        return false;
    }
}

bool PrintCommand::preview(const QString &folder, const PrintOptions &options, PreviewPort &preview,
                           platform::MessagePort &messages)
{
    m_lastFailure.clear();
    const std::function<JobInput()> openInput = workingCopyOf(folder);
    try {
        // A job that cannot be made shows the print message and no preview.
        RecordingSurface trial;
        record(openInput, options, trial);
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        messages.inform(kPrintFailureMessage);
        return false;
    }
    // The preview, and a print from it, draw the job afresh for their own
    // device, so that what is shown is what that device prints.
    preview.show(options.paper(), [this, openInput, &options, &messages](PageSurface &device) {
        try {
            const std::unique_ptr<RecordingSurface> recording = record(openInput, options, device);
            replay(*recording, device);
            return true;
        } catch (const PrintFailure &failure) {
            m_lastFailure = failure.reason();
            device.abort();
            messages.inform(kPrintFailureMessage);
            return false;
        }
    });
    return true;
}

std::unique_ptr<RecordingSurface> PrintCommand::record(const std::function<JobInput()> &openInput,
                                                       const PrintOptions &options, const PageSurface &device)
{
    auto recording = std::make_unique<RecordingSurface>(&device);
    recording->setFont(m_font->printer);
    try {
        JobInput input = openInput();
        runPages(*recording, input, options);
        recording->endDocument();
    } catch (const PrintFailure &) {
        // The printer keeps the font settings the job had reached.
        m_font->printer = recording->font();
        throw;
    }
    m_font->printer = recording->font();
    return recording;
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
