/*
 * Draws markers at model points and inverts small squares of the screen. Mark_Point projects a
 * point for each viewport the walk visits and hands it to Draw_Point_Marker, which passes over
 * device positions already listed and sets the pen around Draw_Marker_Plain. During a pass, while
 * the list's count is 0 or more, a hash set mirrors Marker_List for the lookup.
 */
#include "graphics/point_markers.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "database/pens.h"
#include "database/point_store.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/viewport_walk.h"
#include "graphics/world_coordinates.h"

YV_ENGINE_RECORD(Marker_List_Record, Marker_List);

using namespace yv::markers;

namespace {

// The positions of the list, for a lookup that does not scan it. The list
// is the record; whoever sets its count (0 to start a pass, -1 to end it)
// is followed: the set is rebuilt when its size no longer matches.
std::unordered_set<std::int64_t>& listedPositions() {
  static std::unordered_set<std::int64_t> set;
  return set;
}

std::int64_t key(int x, int y) {
  // The cast to 32 unsigned bits keeps the sign of a negative y out of the half that holds x: (1,
  // -1) gives 0x00000001FFFFFFFF.
  return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
}

void followList() {
  auto& set = listedPositions();
  // An ended pass does not come here, so its positions stay in the set until a new pass starts at
  // count 0 and the sizes differ.
  if (static_cast<int>(set.size()) == Marker_List.count) return;
  set.clear();
  for (int i = 0; i < Marker_List.count && i < kListSize; ++i)
    set.insert(key(Marker_List.position[i][0], Marker_List.position[i][1]));
}

void forgetPositions() { listedPositions().clear(); }
// The set lives outside the engine record, so it needs a hook of its own to be emptied at a reset.
YV_ENGINE_RESET_HOOK(forgetPositions);

// True when the position was listed already (then nothing is drawn).
bool listed(int px, int py) {
  if (Marker_List.count < 0) return false;
  followList();
  if (listedPositions().count(key(px, py)) != 0) return true;
  // A full list takes no more positions; later ones are drawn each time they come.
  if (Marker_List.count < kListSize) {
    Marker_List.position[Marker_List.count][0] = px;
    Marker_List.position[Marker_List.count][1] = py;
    ++Marker_List.count;
    listedPositions().insert(key(px, py));
  }
  return false;
}

}  // namespace

void Mark_Point(double x, double y, double z, int mode, int kind) {
  yv::forEachDrawingViewport(
      [&](int, int area) {
        double dx = 0.0, dy = 0.0;
        Model_To_Device(x, y, z, dx, dy);
        int w = 0, h = 0;
        yv::outputAreaSize(area, w, h);
        // The test uses the unrounded point, so -0.4 is left out although it lies nearest to pixel
        // 0.
        if (dx >= 0.0 && dx <= w && dy >= 0.0 && dy <= h)
          Draw_Point_Marker(Nearest_Int(dx), Nearest_Int(dy), mode, kind);
      },
      true);
}

void Mark_Point_By_Number(int n, int mode, int kind) {
  double x = 0.0, y = 0.0, z = 0.0;
  Get_Point_Xyz(n, x, y, z);
  Mark_Point(x, y, z, mode, kind);
}

void Draw_Point_Marker(int px, int py, int mode, int kind) {
  if (listed(px, py)) return;
  // A negative mode draws with the pen the caller has set, and leaves it alone afterwards.
  if (mode >= 0) {
    Set_Colour_Number(0);
    Set_Area_Pen_Mode(0);
    Set_Area_Line_Width(1);
    Set_Drawing_Mode(mode);
    Reset_Pen_Cache();
  }
  Draw_Marker_Plain(px, py, mode, kind);
  if (mode >= 0) {
    Set_Drawing_Mode(yv::draw_mode::kNormal);
    Apply_Current_Pen();
    Set_Colour_Number(-1);
  }
}

void Draw_Marker_Plain(int px, int py, int mode, int kind) {
  int x1 = px - kHalf, y1 = py - kHalf, x2 = px + kHalf, y2 = py + kHalf;
  if (kind >= kSquareWithCross) {
    draw_rect_dev(x1, y1, x2, y2);
    // Moving the corners in keeps the diagonals off the square's corners, where two XOR strokes
    // would cancel.
    if (kind == kSquareWithCross) { ++x1, ++y1, --x2, --y2; }
  }
  // A line leaves out its last pixel; in XOR the diagonals reach one further
  // so that the corner pixel is drawn.
  const int d = mode == yv::draw_mode::kXor ? 1 : 0;
  if (kind < kSquare) {
    draw_line_dev(x1, y1, x2 + d, y2 + d);
    draw_line_dev(x2, y1, x1 - d, y2 + d);
  }
}

void Mark_Point_All_Views(int h, double x, double y) {
  const bool single = Viewport_Output_State.drawingTarget < 2;
  yv::forEachDrawingViewport([&](int, int area) {
    int ix = 0, iy = 0;
    World_To_Device(x, y, ix, iy);
    // A side of 2 * h + 1 puts the point on the middle pixel: h = 5 spans ix - 5 to ix + 5, which
    // is 11 pixels, if kMaxSide allows it.
    const int s = 2 * h < 3 ? kMinSide : std::min(2 * h + 1, kMaxSide);
    int w = 0, hh = 0;
    yv::outputAreaSize(area, w, hh);
    if (ix + s > w || ix - s < 0 || iy + s > hh || iy - s < 0) return;
    Invert_Screen_Rect(single ? 1 : area, ix - h, iy - h, s, s);
  });
}

void Copy_Screen_Rect(int area, int x, int y, int width, int height) {
  const int a = area == 0 ? 1 : area;
  if (a == 1) {
    width = std::min(width, Drawing_Area_Geometry.width - (x + 1));
    height = std::min(height, Drawing_Area_Geometry.height - (y + 1));
  }
  constexpr int kXorCopy = 6;
  copy_screen_area(kXorCopy, width, height, a, x, y, a, x, y);
}

void Invert_Screen_Rect(int area, int x, int y, int width, int height) {
  if (area == 2 || area == 3) return;
  constexpr int kInvert = 1;
  copy_screen_area(kInvert, width, height, area, x, y, area, x, y);
}
