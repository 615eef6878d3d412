#pragma once

#include "layouts/text_places.h"
#include "printing/print_job.h"

// The separate answer page: the ten answers under a heading.
namespace layouts::answer_page {
void draw(printing::PrintJob &job);
// Where the page prints the list's lines (the answers).
QList<TextPlace> textPlaces();
}  // namespace layouts::answer_page
