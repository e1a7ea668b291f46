// What vorla writes for --help: its usage, with every message it can give and the exit status
// each comes with. Its version is the command line's (commandLine/commandLine.hpp), as
// vorla-window's is.
#pragma once

#include <string_view>

namespace vorla {

std::string_view helpText();

}  // namespace vorla
