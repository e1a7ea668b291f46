#include "window/childEnd.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>

namespace vorla {
namespace {

// True once the child is gone: reaped by this call, or by someone else before (ECHILD).
bool reaped(pid_t child, int options) {
  for (;;) {
    pid_t result = waitpid(child, nullptr, options);
    if (result == child) return true;
    if (result == 0) return false;
    if (errno != EINTR) return true;
  }
}

void signalGroupAndChild(pid_t child, int signal) {
  kill(-child, signal);
  // In case it has moved into a group of its own since.
  kill(child, signal);
}

}  // namespace

void endChild(pid_t child, std::chrono::milliseconds grace) {
  if (reaped(child, WNOHANG)) return;
  signalGroupAndChild(child, SIGHUP);
  constexpr auto step = std::chrono::milliseconds(10);
  const timespec pause{0, std::chrono::nanoseconds(step).count()};
  for (auto waited = std::chrono::milliseconds(0); waited < grace; waited += step) {
    if (reaped(child, WNOHANG)) return;
    nanosleep(&pause, nullptr);
  }
  signalGroupAndChild(child, SIGKILL);
  reaped(child, 0);
}

}  // namespace vorla
