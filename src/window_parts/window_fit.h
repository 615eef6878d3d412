#pragma once

#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace window_parts {

// The windows are drawn at fixed places, as designed. On a screen too small
// for them (a netbook, a large scale factor) their contents scroll instead
// of being cut off: these put the controls of a window into a scroll area
// that shows them whole, centred, whenever there is room.

// A window whose controls are its direct children: they move into the
// scroll area, which fills the window. The window starts at its designed
// size and grows no larger unless it may be maximised.
QScrollArea *scrollWhenCramped(QWidget *window, bool mayGrow);

// The main window: its central widget goes into the scroll area.
QScrollArea *scrollWhenCramped(QMainWindow *window);

// Keeps the window, title bar included, on the available part of its
// screen each time it is shown: it is made smaller when it does not fit
// (its contents then scroll) and moved back where it would stand off-screen.
void keepOnScreen(QWidget *window);

// Enter and Return press the focused button, as Space does, for the tool
// buttons and push buttons of a window (Qt leaves Enter to a dialog's
// default button, and tool buttons ignore it).
void pressButtonsOnEnter(QWidget *window);

// A control that shares a row with a caption (a list beside an option):
// the caption keeps its whole width, and the control stands just after it,
// as wide as it asks to be, within its parent.
void placeBeside(QWidget *caption, QWidget *control);

}  // namespace window_parts
