#pragma once

#include "printing/print_job.h"

// One routine per page kind, or per text and ruling half of one. Each takes
// the paper factor afresh when it starts and reads its lines from the job's
// one working-copy reader; failures pass to the print command.

// Sheet 1: four-line writing staves.
namespace Module4 {
void Sheet1Text(printing::PrintJob &job);          // headings and questions
void Sheet1Ruling(printing::PrintJob &job);        // header, numbers, staves, practice area
void Sheet1BottomText(printing::PrintJob &job);    // as Sheet1Text, with the answers at the foot
void Sheet1BottomRuling(printing::PrintJob &job);  // as Sheet1Ruling, with the answer heading
}  // namespace Module4

// Sheet 2: one writing line per item.
namespace Module2 {
void Sheet2Text(printing::PrintJob &job);
void Sheet2Ruling(printing::PrintJob &job);
void Sheet2RightText(printing::PrintJob &job);  // with the answers in a column at the right
void Sheet2RightRuling(printing::PrintJob &job);
}  // namespace Module2

// The extra pages.
namespace Module3 {
void PracticeSheet(printing::PrintJob &job);       // ten blank staves
void PracticeModelSheet(printing::PrintJob &job);  // the answers as models to copy
}  // namespace Module3
