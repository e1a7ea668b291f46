// The window destroyed by another program (as xdotool windowclose destroys it) while
// the terminal draws into it: GDK takes the X errors of what was on its way to the window then
// for a fault, warns and exits with status 1. It is a way to close the window like any other.
#pragma once

#include <gtk/gtk.h>

namespace vorla::window {

// Watches window, once shown, from now on; *child is vorla's process id (not above 0 while none
// runs), *exitStatus the status to exit with once the window is closed.
void watchWindowLoss(GtkWindow* window, const GPid* child, const int* exitStatus);

// The window's loss no longer looks at the child, once the session is over.
void stopWatchingWindowLoss();

// Where the window is gone from its X display, ends vorla and exits with the status of a close,
// silently; else returns. For GDK's X error, from its log message: no request may then be made
// on its display, so the server is asked on a connection of this function's own.
void endIfWindowLost();

}  // namespace vorla::window
