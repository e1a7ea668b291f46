// Starting vorla on the window's terminal: only a program that this machine can run, never a
// shell in its place.
#pragma once

#include <glib.h>
#include <vte/vte.h>

#include <string>

namespace vorla::window {

struct ProgramStart {
  GPid child = -1;      // the program, started and watched by the terminal; -1 where it is not
  std::string failure;  // why not: "cannot start <path>: <reason>"
};

// Runs program, with no arguments, on a new pseudo-terminal of terminal, as its session leader
// with the pseudo-terminal as its controlling terminal, in the environment of this process
// with the terminal's own TERM, COLORTERM and VTE_VERSION. Where the system cannot run it (a
// missing file, one without the right to run it, one of another processor or none at all), it
// is not started, and the failure tells the system's reason.
ProgramStart startOnTerminal(VteTerminal* terminal, const std::string& program);

}  // namespace vorla::window
