// What a person does with console windows on a Windows desktop and sees of them, and of an
// installer's window, for the tests of the Windows build under wine:
//
//   consoleWindow open TITLE COMMAND_LINE   opens a program in a console window of its own,
//                                           titled TITLE, as a shortcut named TITLE does
//   consoleWindow read PROGRAM              writes the title of the console window of the one
//                                           running process named PROGRAM (vorla.exe), then
//                                           the lines it shows, without their trailing blanks,
//                                           down to the cursor's, in UTF-8
//   consoleWindow time COMMAND_LINE...      runs each command in turn in one console window of
//                                           its own, and writes the seconds each one took, a
//                                           line each (for bench/windowsConsoleSpeed.py)
//   consoleWindow texts TITLE               writes the texts that the window titled TITLE shows
//                                           in its controls (an installer's page), a line each,
//                                           in UTF-8
//
// Exit status 0, or 125 where it could not do so, saying why on standard error.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int failed = 125;

int fail(const char* what) {
  std::fprintf(stderr, "consoleWindow: %s (error %lu)\n", what, ::GetLastError());
  return failed;
}

int open(const wchar_t* title, const wchar_t* commandLine) {
  std::wstring command = commandLine;
  std::wstring windowTitle = title;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.lpTitle = windowTitle.data();
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                       nullptr, nullptr, &startup, &process) == 0) {
    return fail("cannot start the program");
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return 0;
}

// The process named program, if exactly one runs.
DWORD onlyProcessNamed(const wchar_t* program) {
  const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  int count = 0;
  for (BOOL more = ::Process32FirstW(snapshot, &entry); more != 0;
       more = ::Process32NextW(snapshot, &entry)) {
    if (::lstrcmpiW(entry.szExeFile, program) == 0) {
      found = entry.th32ProcessID;
      ++count;
    }
  }
  ::CloseHandle(snapshot);
  return count == 1 ? found : 0;
}

std::string utf8(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
  return bytes;
}

int read(const wchar_t* program) {
  // The test reads this program's output through a pipe, not through the console.
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD process = onlyProcessNamed(program);
  if (process == 0) return fail("not exactly one such process runs");
  ::FreeConsole();
  if (::AttachConsole(process) == 0) return fail("cannot attach to its console");
  const HANDLE screen =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO shown;
  if (screen == INVALID_HANDLE_VALUE || ::GetConsoleScreenBufferInfo(screen, &shown) == 0) {
    return fail("cannot read its screen");
  }
  std::vector<wchar_t> title(32768);
  const DWORD titleSize = ::GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size()));
  std::wstring text(title.data(), titleSize);
  text += L'\n';
  std::vector<wchar_t> row(static_cast<std::size_t>(shown.dwSize.X));
  for (SHORT y = 0; y <= shown.dwCursorPosition.Y; ++y) {
    DWORD size = 0;
    if (::ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), {0, y},
                                      &size) == 0) {
      return fail("cannot read a line of its screen");
    }
    std::wstring line(row.data(), size);
    line.erase(line.find_last_not_of(L' ') + 1);
    text += line + L'\n';
  }
  const std::string bytes = utf8(text);
  DWORD written = 0;
  if (::WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == 0) {
    return fail("cannot write what it read");
  }
  return 0;
}

BOOL CALLBACK addShownText(HWND control, LPARAM texts) {
  if (::IsWindowVisible(control) == 0) return TRUE;
  std::vector<wchar_t> text(4096);
  const int size = ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  if (size > 0) {
    *reinterpret_cast<std::wstring*>(texts) += std::wstring(text.data(), size) + L'\n';
  }
  return TRUE;
}

int texts(const wchar_t* title) {
  const HWND window = ::FindWindowW(nullptr, title);
  if (window == nullptr) return fail("no such window");
  std::wstring shown;
  ::EnumChildWindows(window, addShownText, reinterpret_cast<LPARAM>(&shown));
  const std::string bytes = utf8(shown);
  DWORD written = 0;
  if (::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
                  &written, nullptr) == 0) {
    return fail("cannot write what it read");
  }
  return 0;
}

int timeCommands(int count, wchar_t** commandLines) {
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  ::FreeConsole();
  if (::AllocConsole() == 0) return fail("cannot open a console window");
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  for (int i = 0; i < count; ++i) {
    std::wstring command = commandLines[i];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process) == 0) {
      return fail("cannot start a command");
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    LARGE_INTEGER end;
    ::QueryPerformanceCounter(&end);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    char line[64];
    const int size = std::snprintf(line, sizeof line, "%.6f\n",
                                   static_cast<double>(end.QuadPart - start.QuadPart) /
                                       static_cast<double>(frequency.QuadPart));
    DWORD written = 0;
    if (::WriteFile(output, line, static_cast<DWORD>(size), &written, nullptr) == 0) {
      return fail("cannot write the time");
    }
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"open" && argc == 4) return open(argv[2], argv[3]);
  if (command == L"read" && argc == 3) return read(argv[2]);
  if (command == L"time" && argc > 2) return timeCommands(argc - 2, argv + 2);
  if (command == L"texts" && argc == 3) return texts(argv[2]);
  std::fputs(
      "usage: consoleWindow open TITLE COMMAND_LINE | read PROGRAM | time COMMAND_LINE... | "
      "texts TITLE\n",
      stderr);
  return failed;
}
