/*
 * Builds the window's widget tree, not yet shown, and later reveals the bar at its foot. The
 * pointers handed back in the layout are borrowed: the containers own the widgets, so they hold
 * only while the window exists.
 */
#include "window/windowLayout.hpp"

#include "window/chartTerminal.hpp"

namespace vorla::window {

WindowLayout newWindowLayout() {
  WindowLayout layout;
  layout.terminal = vorla::newChartTerminal();
  GtkWidget* terminal = GTK_WIDGET(layout.terminal);
  GtkAdjustment* scrolled = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(terminal));
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_box_pack_start(GTK_BOX(box), terminal, TRUE, TRUE, 0);
  // Sharing the terminal's own adjustment keeps bar and text in step, whichever of them scrolls.
  gtk_box_pack_start(GTK_BOX(box), gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, scrolled), FALSE,
                     FALSE, 0);

  GtkWidget* endBar = gtk_info_bar_new();
  layout.endBar = GTK_INFO_BAR(endBar);
  layout.endText = GTK_LABEL(gtk_label_new(""));
  gtk_label_set_xalign(layout.endText, 0);
  gtk_label_set_line_wrap(layout.endText, TRUE);
  // Shown by itself, since the show-all that main calls on the window does not reach inside the
  // bar.
  gtk_widget_show(GTK_WIDGET(layout.endText));
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(layout.endBar)),
                    GTK_WIDGET(layout.endText));
  // Without this, that show-all would reveal the bar while vorla still runs.
  gtk_widget_set_no_show_all(endBar, TRUE);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), box, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(column), endBar, FALSE, FALSE, 0);

  layout.window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_container_add(GTK_CONTAINER(layout.window), column);
  return layout;
}

void showEndBar(const WindowLayout& layout, const char* text, GtkMessageType type) {
  // Set as plain text, not markup, so a path with & or < appears as it is.
  gtk_label_set_text(layout.endText, text);
  gtk_info_bar_set_message_type(layout.endBar, type);
  gtk_widget_show(GTK_WIDGET(layout.endBar));
}

}  // namespace vorla::window
