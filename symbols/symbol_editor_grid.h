#pragma once
// Where the editor's enlarged grid lies in the drawing area: grid point
// (0, 0) one cell in from the area's left edge and one cell above its
// margin, rows counted up.

namespace yv::symbol_editor {
struct Grid_Place {
  int cell = 8;       // pixels a grid step across
  double rise = 8.0;  // pixels a grid step up (the window's aspect)
  int left = 8, bottom = 18;
  int columns = 64;  // columns the area shows, at most 64
};
// The grid of the current run in the drawing area.
Grid_Place gridPlace();
// Device pixels of a grid point (grid steps times 10).
void gridToDevice(const Grid_Place& g, int x, int y, int& dx, int& dy);
}  // namespace yv::symbol_editor
