#include "window/windowLoss.hpp"

#include <gdk/gdkx.h>
#include <unistd.h>

#include "window/childEnd.hpp"

namespace vorla::window {
namespace {

// GDK's X error comes from Xlib's error handler, which gets no data of ours, so what it needs
// is here.
struct Watch {
  Window window = 0;  // the X window of the window's own
  const char* displayName = nullptr;
  const GPid* child = nullptr;
  const int* exitStatus = nullptr;
  bool probeFailed = false;  // the request on the connection of this file's own has failed
};
Watch watch;

// Only the probe's request can fail while it is made: the other connection waits in its error
// handler.
int onProbeError(Display*, XErrorEvent*) {
  watch.probeFailed = true;
  return 0;
}

// The error has come after the server found the window's resources gone, so a destruction that
// caused it has already happened.
bool windowGone() {
  Display* probe = XOpenDisplay(watch.displayName);
  if (probe == nullptr) return false;
  const XErrorHandler gdkHandler = XSetErrorHandler(onProbeError);
  watch.probeFailed = false;
  XWindowAttributes attributes;
  const bool gone =
      XGetWindowAttributes(probe, watch.window, &attributes) == 0 || watch.probeFailed;
  XSetErrorHandler(gdkHandler);
  XCloseDisplay(probe);
  return gone;
}

}  // namespace

void watchWindowLoss(GtkWindow* window, const GPid* child, const int* exitStatus) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  if (!GDK_IS_X11_DISPLAY(display)) return;
  watch.window = gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(window)));
  watch.displayName = DisplayString(gdk_x11_display_get_xdisplay(display));
  watch.child = child;
  watch.exitStatus = exitStatus;
}

void stopWatchingWindowLoss() {
  watch = Watch{};
}

void endIfWindowLost() {
  if (watch.window == 0 || !windowGone()) return;
  if (*watch.child > 0) vorla::endChild(*watch.child, hangUpGrace);
  _exit(*watch.exitStatus);
}

}  // namespace vorla::window
