#include "window/programStart.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace vorla::window {
namespace {

// What the terminal emulates, as its own start of a child says it.
constexpr char terminalType[] = "xterm-256color";

std::vector<std::string> childEnvironment() {
  gchar** environment = g_get_environ();
  // Sizes of another terminal would contradict this one's.
  for (const char* name : {"COLUMNS", "LINES"}) environment = g_environ_unsetenv(environment, name);
  environment = g_environ_setenv(environment, "TERM", terminalType, TRUE);
  environment = g_environ_setenv(environment, "COLORTERM", "truecolor", TRUE);
  const unsigned version =
      vte_get_major_version() * 10000 + vte_get_minor_version() * 100 + vte_get_micro_version();
  environment = g_environ_setenv(environment, "VTE_VERSION", std::to_string(version).c_str(), TRUE);
  std::vector<std::string> entries;
  for (gchar** entry = environment; *entry != nullptr; ++entry) entries.emplace_back(*entry);
  g_strfreev(environment);
  return entries;
}

// In the child, between fork and exec, where only async-signal-safe calls may be made: the
// pseudo-terminal set up, nothing of this process's left open but the pipe that reports a
// failed exec (closed by a successful one), the signals as a new program expects them.
[[noreturn]] void runChild(VtePty* pty, char* const argv[], char* const envp[], int report) {
  vte_pty_child_setup(pty);
  if (report > 3) close_range(3, report - 1, 0);
  close_range(report + 1, ~0U, 0);
  for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Without the path search and the shell that execvp and GLib's start would try in its place.
  execve(argv[0], argv, envp);
  const int number = errno;
  [[maybe_unused]] const ssize_t written = write(report, &number, sizeof number);
  _exit(127);
}

// The errno value of a child's failed exec, or 0 once it has run: its end of the pipe closes.
int execError(int report) {
  int number = 0;
  for (;;) {
    const ssize_t got = read(report, &number, sizeof number);
    if (got == static_cast<ssize_t>(sizeof number)) return number;
    if (got < 0 && errno == EINTR) continue;
    return 0;
  }
}

}  // namespace

ProgramStart startOnTerminal(VteTerminal* terminal, const std::string& program) {
  const std::string cannot = "cannot start " + program + ": ";
  GError* error = nullptr;
  VtePty* pty = vte_terminal_pty_new_sync(terminal, VTE_PTY_DEFAULT, nullptr, &error);
  if (pty == nullptr) {
    ProgramStart failed{-1, cannot + error->message};
    g_error_free(error);
    return failed;
  }
  // Made before the fork: the child can make none of it.
  std::vector<std::string> environment = childEnvironment();
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* const argv[] = {path.data(), nullptr};

  ProgramStart start;
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    start.failure = cannot + g_strerror(errno);
  } else if (const pid_t child = fork(); child < 0) {
    start.failure = cannot + g_strerror(errno);
    close(report[0]);
    close(report[1]);
  } else if (child == 0) {
    runChild(pty, argv, envp.data(), report[1]);
  } else {
    close(report[1]);
    const int number = execError(report[0]);
    close(report[0]);
    if (number != 0) {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
      start.failure = cannot + g_strerror(number);
    } else {
      vte_terminal_set_pty(terminal, pty);
      vte_terminal_watch_child(terminal, child);
      start.child = child;
    }
  }
  g_object_unref(pty);
  return start;
}

}  // namespace vorla::window
