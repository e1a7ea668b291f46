// Every system but Windows: the standard streams carry bytes as they are, and a terminal, or
// the web page, belongs to whoever opened it and stays when the program ends.
#include "dialogue/process/process.hpp"

namespace vorla {

void prepareStandardStreams() {}

OwnConsoleWindow::OwnConsoleWindow() = default;

int OwnConsoleWindow::keepOpen(int status) const {
  return status;
}

}  // namespace vorla
