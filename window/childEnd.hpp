// Ending the program that runs in the window, so that nothing of it is left behind.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace vorla {

// How long vorla has to end once its terminal has been hung up, before it is killed.
constexpr std::chrono::milliseconds hangUpGrace(2000);

// Hangs up the child and its process group, as a terminal does when it closes, and waits until
// the child has been reaped (here or by the main loop's child watch); what still runs after the
// grace time is killed. The child must lead its own process group, as a program on a terminal
// of its own does.
void endChild(pid_t child, std::chrono::milliseconds grace);

}  // namespace vorla
