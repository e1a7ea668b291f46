/*
 * Supplies the --help text as one constant string, so asking for it allocates nothing and cannot
 * fail.
 */
#include "window/optionTexts.hpp"

namespace vorla::window {

// The view refers to a string literal, which lasts as long as the process, so it may be kept. The
// exit statuses listed repeat what main and the session return, and must change with them.
std::string_view helpText() {
  // Adjacent literals are joined with nothing between them, so each line carries its own \n.
  return "Usage: vorla-window [GTK options] [--help | --version]\n"
         "Run vorla in a desktop window of its own: its questions, the answers as typed\n"
         "and the whole chart appear there. Once vorla has ended, the window says so and\n"
         "stays open with its text, titled (Inactive <path of vorla>), until it is\n"
         "closed.\n"
         "\n"
         "      --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "GTK's own options, such as --display=DISPLAY, are taken as well.\n"
         "\n"
         "Exit status:\n"
         "  0  the window was closed, whatever vorla's own status, or the help or the\n"
         "     version was written\n"
         "  1  vorla could not be started, or the display could not be opened or was\n"
         "     lost\n"
         "  2  an argument was refused, GTK could not take its options, or the help or\n"
         "     the version could not be written\n"
         "\n"
         "The manual tells more: man vorla-window\n";
}

}  // namespace vorla::window
