// What vorla-window writes for its two options, which it answers once GTK has taken its own,
// by the rules it shares with vorla (commandLine/commandLine.hpp).
#pragma once

#include <string_view>

namespace vorla::window {

std::string_view helpText();
std::string_view versionText();

}  // namespace vorla::window
