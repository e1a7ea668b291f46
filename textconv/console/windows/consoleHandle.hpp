// Whether a handle of the process is a console's: the one test that both the standard streams
// (standardStreams.cpp beside this) and the process's own console window
// (dialogue/process/windowsProcess.cpp) make of their handles.
#pragma once

#include <windows.h>

namespace vorla {

// A console's input or screen buffer has a mode; a pipe, a file or no handle at all has none.
inline bool isConsole(HANDLE handle) {
  DWORD mode;
  return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace vorla
