// Types keys into the Windows console it runs in, then runs a program in that console and
// returns its exit status: a person at the keyboard, for the tests of the Windows build, where
// the terminal that wine draws its console on cannot give every key (it drops Ctrl-Z).
//
//   consoleKeys KEYS PROGRAM
//
// Each character of KEYS is a key pressed and released: "\n" is Enter and U+001A is Ctrl+Z, as
// a keyboard gives them to the console; a character beyond U+FFFF comes as its two halves, as
// an input method gives it.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int failed = 125;

void press(std::vector<INPUT_RECORD>& keys, wchar_t character) {
  KEY_EVENT_RECORD key{};
  key.wRepeatCount = 1;
  key.uChar.UnicodeChar = character;
  if (character == L'\n') {
    key.uChar.UnicodeChar = L'\r';
    key.wVirtualKeyCode = VK_RETURN;
  } else if (character == 0x1A) {
    key.wVirtualKeyCode = 'Z';
    key.dwControlKeyState = LEFT_CTRL_PRESSED;
  } else {
    key.wVirtualKeyCode = LOBYTE(::VkKeyScanW(character));
  }
  for (const BOOL down : {TRUE, FALSE}) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent = key;
    record.Event.KeyEvent.bKeyDown = down;
    keys.push_back(record);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: consoleKeys KEYS PROGRAM\n", stderr);
    return failed;
  }
  std::vector<INPUT_RECORD> keys;
  for (const wchar_t* character = argv[1]; *character != 0; ++character) press(keys, *character);
  DWORD typed = 0;
  if (::WriteConsoleInputW(::GetStdHandle(STD_INPUT_HANDLE), keys.data(),
                           static_cast<DWORD>(keys.size()), &typed) == 0 ||
      typed != keys.size()) {
    std::fprintf(stderr, "consoleKeys: cannot type into the console (error %lu)\n",
                 ::GetLastError());
    return failed;
  }
  // The program shares the console and the standard handles; CreateProcessW may write into its
  // command line.
  std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
    std::fprintf(stderr, "consoleKeys: cannot start the program (error %lu)\n", ::GetLastError());
    return failed;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = failed;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
