#pragma once

#include <QIcon>

namespace window_parts {

enum class Picture { App, Shuffle, Print, Font, Edit, Exit, Help, Save, Delete };

// The program's own pictures, drawn as vectors so that they stay sharp at
// any size and screen density.
QIcon icon(Picture picture);

}  // namespace window_parts
