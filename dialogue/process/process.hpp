// What the program does about its process before and after the dialogue: its standard streams'
// mode, and the console window that Windows opens for it. Windows has a unit of its own for
// them (windowsProcess.cpp); on every other system they do nothing (plainProcess.cpp).
#pragma once

#include <string>

namespace vorla {

// Readies the standard streams for the program's bytes: on Windows, binary mode, so that the C
// library's own writes to them (error messages) change no "\n" into "\r\n".
void prepareStandardStreams();

// The console window of a program that has it to itself, as Windows opens one for a program
// started from Explorer, the Start menu or a shortcut: titled with the program's path while the
// program runs, its screen buffer as long as a console's can be (32766 lines), and kept open
// once it is done, titled "(Inactive <path>)", with all its text, until the user closes it. A
// console shared with a shell, standard handles that are not all the console, and every system but
// Windows are left as they are.
class OwnConsoleWindow {
 public:
  // Titles the window and lengthens its buffer, where the program has one to itself.
  OwnConsoleWindow();
  OwnConsoleWindow(const OwnConsoleWindow&) = delete;
  OwnConsoleWindow& operator=(const OwnConsoleWindow&) = delete;

  // Once the program is done, after the last byte it writes: keeps its own window open, keys
  // doing nothing, with a last line that says the program has ended and that closing the window
  // is the way out, until the user closes it, which ends the process with status (0 to 255).
  // Returns status where there is no such window, or once its console has gone.
  [[nodiscard]] int keepOpen(int status) const;

 private:
  std::wstring path_;  // the program's path, where the window is its own; else empty
};

}  // namespace vorla
