// The terminal that vorla runs on in the window: its look, its scrollback and its copying.
#pragma once

#include <vte/vte.h>

namespace vorla {

// A terminal of 80 columns by 24 rows in the desktop's monospace font (GNOME's setting, where it
// is installed, else Monospace 12), black on white with a margin, keeping the last ten million
// lines, with Ctrl+Shift+C, Ctrl+Shift+V and Ctrl+Shift+A to copy, paste and select all of them,
// and a menu of the same (the right button's, the Menu key's and Shift+F10's).
VteTerminal* newChartTerminal();

}  // namespace vorla
