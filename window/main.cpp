// vorla-window: runs the vorla in its own folder on a terminal in a window of its own. The title
// is the program's absolute path while it runs and "(Inactive <path>)" once it has ended; the
// window then says under the terminal that vorla has ended, and stays open with its text until
// the user closes it.
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <optional>

#include "window/commandLineAnswer.hpp"
#include "window/displayLoss.hpp"
#include "window/displayName.hpp"
#include "window/logFilter.hpp"
#include "window/session.hpp"
#include "window/windowLayout.hpp"
#include "window/windowLoss.hpp"

namespace {

constexpr char iconName[] = "vorla-window";
// The icon inside the program too (window/desktop/vorla-window.gresource.xml), so that a
// vorla-window that is not installed has it as well.
constexpr char iconResources[] = "/org/example/vorla/window/icons";

}  // namespace

int main(int argc, char** argv) {
  using namespace vorla::window;
  filterLog();
  // The program's name, vorla-window, stays the window's class and application id, by which the
  // desktop matches it with its entry vorla-window.desktop.
  g_set_application_name("Vorla");
  // GTK's options (--display and the like) go first; the display is opened only once the
  // arguments left have been answered, so that --help needs none.
  if (!gtk_parse_args(&argc, &argv)) {
    std::fputs("vorla-window: GTK cannot take its options\n", stderr);
    return 2;
  }
  if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "vorla-window: cannot open the display %s\n", displayName().c_str());
    return 1;
  }
  gtk_icon_theme_add_resource_path(gtk_icon_theme_get_default(), iconResources);
  gtk_window_set_default_icon_name(iconName);

  Session session;
  session.loop = g_main_loop_new(nullptr, FALSE);
  session.layout = newWindowLayout();
  connectSession(session);
  watchDisplayLoss(&session.child);
  startProgram(session);
  gtk_widget_show_all(GTK_WIDGET(session.layout.window));
  watchWindowLoss(session.layout.window, &session.child, &session.exitStatus);
  gtk_widget_grab_focus(GTK_WIDGET(session.layout.terminal));
  // The keyboard's focus, asked of the window manager, or taken where none runs, so that what
  // is typed at once goes to vorla.
  gtk_window_present(session.layout.window);

  g_main_loop_run(session.loop);

  endSession(session);
  stopWatchingWindowLoss();
  stopWatchingDisplayLoss();
  g_main_loop_unref(session.loop);
  return session.exitStatus;
}
