#pragma once

namespace printing {

// The least widths of the bold pens on paper, in millimetres. A copying
// machine in its text mode loses lines much under a tenth of a millimetre
// and breaks up dots of a printer dot or two; these survive it, and the
// baseline stays clearly the heaviest line of a staff.
constexpr double kBoldThinLineMm = 0.12;
constexpr double kBoldFrameMm = 0.2;
constexpr double kBoldBaselineMm = 0.35;

// The dashes (and gaps) of DrawStyle::ShortDashes, which stand in for the
// dotted guides of the bold pens.
constexpr double kShortDashMm = 0.5;

} // namespace printing
