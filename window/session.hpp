// One run of vorla in the window: started, watched until it ends, said to have ended, and ended
// itself when the window closes first.
#pragma once

#include <glib.h>

#include <string>

#include "window/windowLayout.hpp"

namespace vorla::window {

struct Session {
  std::string program;  // vorla's absolute path, the title while it runs
  GMainLoop* loop = nullptr;
  WindowLayout layout;
  GPid child = -1;          // vorla while it runs
  bool ended = false;       // vorla has ended, or never started
  bool windowGone = false;  // another program has destroyed the window
  int exitStatus = 0;
};

// The close button (the window manager's WM_DELETE_WINDOW), the window's destruction by another
// program and the signals that ask a program to end (SIGHUP, SIGINT, SIGTERM) stop the session's
// loop; the terminal's child's end is shown.
void connectSession(Session& session);

// Starts the vorla in this program's own folder on the terminal, titling the window with its
// path; or says why it cannot.
void startProgram(Session& session);

// Once the loop has stopped: hides the window and ends vorla. The widgets stay as they are until
// the process exits.
void endSession(Session& session);

}  // namespace vorla::window
