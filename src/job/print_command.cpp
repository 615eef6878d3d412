#include "job/print_command.h"

#include "job/overflow_check.h"

#include "layouts/answer_page.h"
#include "layouts/form_letter.h"
#include "layouts/four_line_sheet.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "layouts/sentence_sheet.h"
#include "layouts/staff_fit.h"
#include "layouts/trace_sheet.h"
#include "printing/fonts.h"
#include "printing/pdf_surface.h"
#include "printing/print_job.h"
#include "platform/logging.h"
#include "wordlist/file_io.h"
#include "wordlist/paths.h"

#include <QCoreApplication>
#include <QFontInfo>

namespace job {

using namespace printing;

namespace {

std::function<JobInput()> workingCopyOf(const QString &folder)
{
    const QString path = wordlist::JoinDir(wordlist::workingFolderFor(folder), wordlist::kMainWorkingCopy);
    return [path] { return JobInput::open(path); };
}

ListSource oneForm(const std::function<JobInput()> &openInput)
{
    return [openInput] { return QList<FormInput>{{QChar(), openInput()}}; };
}


}  // namespace

ListSource workingCopySource(const QString &folder)
{
    return oneForm(workingCopyOf(folder));
}

bool PrintCommand::print(const QString &folder, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    return print(workingCopyOf(folder), options, target, messages);
}

bool PrintCommand::print(const std::function<JobInput()> &openInput, const PrintOptions &options,
                         PrintTarget &target, platform::MessagePort &messages)
{
    return print(QList<ListSource>{oneForm(openInput)}, options, target, messages);
}

bool PrintCommand::printForms(const QString &folder, const FormsChoice &forms, const PrintOptions &options,
                              PrintTarget &target, platform::MessagePort &messages)
{
    const QString path = wordlist::JoinDir(wordlist::workingFolderFor(folder), wordlist::kMainWorkingCopy);
    const ListSource workingCopy = [path, forms] {
        QByteArray data;
        QString error;
        if (!wordlist::readWholeFile(path, &data, &error))
            throw PrintFailure(error);
        return makeForms(data, path, forms);
    };
    return print(QList<ListSource>{workingCopy}, options, target, messages);
}

bool PrintCommand::print(const QList<ListSource> &lists, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    return printRecorded([&](const PageSurface &device) { return record(lists, options, device); }, options, target,
                         messages);
}

bool PrintCommand::print(const PageProgram &program, const PrintOptions &options, PrintTarget &target,
                         platform::MessagePort &messages)
{
    return printRecorded([&](const PageSurface &device) { return record(program, options, device); }, options, target,
                         messages);
}

bool PrintCommand::printRecorded(const Recorder &recorder, const PrintOptions &options, PrintTarget &target,
                                 platform::MessagePort &messages)
{
    m_lastFailure.clear();
    std::shared_ptr<PageSurface> device;
    try {
        // Said before the dialog, so that the teacher can still choose
        // another font or print nevertheless.
        tellModelFontMissing(options, messages);
        target.setSheetsLandscape(printsTwoUp(options));
        PrintTarget::Choice choice = target.choose(sheetPaperOf(options));
        // A cancelled dialog ends the print as a failure does, with the one
        // print message, which names Cancel among its causes.
        if (!choice.surface)
            throw PrintFailure(QStringLiteral("the print dialog was cancelled"));
        device = std::move(choice.surface);
        device->setCopies(int16_t(choice.copies));
        device->setOrientation(int16_t(printsTwoUp(options) ? 2 : choice.orientation));
        // Nothing reaches the device before the whole job has been drawn.
        const std::unique_ptr<RecordingSurface> recording = sheetsFor(recorder(*device), options, *device);
        if (!replayPages(*recording, *device, PageRange{choice.firstPage, choice.lastPage}, messages)) {
            device.reset();
            return false;
        }
        qCInfo(platform::lcPrint) << "printed" << recording->pageCount() << "page(s)," << choice.copies << "copies";
        // What the recording noted was said before the print dialog, with
        // the checks of the list.
        return true;
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        qCInfo(platform::lcPrint) << "print stopped:" << failure.reason();
        if (device)
            device->abort();
        messages.inform(platform::translated(kPrintFailureMessage));
        return false;
    }
}

bool PrintCommand::replayPages(const RecordingSurface &recording, PageSurface &device, PageRange pages,
                               platform::MessagePort &messages)
{
    if (pages.everyPage()) {
        replay(recording, device);
        return true;
    }
    const int count = recording.pageCount();
    if (pages.first > count || pages.last < pages.first) {
        device.abort();
        m_lastFailure = QStringLiteral("pages %1 to %2 asked of a job of %3 pages").arg(pages.first).arg(pages.last).arg(count);
        messages.inform(QCoreApplication::translate("PrintCommand", "印刷するページの範囲（%1〜%2ページ）にページがありません。"
                                                                    "この印刷は%3ページです。",
                                                                nullptr, count)
                            .arg(pages.first)
                            .arg(pages.last)
                            .arg(count),
                        platform::programTitle(), platform::MessagePort::Icon::Warning);
        return false;
    }
    replay(recording, device, pages.first, qMin(pages.last, count));
    qCInfo(platform::lcPrint) << "replayed pages" << pages.first << "to" << qMin(pages.last, count) << "of" << count;
    return true;
}

bool PrintCommand::preview(const QString &folder, const PrintOptions &options, PreviewPort &preview,
                           platform::MessagePort &messages)
{
    const std::function<JobInput()> openInput = workingCopyOf(folder);
    return previewRecorded([this, openInput, &options](const PageSurface &device) { return record(openInput, options, device); },
                           options, preview, messages);
}

bool PrintCommand::preview(const PageProgram &program, const PrintOptions &options, PreviewPort &preview,
                           platform::MessagePort &messages)
{
    return previewRecorded([this, program, &options](const PageSurface &device) { return record(program, options, device); },
                           options, preview, messages);
}

bool PrintCommand::previewRecorded(const Recorder &recorder, const PrintOptions &options, PreviewPort &preview,
                                   platform::MessagePort &messages)
{
    m_lastFailure.clear();
    // The job is recorded once, measured like a PDF of its paper, and the
    // preview replays that recording whenever it redraws. A device that
    // measures some font otherwise (a printer of another resolution, the
    // printer a print from the preview goes to) gets a recording of its own,
    // so that what is shown is what that device prints.
    tellModelFontMissing(options, messages);
    auto recorded = std::make_shared<Recording>();
    const auto measure = std::make_shared<PdfSurface>(QString(), options.paper());  // never drawn on
    try {
        // A job that cannot be made shows the print message and no preview.
        *recorded = recorder(*measure);
    } catch (const PrintFailure &failure) {
        m_lastFailure = failure.reason();
        messages.inform(platform::translated(kPrintFailureMessage));
        return false;
    }
    tellNotes(recorded->notes, messages);
    const auto paint = [this, recorder, &options, &messages, recorded, measure](PageSurface &device, PageRange pages) {
        try {
            if (!recorded->pages->measuresLike(device))
                *recorded = recorder(device);
            if (printsTwoUp(options))
                return replayPages(*twoUpJob(*recorded->pages, recorded->roles, options, device), device, pages,
                                   messages);
            return replayPages(*recorded->pages, device, pages, messages);
        } catch (const PrintFailure &failure) {
            m_lastFailure = failure.reason();
            device.abort();
            messages.inform(platform::translated(kPrintFailureMessage));
            return false;
        }
    };
    if (printsTwoUp(options))
        preview.showLandscape(sheetPaperOf(options), paint);
    else
        preview.show(options.paper(), paint);
    return true;
}

std::unique_ptr<RecordingSurface> PrintCommand::sheetsFor(Recording recording, const PrintOptions &options,
                                                          const PageSurface &device) const
{
    if (!printsTwoUp(options))
        return std::move(recording.pages);
    return twoUpJob(*recording.pages, recording.roles, options, device);
}

bool printsTwoUp(const PrintOptions &options)
{
    return options.twoUp() != TwoUp::Off && twoUpSheetPaper(options.paper());
}

Paper sheetPaperOf(const PrintOptions &options)
{
    return printsTwoUp(options) ? *twoUpSheetPaper(options.paper()) : options.paper();
}

Recording PrintCommand::record(const std::function<JobInput()> &openInput, const PrintOptions &options,
                               const PageSurface &device)
{
    return record(QList<ListSource>{oneForm(openInput)}, options, device);
}

Recording PrintCommand::record(const QList<ListSource> &lists, const PrintOptions &options, const PageSurface &device)
{
    return recordWith(
        [&](Recording &recording) {
            if (lists.isEmpty())
                throw PrintFailure(QCoreApplication::translate("PrintFailure", "印刷するワードリストがありません"));
            runPages(recording, lists, options);
        },
        device);
}

Recording PrintCommand::record(const PageProgram &program, const PrintOptions &, const PageSurface &device)
{
    return recordWith(
        [&](Recording &recording) {
            PageSurface &surface = *recording.pages;
            PageRole role;
            auto startPage = [&] {
                if (!recording.roles.isEmpty())
                    surface.newPage();
                recording.roles.append(role);
                ++role.part;
                surface.setScaleMode(ScaleMode::Millimetres);
                applyFontNameRule(surface);
            };
            program(surface, startPage);
        },
        device);
}

Recording PrintCommand::recordWith(const std::function<void(Recording &)> &draw, const PageSurface &device)
{
    ++m_recordings;
    Recording recording;
    recording.pages = std::make_unique<RecordingSurface>(&device);
    recording.pages->setFont(m_font->printer);
    try {
        draw(recording);
        recording.pages->endDocument();
    } catch (const PrintFailure &) {
        // The printer keeps the font settings the job had reached.
        m_font->printer = recording.pages->font();
        throw;
    }
    m_font->printer = recording.pages->font();
    return recording;
}

void PrintCommand::runPages(Recording &recording, const QList<ListSource> &lists, const PrintOptions &asked)
{
    PageSurface &surface = *recording.pages;
    // A key that does not fit whole at the foot of sheet 1 goes to an
    // answer page, as the staff-fit note says before printing.
    const layouts::OptionsAsPrinted options(asked);
    bool firstPage = true;
    PageRole role;
    auto startPage = [&] {
        if (!firstPage)
            surface.newPage();
        firstPage = false;
        recording.roles.append(role);
        ++role.part;
        surface.setScaleMode(ScaleMode::Millimetres);
        applyFontNameRule(surface);
    };
    // A form's pages carry its letter, drawn after everything else on them.
    auto letter = [](PrintJob &job, QChar form) {
        if (!form.isNull())
            layouts::form_letter::draw(job, form);
    };

    for (const ListSource &list : lists) {
        QList<FormInput> forms = list();
        role.forms = int(forms.size());
        for (FormInput &form : forms) {
            role.form = int(&form - forms.data());
            role.part = 0;
            role.key = false;
            role.letter = form.letter;
            PrintJob job{surface, options, form.input};
            startPage();
            const AnswerPlacement answers = options.answers();
            if (options.sheet() == Sheet::Trace) {
                drawTraceSheet(job, &recording.notes);
            } else if (options.sheet() == Sheet::Sentences) {
                // Each page of the sheet carries the form's letter.
                drawSentenceSheet(job, form.letter, &recording.notes, [&] {
                    letter(job, form.letter);
                    startPage();
                });
            } else if (options.sheet() == Sheet::Staves) {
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
            letter(job, form.letter);

            if (options.practiceSheet()) {
                startPage();
                layouts::practice_pages::blankStaves(job);
                letter(job, form.letter);
            }
            if (options.answers() == AnswerPlacement::PracticePrint) {
                startPage();
                layouts::practice_pages::modelAnswers(job);
                letter(job, form.letter);
            }
        }
        // The keys of all forms come together after the sheets, so that a
        // teacher can hand out the sheets and keep the keys.
        if (options.answers() == AnswerPlacement::AnswerPage) {
            for (FormInput &form : forms) {
                role.form = int(&form - forms.data());
                role.part = 0;
                role.key = true;
                role.letter = form.letter;
                PrintJob job{surface, options, form.input};
                startPage();
                if (options.sheet() == Sheet::Sentences)
                    layouts::sentence_sheet::answerPage(job);
                else
                    layouts::answer_page::draw(job);
                if (!form.letter.isNull())
                    layouts::form_letter::answerHeading(job, form.letter);
                letter(job, form.letter);
            }
        }
        ++role.list;
    }
}

// The models are set in the learner's font, found under any of its names;
// without it, in the print font (the teacher was told before printing).
// Models too long for a copy beside them print all the same; the check of
// the list names them before printing, the preview as it opens.
void PrintCommand::drawTraceSheet(PrintJob &job, QStringList *notes)
{
    const QString wanted = job.options.modelFont();
    QString family = job.surface.familyInEffect(wanted);
    if (!isFamilyAsked(family, wanted))
        family = job.surface.fontName();
    QList<Overflow> tooLong;
    for (const layouts::trace_sheet::TooLong &answer : layouts::trace_sheet::draw(job, family))
        tooLong.append({answer.line, QString(), 0, answer.word, true});
    if (const QString note = copyRoomNote(tooLong); !note.isEmpty() && !notes->contains(note))
        notes->append(note);
}

// Sentences too long for two staves print on as many as they need; the
// check of the list names them before printing, the preview as it opens.
void PrintCommand::drawSentenceSheet(PrintJob &job, QChar form, QStringList *notes,
                                     const std::function<void()> &nextPage)
{
    const QString wanted = job.options.modelFont();
    QString family = job.surface.familyInEffect(wanted);
    if (!isFamilyAsked(family, wanted))
        family = job.surface.fontName();
    QList<Overflow> tooLong;
    for (const layouts::sentence_sheet::TooLong &sentence : layouts::sentence_sheet::draw(job, family, form, nextPage)) {
        Overflow overflow{sentence.line, QString(), 0, sentence.sentence};
        overflow.sentenceTooLong = true;
        tooLong.append(overflow);
    }
    if (const QString note = longSentenceNote(tooLong); !note.isEmpty() && !notes->contains(note))
        notes->append(note);
}

QString PrintCommand::modelFontNote(const PrintOptions &options)
{
    if (!options.setsWordsInModelFont())
        return {};
    const QString wanted = options.modelFont();
    if (!layouts::trace_sheet::modelFamilyInEffect(wanted).isEmpty() || m_font->missingModelFonts.contains(wanted))
        return {};
    m_font->missingModelFonts.append(wanted);
    const QString printFamily = QFontInfo(QFont(printFontFamily())).family();
    return QCoreApplication::translate("job::PrintCommand",
                                       "手本用のフォント「%1」が見つからないため、手本を印刷用のフォント"
                                       "（%2）で印刷します。")
        .arg(wanted, printFamily);
}

void PrintCommand::tellModelFontMissing(const PrintOptions &options, platform::MessagePort &messages)
{
    if (const QString note = modelFontNote(options); !note.isEmpty())
        messages.inform(note, platform::programTitle(), platform::MessagePort::Icon::Warning);
}

void PrintCommand::tellNotes(const QStringList &notes, platform::MessagePort &messages)
{
    if (!notes.isEmpty())
        messages.inform(notes.join(QLatin1Char('\n')), platform::programTitle(), platform::MessagePort::Icon::Warning);
}

// A chosen font stays only while the surface still reports it in effect;
// otherwise, and before any choice, the print font is the program's gothic.
void PrintCommand::applyFontNameRule(PageSurface &surface) const
{
    // No family in effect is ever named "": before any choice the print font
    // is set without asking the device what its default font is (asking
    // loads that font's file for nothing).
    if (m_font->choice.name.isEmpty() || surface.fontName() != m_font->choice.name)
        surface.setFontName(kPrintFontName);
    else
        surface.setFontName(m_font->choice.name);
}

QString PrintCommand::printFontFamily() const
{
    return m_font->choice.name.isEmpty() ? kPrintFontName : m_font->choice.name;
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
