// What vorla writes for its two options: its help, with every message it can give and the
// exit status each comes with, and its version.
#pragma once

#include <string_view>

namespace vorla {

std::string_view helpText();
std::string_view versionText();

}  // namespace vorla
