#pragma once

namespace app {

// What the desktop knows the window program by: its name and version, the
// desktop entry and icon its windows belong to. Window titles stay exactly
// as each window sets them.
void setProgramIdentity();

} // namespace app
