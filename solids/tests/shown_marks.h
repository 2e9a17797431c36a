#pragma once
// Whether a point's marker is on the screen of a headless drawing window: a
// marker inverts the square round its point, so the four corner pixels at
// the given offset are all lit (not the background).
#include "database/point_store.h"
#include "graphics/tests/headless_drawing.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

namespace tracetest {

struct Marks_Seen {
  int looked = 0;  // points inside the window
  int marked = 0;  // of them, with a marker round them
};

// Counts point p into seen when it lies inside the window (10 pixels in).
inline void countShownMark(const yv::test::Headless_Drawing& drawing, int p, int offset,
                           Marks_Seen& seen) {
  const int height = inputtest::kWindowHeight, width = inputtest::kWindowWidth;
  const unsigned background = drawing.shownPixel(width - 2, 1);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  int ix = 0, iy = 0;
  World_To_Device(x, y, ix, iy);
  const int row = height - 1 - iy;
  if (ix < 10 || ix > width - 10 || row < 10 || row > height - 10) return;
  ++seen.looked;
  bool lit = true;
  for (int dx : {-offset, offset})
    for (int dy : {-offset, offset})
      lit = lit && drawing.shownPixel(ix + dx, row + dy) != background;
  seen.marked += lit ? 1 : 0;
}

}  // namespace tracetest
