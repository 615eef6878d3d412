#pragma once

#include "printing/print_job.h"

// The extra pages that follow a sheet.
namespace layouts::practice_pages {
void blankStaves(printing::PrintJob &job);   // ten blank staves
void modelAnswers(printing::PrintJob &job);  // the answers as models to copy
}  // namespace layouts::practice_pages
