#include "window/logFilter.hpp"

#include <glib.h>

#include <cstring>
#include <span>

#include "window/windowLoss.hpp"

namespace vorla::window {
namespace {

// Only another program can destroy this one's windows so; and GDK's X errors come after that
// while the terminal's drawing was on its way.
GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  const char* domain = nullptr;
  const char* message = nullptr;
  for (const GLogField& field : std::span(fields, count)) {
    if (field.length >= 0) continue;  // not text
    if (g_strcmp0(field.key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(field.value);
    if (g_strcmp0(field.key, "MESSAGE") == 0) message = static_cast<const char*>(field.value);
  }
  if (g_strcmp0(domain, "Gdk") == 0 && message != nullptr) {
    if (g_str_has_prefix(message, "GdkWindow ") &&
        g_str_has_suffix(message, " unexpectedly destroyed")) {
      return G_LOG_WRITER_HANDLED;
    }
    // GDK exits once it has written this; where the window is gone, it is the same close.
    if (std::strstr(message, " received an X Window System error.") != nullptr) endIfWindowLost();
  }
  return g_log_writer_default(level, fields, count, nullptr);
}

}  // namespace

void filterLog() {
  g_log_set_writer_func(writeLog, nullptr, nullptr);
}

}  // namespace vorla::window
