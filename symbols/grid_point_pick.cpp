// One point of the editor grid from the user's pick, snapped to the grid.
#include <cmath>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/stroke_definition.h"
#include "graphics/point_wrappers.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_grid.h"

using namespace yv::symbol_editor;

namespace {
constexpr int kCancelled = 4, kMarkSide = 5;
}

// Asks again while a point lies left of or below the grid or beyond kMostColumns. x and y come
// back as ten times the grid line, so column 3 gives 30.
void Pick_Grid_Point(int rows, int& x, int& y, int& button, int& failed) {
  failed = 0;
  for (;;) {
    double wx = 0, wy = 0, wz = 0;
    int key = 0;
    Get_Point_And_Key(wx, wy, wz, key);
    // On a cancel x and y keep the caller's values and failed stays 0, so only button tells it
    // apart.
    if (key > 2) {
      button = kCancelled;
      return;
    }
    button = key;
    int dx = 0, dy = 0;
    World_To_Device(wx, wy, dx, dy);
    Select_Output_Area(yv::area::kDrawingArea);
    const Grid_Place g = gridPlace();
    // Half a cell rounds to the nearer grid line.
    const int gx = static_cast<int>(std::lround((dx - g.left) / static_cast<double>(g.cell)));
    const int gy = static_cast<int>(std::lround((dy - g.bottom) / g.rise));
    if (gx < 0 || gy < 0) {
      Prompt_Message(kOutsideMessage);
      continue;
    }
    if (gx > kMostColumns) {
      Prompt_Message(kBeyondColumnsMessage);
      continue;
    }
    failed = gy > rows || gx > g.columns ? 1 : 0;
    x = gx * 10;
    y = gy * 10;
    int px = 0, py = 0;
    gridToDevice(g, x, y, px, py);
    Draw_Dot_Square(px, py, kMarkSide);
    return;
  }
}
