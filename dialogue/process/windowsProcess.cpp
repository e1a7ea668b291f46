// The process on Windows: its standard streams in binary mode, and the console window it may
// have to itself, titled while it runs, and kept open once it is done with a line that says so.
#include "dialogue/process/process.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "textconv/console/windows/consoleHandle.hpp"
#include "textconv/contract/precondition.hpp"

namespace vorla {
namespace {

// The program's absolute path, however long; empty if the system cannot say.
std::wstring programPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return {};
    if (size < path.size()) {
      path.resize(size);
      return path;
    }
    path.resize(2 * path.size());
  }
}

// Whether the program has its console window to itself: its three standard handles are that
// console, and no other process is attached to it. Wine's console on a Unix terminal, which
// stays when the program ends, is no window and has no title.
bool hasConsoleWindowToItself() {
  for (const DWORD handle : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    if (!isConsole(::GetStdHandle(handle))) return false;
  }
  std::array<DWORD, 2> processes{};
  if (::GetConsoleProcessList(processes.data(), processes.size()) != 1) return false;
  std::array<wchar_t, 2> title{};
  return ::GetConsoleTitleW(title.data(), title.size()) != 0;
}

// The most lines a console's screen buffer holds: its sizes are SHORTs, and Windows takes no
// more than one less than the largest of them.
constexpr SHORT mostBufferLines = 32766;

// Makes the console window's screen buffer as long as a console's can be, its width as it is,
// so that the window keeps a chart from its first line up to that many lines, where Windows
// keeps 9001 and wine 150. Where the console will not, the buffer stays as it is.
void lengthenScreenBuffer() {
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO buffer;
  if (::GetConsoleScreenBufferInfo(output, &buffer) == 0 || buffer.dwSize.Y >= mostBufferLines) {
    return;
  }
  ::SetConsoleScreenBufferSize(output, {buffer.dwSize.X, mostBufferLines});
}

// What the window says once the program has ended, below all it wrote: its title says so too,
// but a person looks at the text, whose last line is the closing prompt.
constexpr std::wstring_view endedLine = L"vorla has ended; close this window to leave it.";

// Writes the line into the window's own screen, on a line of its own, whatever the standard
// output's handle has become.
void sayEnded() {
  const HANDLE screen =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return;
  std::wstring text;
  CONSOLE_SCREEN_BUFFER_INFO buffer;
  if (::GetConsoleScreenBufferInfo(screen, &buffer) != 0 && buffer.dwCursorPosition.X != 0) {
    text = L"\n";
  }
  text += endedLine;
  DWORD written = 0;
  ::WriteConsoleW(screen, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(screen);
}

// A console's control handler is told only the event: there is one for each status the process
// can end with. Closing the window (or logging off, or shutting down) ends the process with the
// program's own status; Ctrl+C and Ctrl+Break do nothing.
template <UINT status>
BOOL WINAPI endWithStatus(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  ::ExitProcess(status);
}

constexpr std::size_t statuses = 256;
constexpr auto endHandlers = []<UINT... status>(std::integer_sequence<UINT, status...>) {
  return std::array<PHANDLER_ROUTINE, sizeof...(status)>{&endWithStatus<status>...};
}
(std::make_integer_sequence<UINT, statuses>{});

}  // namespace

void prepareStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) {
    static_cast<void>(::_setmode(::_fileno(stream), _O_BINARY));
  }
}

OwnConsoleWindow::OwnConsoleWindow() {
  if (!hasConsoleWindowToItself()) return;
  std::wstring path = programPath();
  if (!path.empty() && ::SetConsoleTitleW(path.c_str()) != 0) path_ = std::move(path);
  lengthenScreenBuffer();
}

int OwnConsoleWindow::keepOpen(int status) const {
  VORLA_PRECONDITION(status >= 0 && static_cast<std::size_t>(status) < statuses);
  if (path_.empty()) return status;
  const std::wstring inactive = L"(Inactive " + path_ + L")";
  ::SetConsoleTitleW(inactive.c_str());
  ::SetConsoleCtrlHandler(endHandlers[static_cast<std::size_t>(status)], TRUE);
  sayEnded();
  // Nothing typed is echoed or edited, and Ctrl+C is a key like any other; the mouse still
  // selects text to copy. No cursor blinks where nothing can be typed.
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  ::SetConsoleMode(input, 0);
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_CURSOR_INFO cursor;
  if (::GetConsoleCursorInfo(output, &cursor) != 0) {
    cursor.bVisible = FALSE;
    ::SetConsoleCursorInfo(output, &cursor);
  }
  // Keys are taken and dropped until the console goes.
  for (;;) {
    std::array<INPUT_RECORD, 64> records;
    DWORD count = 0;
    if (::ReadConsoleInputW(input, records.data(), records.size(), &count) == 0) return status;
  }
}

}  // namespace vorla
