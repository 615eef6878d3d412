#pragma once

#include "layouts/text_places.h"
#include "printing/print_job.h"

// The one-line sheet: one writing line per item, drawn as text then ruling.
namespace layouts::one_line_sheet {
void text(printing::PrintJob &job);
void ruling(printing::PrintJob &job);
void textWithAnswersRight(printing::PrintJob &job);  // with the answers in a column at the right
void rulingWithAnswersRight(printing::PrintJob &job);
// Where the sheet prints the list's lines.
QList<TextPlace> textPlaces(bool answersRight);
}  // namespace layouts::one_line_sheet
