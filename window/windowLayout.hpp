// The window's widgets: the terminal with its scroll bar, and under them the bar that says vorla
// has ended, hidden until then.
#pragma once

#include <gtk/gtk.h>
#include <vte/vte.h>

namespace vorla::window {

struct WindowLayout {
  GtkWindow* window = nullptr;
  VteTerminal* terminal = nullptr;
  GtkInfoBar* endBar = nullptr;
  GtkLabel* endText = nullptr;  // what the bar says
};

WindowLayout newWindowLayout();

// Shows the bar under the terminal with text, of the type given.
void showEndBar(const WindowLayout& layout, const char* text, GtkMessageType type);

}  // namespace vorla::window
