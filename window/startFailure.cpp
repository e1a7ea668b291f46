#include "window/startFailure.hpp"

#include <gio/gio.h>

#include <cerrno>

namespace vorla::window {
namespace {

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

}  // namespace

// The start's own message names the path and says "Failed" twice over (Failed to execute child
// process "<path>": Failed to execve: <reason>), so where its code tells the reason, that alone
// follows the path; where it does not, the message is said as it is, after the path where it
// does not name it.
std::string notStartedMessage(const std::string& program, const GError& error) {
  const std::string start = "cannot start " + program + ": ";
  if (const int number = errnoOf(error); number != 0) return start + g_strerror(number);
  const std::string message = error.message;
  return message.find(program) == std::string::npos ? start + message : message;
}

}  // namespace vorla::window
