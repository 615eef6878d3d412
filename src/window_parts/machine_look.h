#pragma once

#include "printing/print_options.h"

#include <QSettings>
#include <QString>

namespace window_parts {

// What the teacher chose for sheets that go through the staff-room printing
// machine: the pens and how the trace sheet's models are inked. Kept from
// run to run like the staff style.
struct MachineLook
{
    printing::LineWeight lines = printing::LineWeight::Fine;
    printing::ModelStyle model = printing::ModelStyle::Grey;
    int grey = printing::kDefaultModelGrey;

    bool operator==(const MachineLook &other) const
    {
        return lines == other.lines && model == other.model && grey == other.grey;
    }
};

// The window's named grey steps (うすい, ふつう, こい), light to dark.
struct GreyStep
{
    const char *caption; // for tr() in the "MainWindow" context
    int luminance;
};
inline constexpr GreyStep kGreySteps[]
    = { { QT_TRANSLATE_NOOP("MainWindow", "うすい"), 80 },
        { QT_TRANSLATE_NOOP("MainWindow", "ふつう"), printing::kDefaultModelGrey },
        { QT_TRANSLATE_NOOP("MainWindow", "こい"), 50 } };

// Read back as saved; a value out of range, or none, gives the default.
MachineLook machineLookFromSettings(QSettings &settings);
void saveMachineLook(QSettings &settings, const MachineLook &look);

} // namespace window_parts
