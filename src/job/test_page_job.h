#pragma once

#include "job/print_command.h"
#include "platform/message_port.h"
#include "printing/print_options.h"
#include "printing/recording_surface.h"

#include <memory>

namespace job {

// The machine test page on the options' paper, recorded measured like the
// device (or by the recording's rules without one).
std::unique_ptr<printing::RecordingSurface> recordTestPage(
    const printing::PrintOptions &options, const printing::PageSurface *device = nullptr);

// Prints the test page through the print dialog (the target), as a job is
// printed: drawn whole first, then replayed. On failure, *failure says why
// and the user is told the print message; a cancel prints and says nothing.
bool printTestPage(
    const printing::PrintOptions &options, PrintTarget &target, platform::MessagePort &messages, QString *failure);

} // namespace job
