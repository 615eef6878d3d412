#pragma once

#include "printing/job_input.h"
#include "printing/page_surface.h"
#include "printing/print_options.h"

namespace printing {

// What a layout routine works with during one job: the page surface, the
// print options (asked afresh each time) and the job's one working-copy reader.
struct PrintJob
{
    PageSurface &surface;
    const PrintOptions &options;
    JobInput &input;
};

}  // namespace printing
