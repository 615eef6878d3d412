/*
 * Prints the machine test page as a job is printed: the target chooses a device, the page is drawn
 * whole into a recording measured like it, and the recording is then replayed onto that device. A
 * cancel and a thrown PrintFailure both return false with a reason, but only a failure aborts the
 * device and tells the user.
 */
#include "job/test_page_job.h"

#include "layouts/test_page.h"
#include "platform/logging.h"
#include "printing/fonts.h"
#include "printing/print_job.h"

namespace job {

using namespace printing;

std::unique_ptr<RecordingSurface> recordTestPage(const PrintOptions &options, const PageSurface *device)
{
    auto recording = std::make_unique<RecordingSurface>(device);
    recording->setScaleMode(ScaleMode::Millimetres);
    recording->setFontName(kPrintFontName);
    // The page reads no word list.
    JobInput nothing { QByteArray(), QString() };
    PrintJob job { *recording, options, nothing };
    layouts::test_page::draw(job);
    recording->endDocument();
    return recording;
}

bool printTestPage(const PrintOptions &options, PrintTarget &target, platform::MessagePort &messages, QString *failure)
{
    // Declared outside the try so the catch can abort a device already chosen; it stays null when
    // choose itself throws.
    std::shared_ptr<PageSurface> device;
    try {
        PrintTarget::Choice choice = target.choose(options.paper());
        if (!choice.surface) {
            // Cancelled: nothing printed, and nothing said, since the print
            // message speaks of a word list the test page does not use.
            if (failure)
                *failure = QStringLiteral("the print dialog was cancelled");
            return false;
        }
        device = std::move(choice.surface);
        device->setCopies(int16_t(choice.copies));
        device->setOrientation(1);
        // The temporary recording lives until the end of this statement, so it outlasts the
        // replay.
        replay(*recordTestPage(options, device.get()), *device);
        qCInfo(platform::lcPrint) << "printed the machine test page";
        return true;
    } catch (const PrintFailure &reason) {
        if (failure)
            *failure = reason.reason();
        if (device)
            device->abort();
        messages.inform(platform::translated(kPrintFailureMessage));
        return false;
    }
}

} // namespace job
