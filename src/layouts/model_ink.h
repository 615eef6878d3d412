#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"

#include <QRgb>

// How the models pupils trace are inked: the teacher's grey, or black
// hollow or dotted letters for sheets that go through a copying machine.
namespace layouts {

// The grey of that luminance (percent of white).
QRgb modelGreyColor(int percent);

// Sets the surface's text colour and paint for the models of a job with
// these options; the caller restores the font after the models.
void inkModels(printing::PageSurface &surface, const printing::PrintOptions &options);

} // namespace layouts
