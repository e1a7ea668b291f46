#include "window/session.hpp"

#include <glib-unix.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "window/childEnd.hpp"
#include "window/programStart.hpp"

namespace vorla::window {
namespace {

// Shows no cursor where vorla's own would be: nothing can be typed any more.
constexpr char hideCursor[] = "\033[?25l";

// A title is UTF-8, and so is a path nearly always; where it is not, its other bytes are shown
// as replacement characters.
void setTitle(const Session& session, const std::string& before, const std::string& after) {
  gchar* path = g_filename_display_name(session.program.c_str());
  std::string title = before + path + after;
  g_free(path);
  gtk_window_set_title(session.layout.window, title.c_str());
}

// Says that vorla has gone, in the title and in the bar under the terminal, apart from vorla's
// own text, which stays to be read, selected and copied; nothing reads the terminal any more.
void showEnded(Session& session, const std::string& how, GtkMessageType type) {
  session.ended = true;
  session.child = -1;
  setTitle(session, "(Inactive ", ")");
  vte_terminal_set_input_enabled(session.layout.terminal, FALSE);
  vte_terminal_feed(session.layout.terminal, hideCursor, -1);
  showEndBar(session.layout, how.c_str(), type);
}

// How vorla ended, from its wait status.
std::string endOf(int waitStatus) {
  if (WIFSIGNALED(waitStatus)) {
    const int signal = WTERMSIG(waitStatus);
    return "vorla was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ").";
  }
  const int status = WEXITSTATUS(waitStatus);
  if (status == 0) return "vorla has ended.";
  return "vorla has ended with exit status " + std::to_string(status) + ".";
}

// Says in the window and on standard error why vorla is not running, rather than leaving an
// empty window that looks alive.
void reportNotStarted(Session& session, const std::string& message) {
  std::fprintf(stderr, "vorla-window: %s\n", message.c_str());
  session.exitStatus = 1;
  showEnded(session, "vorla-window: " + message, GTK_MESSAGE_ERROR);
}

void onChildExited(VteTerminal*, int waitStatus, gpointer data) {
  showEnded(*static_cast<Session*>(data), endOf(waitStatus), GTK_MESSAGE_INFO);
}

void quit(Session& session) {
  g_main_loop_quit(session.loop);
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  quit(*static_cast<Session*>(data));
  return TRUE;
}

gboolean onQuitSignal(gpointer data) {
  quit(*static_cast<Session*>(data));
  return G_SOURCE_CONTINUE;
}

// The same, with nothing left to hide.
gboolean onDestroyedOutside(GtkWidget*, GdkEvent*, gpointer data) {
  auto& session = *static_cast<Session*>(data);
  session.windowGone = true;
  quit(session);
  return TRUE;
}

}  // namespace

void connectSession(Session& session) {
  g_signal_connect(session.layout.terminal, "child-exited", G_CALLBACK(onChildExited), &session);
  g_signal_connect(session.layout.window, "delete-event", G_CALLBACK(onDelete), &session);
  g_signal_connect(session.layout.window, "destroy-event", G_CALLBACK(onDestroyedOutside),
                   &session);
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) g_unix_signal_add(signal, onQuitSignal, &session);
}

// Found through /proc/self/exe rather than the name this program was started by, so that a link
// to it or a lookup in PATH leads to the same vorla.
void startProgram(Session& session) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    session.program = "vorla";
    reportNotStarted(
        session, "cannot start vorla: its folder is unknown: /proc/self/exe: " + error.message());
    return;
  }
  session.program = (self.parent_path() / "vorla").string();
  setTitle(session, "", "");
  ProgramStart start = startOnTerminal(session.layout.terminal, session.program);
  if (start.child < 0) {
    reportNotStarted(session, start.failure);
  } else {
    session.child = start.child;
  }
}

void endSession(Session& session) {
  if (!session.windowGone) gtk_widget_hide(GTK_WIDGET(session.layout.window));
  gdk_display_flush(gdk_display_get_default());
  if (session.child > 0) vorla::endChild(session.child, hangUpGrace);
  session.child = -1;
}

}  // namespace vorla::window
