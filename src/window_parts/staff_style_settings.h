#pragma once

#include "printing/staff_style.h"

class QSettings;

namespace window_parts {

// The staff style as the settings keep it: the bands as the command line
// spells them ("1:1:1", "5:9:5", "T:M:B" in mm), the middle band in mm and
// the baseline. A missing or damaged value gives the default style.
printing::StaffStyle staffStyleFromSettings(QSettings &settings);
void saveStaffStyle(QSettings &settings, const printing::StaffStyle &style);

}  // namespace window_parts
