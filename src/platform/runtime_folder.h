#pragma once

namespace platform {

// Qt warns on every start when the session gave no runtime folder
// (XDG_RUNTIME_DIR: root shells, containers, CI). This provides the one Qt
// would fall back to, private to this user, before Qt looks; a folder of
// that name owned by someone else is left alone, so Qt's warning still shows.
void provideRuntimeFolder();

}  // namespace platform
