// What vorla-window writes for --help, which it answers once GTK has taken its own options, by
// the rules it shares with vorla (commandLine/commandLine.hpp), which also write its version.
#pragma once

#include <string_view>

namespace vorla::window {

std::string_view helpText();

}  // namespace vorla::window
