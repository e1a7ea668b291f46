// The window destroyed by another program (xdotool windowclose, a window manager's kill) while
// the terminal draws into it: GDK takes the X errors of what was on its way to the window then
// for a fault, warns and exits with status 1. It is a way to close the window like any other.
#pragma once

#include <gtk/gtk.h>

namespace vorla::window {

// From now on, while window is shown, *child is vorla's process id (or not above 0 while none
// runs) and *exitStatus the status to exit with once the window is closed.
void watchWindowLoss(GtkWindow* window, const GPid* child, const int* exitStatus);

// Where the window is gone from its X display, ends vorla and exits with the status of a close,
// silently; else returns. For GDK's X error, from its log message: no request may then be made
// on its display, so the server is asked on a connection of this function's own.
void endIfWindowLost();

}  // namespace vorla::window
