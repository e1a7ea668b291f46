// vorla-window's help, once GTK has taken its own options: the window takes no arguments,
// answers --help and --version, and refuses any other argument, by vorla's own rules, which
// write its version and its refusal too (dialogue/commandLine.hpp).
#pragma once

#include <string_view>

namespace vorla::window {

std::string_view helpText();

}  // namespace vorla::window
