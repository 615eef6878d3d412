#pragma once

#include "printing/print_options.h"
#include "printing/recording_surface.h"
#include "printing/two_up.h"

#include <QChar>
#include <QList>

#include <memory>

namespace job {

// What a page of a job is: whose list and form it belongs to, which of the
// form's pages it is, and whether it is an answer key.
struct PageRole
{
    int list = 0;        // from 0, in the job's order
    int form = 0;        // from 0 within its list
    int forms = 1;       // how many forms its list has
    int part = 0;        // from 0 among its form's sheets, or among its keys
    bool key = false;    // an answer page
    QChar letter;        // the form's letter; none for a list of one form
};

// Which pages share a sheet. Every page twice, except that forms go in
// pairs: form A beside form B, C beside D, each page beside the same page
// of the other form, an odd last form beside itself, the keys after the
// sheets paired the same way. With TwoUp::Pages the pages go in pairs as
// they come.
QList<printing::SheetPlan> twoUpSheets(const QList<PageRole> &pages, printing::TwoUp mode);

// The sheets a half-size job prints on, for that device: planned, placed in
// its printable area, and with the cut line.
std::unique_ptr<printing::RecordingSurface> twoUpJob(const printing::RecordingSurface &halves,
                                                     const QList<PageRole> &pages, const printing::PrintOptions &options,
                                                     const printing::PageSurface &device);

}  // namespace job
