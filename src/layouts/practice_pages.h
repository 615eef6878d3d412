#pragma once

#include "layouts/staff_fit.h"
#include "layouts/text_places.h"
#include "printing/print_job.h"

// The extra pages that follow a sheet.
namespace layouts::practice_pages {
void blankStaves(printing::PrintJob &job);   // ten blank staves
void modelAnswers(printing::PrintJob &job);  // the answers as models to copy
// What each page moves or leaves out for the options' staff style and paper.
FitReport blankStavesFit(const printing::PrintOptions &options);
FitReport modelAnswersFit(const printing::PrintOptions &options);
// Where the practice print prints the list's lines (the answers).
QList<TextPlace> modelAnswerPlaces();
}  // namespace layouts::practice_pages
