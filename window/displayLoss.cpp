#include "window/displayLoss.hpp"

#include <gdk/gdkx.h>
#include <unistd.h>

#include <cstdio>

#include "window/childEnd.hpp"

namespace vorla::window {
namespace {

// Xlib's handler gets no data of ours and must not return, so it finds the child here.
const GPid* childOnDisplayLoss = nullptr;

int onDisplayLost(Display*) {
  std::fprintf(stderr, "vorla-window: lost the connection to the display\n");
  if (childOnDisplayLoss != nullptr && *childOnDisplayLoss > 0) {
    vorla::endChild(*childOnDisplayLoss, hangUpGrace);
  }
  _exit(1);
}

}  // namespace

void watchDisplayLoss(const GPid* child) {
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) return;
  childOnDisplayLoss = child;
  XSetIOErrorHandler(onDisplayLost);
}

void stopWatchingDisplayLoss() {
  childOnDisplayLoss = nullptr;
}

}  // namespace vorla::window
