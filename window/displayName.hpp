// The name of the display that GTK tries to open, for the message where it cannot.
#pragma once

#include <string>

namespace vorla::window {

// The display that --display names; else the X display that DISPLAY names; else, DISPLAY being
// unset, the Wayland display that WAYLAND_DISPLAY names, or Wayland's default (wayland-0), as
// GTK tries them: ":1", or "wayland-0 (DISPLAY is not set)".
std::string displayName();

}  // namespace vorla::window
