#include "window/chartTerminal.hpp"

#include <gtk/gtk.h>

namespace vorla {
namespace {

constexpr char fontName[] = "Monospace 12";
constexpr glong columns = 80;
constexpr glong rows = 24;
// A chart of millions of lines stays in reach. The terminal keeps all but the last screens in
// compressed temporary files, so the memory does not grow with it; the bound keeps a chart
// that never ends from filling the disk.
constexpr glong scrollbackLines = 10'000'000;

void copySelection(VteTerminal* terminal) {
  vte_terminal_copy_clipboard_format(terminal, VTE_FORMAT_TEXT);
}

// Ctrl+Shift+C and Ctrl+Shift+V copy and paste, as in the common terminals; Ctrl+C and Ctrl+V
// alone stay keys for the program.
gboolean onKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer) {
  constexpr auto modifiers = GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;
  if ((event->state & modifiers) != (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) return FALSE;
  auto* terminal = VTE_TERMINAL(widget);
  switch (gdk_keyval_to_lower(event->keyval)) {
    case GDK_KEY_c:
      copySelection(terminal);
      return TRUE;
    case GDK_KEY_v:
      vte_terminal_paste_clipboard(terminal);
      return TRUE;
    default:
      return FALSE;
  }
}

void addMenuItem(GtkWidget* menu, const char* label, bool sensitive, GCallback activate,
                 VteTerminal* terminal) {
  GtkWidget* item = gtk_menu_item_new_with_mnemonic(label);
  gtk_widget_set_sensitive(item, sensitive);
  g_signal_connect_swapped(item, "activate", activate, terminal);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
}

// The right button's menu: Copy while there is a selection, Paste while the program runs.
gboolean onButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer) {
  if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_SECONDARY) return FALSE;
  auto* terminal = VTE_TERMINAL(widget);
  GtkWidget* menu = gtk_menu_new();
  addMenuItem(menu, "_Copy", vte_terminal_get_has_selection(terminal), G_CALLBACK(copySelection),
              terminal);
  addMenuItem(menu, "_Paste", vte_terminal_get_input_enabled(terminal),
              G_CALLBACK(vte_terminal_paste_clipboard), terminal);
  addMenuItem(menu, "Select _All", true, G_CALLBACK(vte_terminal_select_all), terminal);
  gtk_menu_attach_to_widget(GTK_MENU(menu), widget, nullptr);
  // A new menu each time, gone once it has closed, chosen from or not; not on "deactivate",
  // which comes before the chosen item is activated.
  g_signal_connect(menu, "selection-done", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show_all(menu);
  gtk_menu_popup_at_pointer(GTK_MENU(menu), reinterpret_cast<GdkEvent*>(event));
  return TRUE;
}

}  // namespace

VteTerminal* newChartTerminal() {
  auto* terminal = VTE_TERMINAL(vte_terminal_new());
  PangoFontDescription* font = pango_font_description_from_string(fontName);
  vte_terminal_set_font(terminal, font);
  pango_font_description_free(font);
  // Black on white, like a printed chart.
  const GdkRGBA black{0, 0, 0, 1};
  const GdkRGBA white{1, 1, 1, 1};
  vte_terminal_set_colors(terminal, &black, &white, nullptr, 0);
  vte_terminal_set_size(terminal, columns, rows);
  vte_terminal_set_scrollback_lines(terminal, scrollbackLines);
  g_signal_connect(terminal, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
  g_signal_connect(terminal, "button-press-event", G_CALLBACK(onButtonPress), nullptr);
  return terminal;
}

}  // namespace vorla
