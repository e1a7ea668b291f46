// vorla-window's answers to its command line, once GTK has taken its own options: the window
// takes no arguments, and answers --help and --version, and refuses any other argument, by
// vorla's own rules (dialogue/commandLine.hpp).
#pragma once

#include <string_view>

namespace vorla::window {

std::string_view helpText();
std::string_view versionText();

}  // namespace vorla::window
