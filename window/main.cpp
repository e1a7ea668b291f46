// vorla-window: runs the vorla in its own folder on a terminal in a window of its own. The title
// is the program's absolute path while it runs and "(Inactive <path>)" once it has ended; the
// window then says under the terminal that vorla has ended, and stays open with its text until
// the user closes it.
#include <gdk/gdkx.h>
#include <gio/gio.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vte/vte.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "commandLine/commandLine.hpp"
#include "window/chartTerminal.hpp"
#include "window/childEnd.hpp"
#include "window/optionTexts.hpp"

namespace {

constexpr char iconName[] = "vorla-window";
// The icon inside the program too (window/desktop/vorla-window.gresource.xml), so that a
// vorla-window that is not installed has it as well.
constexpr char iconResources[] = "/org/example/vorla/window/icons";
// Shows no cursor where vorla's own would be: nothing can be typed any more.
constexpr char hideCursor[] = "\033[?25l";
// How long vorla has to end once its terminal has been hung up, before it is killed.
constexpr std::chrono::milliseconds hangUpGrace(2000);

struct Session {
  std::string program;  // vorla's absolute path, the title while it runs
  GMainLoop* loop = nullptr;
  GtkWidget* window = nullptr;
  VteTerminal* terminal = nullptr;
  GtkWidget* endBar = nullptr;  // under the terminal, once vorla has ended: that it has, how
  GtkLabel* endText = nullptr;
  bool starting = false;    // vorla is being started
  GPid child = -1;          // vorla while it runs
  bool ended = false;       // vorla has ended, or never started
  bool windowGone = false;  // another program has destroyed the window
  int exitStatus = 0;
};

// A title is UTF-8, and so is a path nearly always; where it is not, its other bytes are shown
// as replacement characters.
void setTitle(const Session& session, const std::string& before, const std::string& after) {
  gchar* path = g_filename_display_name(session.program.c_str());
  std::string title = before + path + after;
  g_free(path);
  gtk_window_set_title(GTK_WINDOW(session.window), title.c_str());
}

// Says that vorla has gone, in the title and in the bar under the terminal, apart from vorla's
// own text, which stays to be read, selected and copied; nothing reads the terminal any more.
void showEnded(Session& session, const std::string& how, GtkMessageType type) {
  session.ended = true;
  session.child = -1;
  setTitle(session, "(Inactive ", ")");
  vte_terminal_set_input_enabled(session.terminal, FALSE);
  vte_terminal_feed(session.terminal, hideCursor, -1);
  gtk_label_set_text(session.endText, how.c_str());
  gtk_info_bar_set_message_type(GTK_INFO_BAR(session.endBar), type);
  gtk_widget_show(session.endBar);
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

// The errno value that a failed start's error stands for, where its code tells it: the
// terminal's own start gives GIO's codes, GLib's a code for each errno value; 0 where it does
// not tell.
int errnoOf(const GError& error) {
  struct Code {
    GQuark domain;
    int code;
    int number;
  };
  const Code codes[] = {
      {G_IO_ERROR, G_IO_ERROR_NOT_FOUND, ENOENT},
      {G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, EACCES},
      {G_IO_ERROR, G_IO_ERROR_IS_DIRECTORY, EISDIR},
      {G_IO_ERROR, G_IO_ERROR_NOT_DIRECTORY, ENOTDIR},
      {G_IO_ERROR, G_IO_ERROR_TOO_MANY_LINKS, ELOOP},
      {G_IO_ERROR, G_IO_ERROR_FILENAME_TOO_LONG, ENAMETOOLONG},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT, ENOENT},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_ACCES, EACCES},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_PERM, EPERM},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_ISDIR, EISDIR},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_NOTDIR, ENOTDIR},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_LOOP, ELOOP},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_NAMETOOLONG, ENAMETOOLONG},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_NOEXEC, ENOEXEC},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_TXTBUSY, ETXTBSY},
      {G_SPAWN_ERROR, G_SPAWN_ERROR_LIBBAD, ELIBBAD},
  };
  for (const Code& code : codes) {
    if (error.domain == code.domain && error.code == code.code) return code.number;
  }
  return 0;
}

// What keeps vorla from starting, saying its path once: the start's own message names the path
// and says "Failed" twice over (Failed to execute child process "<path>": Failed to execve:
// <reason>), so where its code tells the reason, that alone follows the path; where it does
// not, the message is said as it is, after the path where it does not name it.
std::string notStartedMessage(const std::string& program, const GError& error) {
  const std::string start = "cannot start " + program + ": ";
  if (const int number = errnoOf(error); number != 0) return start + g_strerror(number);
  const std::string message = error.message;
  return message.find(program) == std::string::npos ? start + message : message;
}

void onSpawned(VteTerminal*, GPid pid, GError* error, gpointer data) {
  auto& session = *static_cast<Session*>(data);
  session.starting = false;
  if (error != nullptr) {
    reportNotStarted(session, notStartedMessage(session.program, *error));
  } else if (!session.ended) {  // a vorla that ended at once has been reaped already
    session.child = pid;
  }
}

void onChildExited(VteTerminal*, int waitStatus, gpointer data) {
  showEnded(*static_cast<Session*>(data), endOf(waitStatus), GTK_MESSAGE_INFO);
}

// The vorla in this program's own folder, found through /proc/self/exe rather than the name it
// was started by, so that a link to it or a lookup in PATH leads to the same vorla.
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
  char* argv[] = {session.program.data(), nullptr};
  session.starting = true;
  // With the terminal's default timeout for the start.
  vte_terminal_spawn_async(session.terminal, VTE_PTY_DEFAULT, nullptr, argv, nullptr,
                           G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, -1, nullptr, onSpawned,
                           &session);
}

void quit(Session& session) {
  g_main_loop_quit(session.loop);
}

// The close button (the window manager's WM_DELETE_WINDOW) and the signals that ask a program to
// end stop the main loop; main then hides the window and ends vorla. The widgets stay as they are
// until the process exits.
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  quit(*static_cast<Session*>(data));
  return TRUE;
}

gboolean onQuitSignal(gpointer data) {
  quit(*static_cast<Session*>(data));
  return G_SOURCE_CONTINUE;
}

// Another program has destroyed the window: the same, with nothing left to hide.
gboolean onDestroyedOutside(GtkWidget*, GdkEvent*, gpointer data) {
  auto& session = *static_cast<Session*>(data);
  session.windowGone = true;
  quit(session);
  return TRUE;
}

// That is a way to close the window like any other, but GDK warns of it all the same; only
// another program can destroy this one's windows so, and the warning is left out. Every other
// message is written as GLib writes it.
GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  const char* domain = nullptr;
  const char* message = nullptr;
  for (const GLogField& field : std::span(fields, count)) {
    if (field.length >= 0) continue;  // not text
    if (g_strcmp0(field.key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(field.value);
    if (g_strcmp0(field.key, "MESSAGE") == 0) message = static_cast<const char*>(field.value);
  }
  if (g_strcmp0(domain, "Gdk") == 0 && message != nullptr &&
      g_str_has_prefix(message, "GdkWindow ") &&
      g_str_has_suffix(message, " unexpectedly destroyed")) {
    return G_LOG_WRITER_HANDLED;
  }
  return g_log_writer_default(level, fields, count, nullptr);
}

// Xlib calls this when the display is gone (the X server has ended, or this client was killed
// from it, as xkill does). It gets no data of ours and must not return, so it finds the session
// here.
const Session* sessionOnDisplayLoss = nullptr;

int onDisplayLost(Display*) {
  std::fprintf(stderr, "vorla-window: lost the connection to the display\n");
  if (sessionOnDisplayLoss != nullptr && sessionOnDisplayLoss->child > 0) {
    vorla::endChild(sessionOnDisplayLoss->child, hangUpGrace);
  }
  _exit(1);
}

void openWindow(Session& session) {
  session.terminal = vorla::newChartTerminal();
  GtkWidget* terminal = GTK_WIDGET(session.terminal);
  g_signal_connect(terminal, "child-exited", G_CALLBACK(onChildExited), &session);

  GtkAdjustment* scrolled = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(terminal));
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_box_pack_start(GTK_BOX(box), terminal, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, scrolled), FALSE,
                     FALSE, 0);

  // Hidden until vorla has ended.
  session.endBar = gtk_info_bar_new();
  session.endText = GTK_LABEL(gtk_label_new(""));
  gtk_label_set_xalign(session.endText, 0);
  gtk_label_set_line_wrap(session.endText, TRUE);
  gtk_widget_show(GTK_WIDGET(session.endText));
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(session.endBar))),
                    GTK_WIDGET(session.endText));
  gtk_widget_set_no_show_all(session.endBar, TRUE);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), box, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(column), session.endBar, FALSE, FALSE, 0);

  session.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_container_add(GTK_CONTAINER(session.window), column);
  g_signal_connect(session.window, "delete-event", G_CALLBACK(onDelete), &session);
  g_signal_connect(session.window, "destroy-event", G_CALLBACK(onDestroyedOutside), &session);
}

// What --help and --version write: all of it, or the status of trouble, with the reason on
// standard error.
int writeAll(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "vorla-window: write error: %s\n", std::strerror(errno));
  return 2;
}

// Answers the command line, after GTK has taken its own options from it and before any window
// opens: the status to exit with, or none where the window is to open.
std::optional<int> answerCommandLine(int argc, char** argv) {
  const vorla::CommandLine commandLine = vorla::readCommandLine(vorla::argumentsOf(argc, argv));
  switch (commandLine.request) {
    case vorla::CommandLine::Request::help:
      return writeAll(vorla::window::helpText());
    case vorla::CommandLine::Request::version:
      return writeAll(vorla::versionText("vorla-window"));
    case vorla::CommandLine::Request::refused:
      std::fputs(vorla::refusalText("vorla-window", commandLine.refusedArgument).c_str(), stderr);
      return 2;
    case vorla::CommandLine::Request::dialogue:
      break;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  g_log_set_writer_func(writeLog, nullptr, nullptr);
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
    const char* display = gdk_get_display_arg_name();
    std::fprintf(stderr, "vorla-window: cannot open the display%s%s\n", display ? " " : "",
                 display ? display : "");
    return 1;
  }
  gtk_icon_theme_add_resource_path(gtk_icon_theme_get_default(), iconResources);
  gtk_window_set_default_icon_name(iconName);

  Session session;
  session.loop = g_main_loop_new(nullptr, FALSE);
  openWindow(session);
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) g_unix_signal_add(signal, onQuitSignal, &session);
  if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
    sessionOnDisplayLoss = &session;
    XSetIOErrorHandler(onDisplayLost);
  }
  startProgram(session);
  gtk_widget_show_all(session.window);
  gtk_widget_grab_focus(GTK_WIDGET(session.terminal));
  // The keyboard's focus, asked of the window manager, or taken where none runs, so that what
  // is typed at once goes to vorla.
  gtk_window_present(GTK_WINDOW(session.window));

  g_main_loop_run(session.loop);

  if (!session.windowGone) gtk_widget_hide(session.window);
  gdk_display_flush(gdk_display_get_default());
  // A window closed before vorla has quite started still ends it.
  while (session.starting) g_main_context_iteration(nullptr, TRUE);
  sessionOnDisplayLoss = nullptr;
  if (session.child > 0) vorla::endChild(session.child, hangUpGrace);
  g_main_loop_unref(session.loop);
  return session.exitStatus;
}
