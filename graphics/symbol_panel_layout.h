#pragma once
// The pick panel of the current symbol file: a grid of cells, one per
// symbol, few large cells for small files and many small ones for large
// files, with the symbols' names when the file names them.

// Sets the panel's columns, rows, cell size and names for the symbol count
// of the current symbol file.
void Layout_Symbol_Panel();
// Reads the current symbol file again by its name (after the text style
// changed): status 0 reloaded (or the load's own status), 1 when no symbol
// file is current (message 113).
void Reload_Symbol_File(int& status);

namespace yv::symbol_panel {
// The cell size in pixels of the panel last laid out.
struct Cell {
  int width = 0, height = 0;
};
Cell lastCell();
}  // namespace yv::symbol_panel
