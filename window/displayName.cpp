#include "window/displayName.hpp"

#include <gdk/gdk.h>

namespace vorla::window {
namespace {

// A variable that is set and not empty, or nullptr.
const char* named(const char* variable) {
  const char* value = g_getenv(variable);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::string displayName() {
  if (const char* given = gdk_get_display_arg_name()) return given;
  if (const char* x = named("DISPLAY")) return x;
  const char* wayland = named("WAYLAND_DISPLAY");
  return std::string(wayland != nullptr ? wayland : "wayland-0") + " (DISPLAY is not set)";
}

}  // namespace vorla::window
