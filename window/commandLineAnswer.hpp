// vorla-window's own command line, answered after GTK has taken its options from it and before
// any window opens.
#pragma once

#include <optional>

namespace vorla::window {

// The status to exit with once --help or --version has been written or an argument refused, or
// none where the window is to open.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace vorla::window
