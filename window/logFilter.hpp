// GLib's log, as the window writes it.
#pragma once

namespace vorla::window {

// Writes every message as GLib writes it, but GDK's warnings that another program has destroyed
// the window (window/windowLoss.hpp): that is a way to close it like any other.
void filterLog();

}  // namespace vorla::window
