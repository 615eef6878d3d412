#pragma once

#include "layouts/staff_fit.h"
#include "layouts/text_places.h"
#include "printing/print_job.h"

// The four-line sheet: questions in two columns over four-line writing
// staves. Each page is drawn in two halves, text then ruling; every routine
// takes the paper factor afresh and reads its lines from the job's one
// working-copy reader.
namespace layouts::four_line_sheet {
void text(printing::PrintJob &job);                    // headings and questions
void ruling(printing::PrintJob &job);                  // header, numbers, staves, practice area
void textWithAnswersBelow(printing::PrintJob &job);    // as text, with the answers at the foot
void rulingWithAnswersBelow(printing::PrintJob &job);  // as ruling, with the answer heading
// What the page moves or leaves out for the options' staff style and paper.
FitReport fit(const printing::PrintOptions &options, bool answersBelow);
// Whether all ten answers (and their heading) fit at the foot of the page
// with the options' staves; when not, none is printed there.
bool answersFitBelow(const printing::PrintOptions &options);
// Where the sheet prints the list's lines.
QList<TextPlace> textPlaces(bool answersBelow);
}  // namespace layouts::four_line_sheet
