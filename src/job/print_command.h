#pragma once

#include "job/forms.h"
#include "job/two_up_plan.h"
#include "platform/message_port.h"
#include "platform/translated.h"
#include "printing/job_input.h"
#include "printing/page_surface.h"
#include "printing/print_job.h"
#include "printing/print_options.h"
#include "printing/recording_surface.h"

#include <functional>
#include <memory>
#include <optional>

namespace job {

using printing::FontChoice;
using printing::JobInput;
using printing::PageSurface;
using printing::Paper;
using printing::PrintJob;
using printing::PrintOptions;
using printing::RecordingSurface;
using printing::SurfaceFont;

inline constexpr char kPrintFailureMessage[] = QT_TRANSLATE_NOOP("Messages", "印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。");

// The print dialog: it picks the printer (or PDF file) and returns the
// surface to draw on, or no surface when the user cancels.
class PrintTarget
{
public:
    struct Choice
    {
        std::shared_ptr<PageSurface> surface;  // empty when cancelled
        int copies = 1;
        int orientation = 1;  // 1 portrait, 2 landscape
        // The pages asked for, from 1; 0 to 0 for every page.
        int firstPage = 0;
        int lastPage = 0;
    };
    virtual ~PrintTarget() = default;
    // Told before choose when the sheets come out landscape (two half pages
    // side by side), so that a dialog can open that way; the job is sent
    // landscape whatever the choice says.
    virtual void setSheetsLandscape(bool) {}
    virtual Choice choose(Paper paper) = 0;
};

// The pages of a job asked for, from 1; 0 to 0 for every page.
struct PageRange
{
    int first = 0;
    int last = 0;
    bool everyPage() const { return first <= 0; }
};

// The print preview: shows the pages paint draws on a device of that paper;
// printing from it paints again onto the printer chosen there, only the
// pages asked for in its print dialog. paint returns false when the job
// failed (its message already shown).
class PreviewPort
{
public:
    virtual ~PreviewPort() = default;
    virtual void show(Paper paper, const std::function<bool(PageSurface &device, PageRange pages)> &paint) = 0;
    // The same on the paper turned to landscape (two half pages to a sheet).
    virtual void showLandscape(Paper paper, const std::function<bool(PageSurface &device, PageRange pages)> &paint)
    {
        show(paper, paint);
    }
};

// The font dialog; no value when the user cancels.
class FontDialogPort
{
public:
    virtual ~FontDialogPort() = default;
    virtual std::optional<FontChoice> choose(const FontChoice &current) = 0;
};

// The font settings that belong to the printer rather than to a window: the
// font dialog's last choice (its name drives the font-name rule) and what the
// printer keeps from job to job. They last as long as the program; every main
// window it opens shares them. Nothing is stored across runs.
struct FontSettings
{
    FontChoice choice;
    SurfaceFont printer;
    // The learner's fonts already reported missing: said once a run.
    QStringList missingModelFonts;
};

// A job drawn whole: its pages, what each page is (first page first), and
// what it has to tell although it printed (models with no room to copy
// them); the preview shows the notes, a print has had them said before its
// dialog by the checks of the list.
struct Recording
{
    std::unique_ptr<RecordingSurface> pages;
    QList<PageRole> roles;
    QStringList notes;
};

// A job whose pages a page kind of its own draws from something other than
// word lists (the bingo cards): it draws every page onto the surface,
// calling startPage before each, and throws PrintFailure when it cannot.
using PageProgram = std::function<void(PageSurface &surface, const std::function<void()> &startPage)>;

// The print and font commands, over font settings shared with whoever else
// prints in this run.
class PrintCommand
{
public:
    PrintCommand() : m_font(std::make_shared<FontSettings>()) {}
    explicit PrintCommand(std::shared_ptr<FontSettings> font) : m_font(std::move(font)) {}

    // Prints the working copy of the folder with the options; on any failure
    // the job is discarded and the one print message is shown (a cancelled
    // print dialog too: the message names Cancel). True when printed.
    bool print(const QString &folder, const PrintOptions &options, PrintTarget &target,
               platform::MessagePort &messages);
    // The same job from another source of lines (the command-line tool).
    bool print(const std::function<JobInput()> &openInput, const PrintOptions &options, PrintTarget &target,
               platform::MessagePort &messages);
    // One job of several word lists, each in one or more forms: every list's
    // forms (sheet, practice page, practice print), then, with an answer
    // page, the answer pages of its forms together.
    bool print(const QList<ListSource> &lists, const PrintOptions &options, PrintTarget &target,
               platform::MessagePort &messages);
    // A job of its own pages, printed as every job is.
    bool print(const PageProgram &program, const PrintOptions &options, PrintTarget &target,
               platform::MessagePort &messages);
    // The working copy of the folder in lettered forms, each with its own
    // order; the working copy is only read.
    bool printForms(const QString &folder, const FormsChoice &forms, const PrintOptions &options,
                    PrintTarget &target, platform::MessagePort &messages);

    // The same job shown in the print preview. False, with the print message
    // and no preview, when the job cannot be made.
    bool preview(const QString &folder, const PrintOptions &options, PreviewPort &preview,
                 platform::MessagePort &messages);
    bool preview(const PageProgram &program, const PrintOptions &options, PreviewPort &preview,
                 platform::MessagePort &messages);

    // Draws the whole job onto a recording measured like the device; throws
    // PrintFailure when it cannot be completed.
    Recording record(const std::function<JobInput()> &openInput, const PrintOptions &options,
                     const PageSurface &device);
    Recording record(const QList<ListSource> &lists, const PrintOptions &options, const PageSurface &device);
    Recording record(const PageProgram &program, const PrintOptions &options, const PageSurface &device);

    // The font command: a cancel changes nothing. True when a font was chosen.
    bool chooseFont(FontDialogPort &dialog);
    void setFontChoice(const FontChoice &choice);

    const FontChoice &fontChoice() const { return m_font->choice; }
    const SurfaceFont &printerFont() const { return m_font->printer; }
    // The family the next job's text is set in: the chosen font, or before
    // any choice the program's gothic.
    QString printFontFamily() const;
    // When the options print sheet 3 and its learner's font is not
    // installed under any name: the note saying so and which font the
    // models take instead, once a run (empty afterwards, and otherwise).
    // Print and preview tell it before the print dialog.
    QString modelFontNote(const PrintOptions &options);
    // The same note, told as a warning (nothing when there is none).
    void tellModelFontMissing(const PrintOptions &options, platform::MessagePort &messages);
    // Why the last print failed, for logs and the command-line tool.
    QString lastFailure() const { return m_lastFailure; }
    // How many jobs were recorded: the preview must not record again on
    // every redraw, and tests count this to see that it does not.
    int recordingsMade() const { return m_recordings; }
    // The job as it goes to a device: the recording, or with two-up the
    // sheets made of its pages for that device.
    std::unique_ptr<RecordingSurface> sheetsFor(Recording recording, const PrintOptions &options,
                                                const PageSurface &device) const;

private:
    using Recorder = std::function<Recording(const PageSurface &device)>;
    bool printRecorded(const Recorder &recorder, const PrintOptions &options, PrintTarget &target,
                       platform::MessagePort &messages);
    bool previewRecorded(const Recorder &recorder, const PrintOptions &options, PreviewPort &preview,
                         platform::MessagePort &messages);
    Recording recordWith(const std::function<void(Recording &)> &draw, const PageSurface &device);
    void applyFontNameRule(PageSurface &surface) const;
    void runPages(Recording &recording, const QList<ListSource> &lists, const PrintOptions &options);
    static void drawTraceSheet(PrintJob &job, QStringList *notes);
    static void drawSentenceSheet(PrintJob &job, QChar form, QStringList *notes,
                                  const std::function<void()> &nextPage);
    static void tellNotes(const QStringList &notes, platform::MessagePort &messages);
    // Replays the pages asked for onto the device; false, with a message and
    // the device aborted, when the job has none of them.
    bool replayPages(const RecordingSurface &recording, PageSurface &device, PageRange pages,
                     platform::MessagePort &messages);

    std::shared_ptr<FontSettings> m_font;
    QString m_lastFailure;
    int m_recordings = 0;
};

// The working copy of a folder's loaded list, as one form.
ListSource workingCopySource(const QString &folder);

// The paper a job is printed on: its own, or with two-up the double of it.
Paper sheetPaperOf(const PrintOptions &options);
// Whether a job's half pages go two to a sheet: asked for, on a paper that
// has a double.
bool printsTwoUp(const PrintOptions &options);

}  // namespace job
