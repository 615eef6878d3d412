#pragma once

#include <functional>

class QWidget;

namespace window_parts {

// Runs work once the window has painted for the first time, so that what a
// window can do later (asking the print system, loading what is not yet
// shown) never delays the teacher's first sight of it. A window that has not
// been shown by the time the event loop runs does the work then; one that is
// shown but not painted within a second, after that second.
void afterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace window_parts
