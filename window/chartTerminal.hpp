// The terminal that vorla runs on in the window: its look, its scrollback and its copying.
#pragma once

#include <vte/vte.h>

namespace vorla {

// A terminal of 80 columns by 24 rows in the desktop's monospace font (GNOME's setting, where it
// is installed, else Monospace 12), black on white with a margin, keeping the last ten million
// lines, with Ctrl+Shift+C and Ctrl+Shift+V and a right-button menu to copy and paste.
VteTerminal* newChartTerminal();

}  // namespace vorla
