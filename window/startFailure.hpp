// What the window says when vorla cannot be started.
#pragma once

#include <glib.h>

#include <string>

namespace vorla::window {

// Why program could not be started, saying its path once: "cannot start <path>: <reason>".
std::string notStartedMessage(const std::string& program, const GError& error);

}  // namespace vorla::window
