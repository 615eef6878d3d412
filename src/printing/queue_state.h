#pragma once

#include <QString>

namespace printing {

// Why the CUPS queue of that name cannot take a job now: it does not exist,
// it is stopped, or it refuses jobs (with the reason its administrator gave,
// where there is one). Empty when it takes jobs. Asked of the scheduler each
// time, never from a list kept since the program started.
QString queueRefusal(const QString &printerName);

} // namespace printing
