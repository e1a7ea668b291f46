// The loss of the X display (the X server has ended, or this client was killed from it, as
// xkill does): said on standard error, vorla ended, and the window's program exits with status 1.
#pragma once

#include <glib.h>

namespace vorla::window {

// From now on, while *child is vorla's process id (or not above 0 while none runs), a lost
// display ends it. Only on an X11 display; elsewhere it does nothing.
void watchDisplayLoss(const GPid* child);

// The display's loss no longer looks at the child, once the session is over.
void stopWatchingDisplayLoss();

}  // namespace vorla::window
