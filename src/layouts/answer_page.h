#pragma once

#include "printing/print_job.h"

// The separate answer page: the ten answers under a heading.
namespace layouts::answer_page {
void draw(printing::PrintJob &job);
}  // namespace layouts::answer_page
