#include "window/chartTerminal.hpp"

#include <gtk/gtk.h>

#include <string>
#include <string_view>

namespace vorla {
namespace {

// Where the desktop names no monospace font, or names only part of one.
constexpr char fallbackFont[] = "Monospace 12";
// The desktop's monospace font, as GNOME and the desktops that share its settings name it.
constexpr char interfaceSchema[] = "org.gnome.desktop.interface";
constexpr char monospaceFontKey[] = "monospace-font-name";
// A margin between the text and the window's edges.
constexpr char terminalStyle[] = "vte-terminal { padding: 6px; }";
constexpr glong columns = 80;
constexpr glong rows = 24;
// A chart of millions of lines stays in reach. The terminal keeps all but the last screens in
// compressed temporary files, so the memory does not grow with it; the bound keeps a chart
// that never ends from filling the disk.
constexpr glong scrollbackLines = 10'000'000;

// Set by Select All, and unset by any other change of the selection: the terminal's own Select
// All marks only the screen, so that the rest of what it keeps is copied from here.
constexpr char allSelectedKey[] = "vorla-all-selected";

bool allSelected(VteTerminal* terminal) {
  return g_object_get_data(G_OBJECT(terminal), allSelectedKey) != nullptr;
}

void onSelectionChanged(VteTerminal* terminal, gpointer) {
  g_object_set_data(G_OBJECT(terminal), allSelectedKey, nullptr);
}

void selectAll(VteTerminal* terminal) {
  vte_terminal_select_all(terminal);
  g_object_set_data(G_OBJECT(terminal), allSelectedKey, GINT_TO_POINTER(1));
}

// Puts everything the terminal keeps on the clipboard, from its first line to the last that
// holds text, ended with a newline (nothing where none holds any): the screen's empty rows
// below the text are left out. The text is the terminal's own copy, trimmed in place, for it
// may be hundreds of megabytes.
void copyKeptText(VteTerminal* terminal) {
  GtkAdjustment* rows = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(terminal));
  const auto first = static_cast<glong>(gtk_adjustment_get_lower(rows));
  const auto end = static_cast<glong>(gtk_adjustment_get_upper(rows));
  char* text = vte_terminal_get_text_range(terminal, first, 0, end - 1,
                                           vte_terminal_get_column_count(terminal), nullptr,
                                           nullptr, nullptr);
  if (text == nullptr) return;
  const std::string_view all(text);
  const std::size_t last = all.find_last_not_of(" \n");
  std::size_t length = 0;
  if (last != std::string_view::npos && last + 1 < all.size()) {
    text[last + 1] = '\n';
    length = last + 2;
  } else if (last != std::string_view::npos) {
    length = all.size();
  }
  if (length != 0) {
    gtk_clipboard_set_text(gtk_widget_get_clipboard(GTK_WIDGET(terminal), GDK_SELECTION_CLIPBOARD),
                           text, static_cast<gint>(length));
  }
  g_free(text);
}

// Ctrl+Shift+C and the menu's Copy: nothing selected, the clipboard stays as it was.
void copySelection(VteTerminal* terminal) {
  if (allSelected(terminal)) {
    copyKeptText(terminal);
  } else if (vte_terminal_get_has_selection(terminal)) {
    vte_terminal_copy_clipboard_format(terminal, VTE_FORMAT_TEXT);
  }
}

// The right button's menu, or the keyboard's (the Menu key, Shift+F10): Copy while there is a
// selection, Paste while the program runs, and Select All.
void popUpMenu(VteTerminal* terminal, const GdkEvent* event);

// Ctrl+Shift+C, Ctrl+Shift+V and Ctrl+Shift+A copy, paste and select all, as in the common
// terminals; Ctrl+C, Ctrl+V and Ctrl+A alone stay keys for the program. The Menu key and
// Shift+F10 open the menu, as everywhere in GTK.
gboolean onKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer) {
  constexpr auto modifiers = GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;
  const auto held = event->state & modifiers;
  auto* terminal = VTE_TERMINAL(widget);
  if ((held == 0 && event->keyval == GDK_KEY_Menu) ||
      (held == GDK_SHIFT_MASK && event->keyval == GDK_KEY_F10)) {
    popUpMenu(terminal, reinterpret_cast<const GdkEvent*>(event));
    return TRUE;
  }
  if (held != (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) return FALSE;
  switch (gdk_keyval_to_lower(event->keyval)) {
    case GDK_KEY_c:
      copySelection(terminal);
      return TRUE;
    case GDK_KEY_v:
      vte_terminal_paste_clipboard(terminal);
      return TRUE;
    case GDK_KEY_a:
      selectAll(terminal);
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

// A new menu each time, gone once it has closed, chosen from or not; not on "deactivate", which
// comes before the chosen item is activated. Opened from the keyboard, it shows over the
// terminal with its first item chosen, so that the arrows and Enter work at once.
void popUpMenu(VteTerminal* terminal, const GdkEvent* event) {
  GtkWidget* menu = gtk_menu_new();
  addMenuItem(menu, "_Copy", vte_terminal_get_has_selection(terminal) || allSelected(terminal),
              G_CALLBACK(copySelection), terminal);
  addMenuItem(menu, "_Paste", vte_terminal_get_input_enabled(terminal),
              G_CALLBACK(vte_terminal_paste_clipboard), terminal);
  addMenuItem(menu, "Select _All", true, G_CALLBACK(selectAll), terminal);
  gtk_menu_attach_to_widget(GTK_MENU(menu), GTK_WIDGET(terminal), nullptr);
  g_signal_connect(menu, "selection-done", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show_all(menu);
  if (event->type == GDK_BUTTON_PRESS) {
    gtk_menu_popup_at_pointer(GTK_MENU(menu), event);
  } else {
    gtk_menu_popup_at_widget(GTK_MENU(menu), GTK_WIDGET(terminal), GDK_GRAVITY_CENTER,
                             GDK_GRAVITY_NORTH_WEST, event);
    gtk_menu_shell_select_first(GTK_MENU_SHELL(menu), FALSE);
  }
}

gboolean onButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer) {
  if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_SECONDARY) return FALSE;
  popUpMenu(VTE_TERMINAL(widget), reinterpret_cast<const GdkEvent*>(event));
  return TRUE;
}

// The font that name describes, what it leaves out (its size, say) taken from the fallback.
void setFont(VteTerminal* terminal, const char* name) {
  PangoFontDescription* font = pango_font_description_from_string(name);
  PangoFontDescription* fallback = pango_font_description_from_string(fallbackFont);
  pango_font_description_merge(font, fallback, FALSE);
  vte_terminal_set_font(terminal, font);
  pango_font_description_free(fallback);
  pango_font_description_free(font);
}

void onFontSetting(GSettings* settings, const gchar* key, gpointer terminal) {
  gchar* name = g_settings_get_string(settings, key);
  setFont(VTE_TERMINAL(terminal), name[0] != '\0' ? name : fallbackFont);
  g_free(name);
}

// The desktop's monospace font where its settings are installed, followed as it changes; the
// fallback elsewhere. The settings object lives as long as the terminal.
void followDesktopFont(VteTerminal* terminal) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source != nullptr ? g_settings_schema_source_lookup(source, interfaceSchema, TRUE) : nullptr;
  if (schema == nullptr || !g_settings_schema_has_key(schema, monospaceFontKey)) {
    if (schema != nullptr) g_settings_schema_unref(schema);
    setFont(terminal, fallbackFont);
    return;
  }
  GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
  g_settings_schema_unref(schema);
  g_object_set_data_full(G_OBJECT(terminal), "vorla-desktop-settings", settings, g_object_unref);
  const std::string changed = std::string("changed::") + monospaceFontKey;
  g_signal_connect_object(settings, changed.c_str(), G_CALLBACK(onFontSetting), terminal,
                          static_cast<GConnectFlags>(0));
  onFontSetting(settings, monospaceFontKey, terminal);
}

void addMargin(VteTerminal* terminal) {
  GtkCssProvider* style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(style, terminalStyle, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(terminal)),
                                 GTK_STYLE_PROVIDER(style),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(style);
}

}  // namespace

VteTerminal* newChartTerminal() {
  auto* terminal = VTE_TERMINAL(vte_terminal_new());
  followDesktopFont(terminal);
  addMargin(terminal);
  // Black on white, like a printed chart.
  const GdkRGBA black{0, 0, 0, 1};
  const GdkRGBA white{1, 1, 1, 1};
  vte_terminal_set_colors(terminal, &black, &white, nullptr, 0);
  vte_terminal_set_size(terminal, columns, rows);
  vte_terminal_set_scrollback_lines(terminal, scrollbackLines);
  g_signal_connect(terminal, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
  g_signal_connect(terminal, "button-press-event", G_CALLBACK(onButtonPress), nullptr);
  g_signal_connect(terminal, "selection-changed", G_CALLBACK(onSelectionChanged), nullptr);
  return terminal;
}

}  // namespace vorla
