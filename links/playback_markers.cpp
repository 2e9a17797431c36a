// The markers a played-back macro or slide show draws where its recorded
// user points: crosses, a cross hair, a rubber rectangle or line from the
// start corner, the mouse pictogram and the link cursor. They are drawn in
// exclusive-or straight on the screen, so that the same marker drawn again
// takes itself away, and the next presentation of the off-screen picture
// clears them in any case.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/output_areas.h"
#include "database/pens.h"
#include "graphics/device_primitives.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/world_coordinates.h"
#include "links/cursor_marker.h"
#include "links/cursor_marker_state.h"

YV_ENGINE_RECORD(Cursor_Marker_State_Record, Cursor_Marker_State);

namespace {

using namespace yv::cursor_marker;

constexpr int kLargeArm = 15, kSmallArm = 6;
constexpr int kLongerEnds = 2;  // the pen whose line ends reach one pixel further
constexpr int kSolidFill = 1;

// The pen the marker is drawn in, for as long as it lives: a pen of 0 or
// more becomes the device colour with a one-pixel solid line; a negative
// pen keeps the current one. Exclusive-or either way.
class Marker_Pen {
 public:
  explicit Marker_Pen(int pen) : coloured_(pen >= 0) {
    if (coloured_) {
      Set_Area_Pen_Mode(0);
      Set_Area_Line_Width(1);
      Set_Colour_Number(pen);
    }
    Set_Drawing_Mode(yv::draw_mode::kXor);
    Reset_Pen_Cache();
  }
  ~Marker_Pen() {
    Set_Drawing_Mode(yv::draw_mode::kNormal);
    if (coloured_) {
      Set_Colour_Number(0);
      Apply_Current_Pen();
    }
  }
  Marker_Pen(const Marker_Pen&) = delete;
  Marker_Pen& operator=(const Marker_Pen&) = delete;

 private:
  bool coloured_;
};

int sign(int v) { return (v > 0) - (v < 0); }

// A line whose end pixel is drawn as well with the longer-ends pen (a
// device line leaves its last pixel out).
void markerLine(int pen, int x1, int y1, int x2, int y2) {
  if (pen == kLongerEnds) {
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) >= std::abs(dy)) {
      x2 += sign(dx);
    } else {
      y2 += sign(dy);
    }
  }
  draw_line_dev(x1, y1, x2, y2);
}

// A cross of the given arms; the upright stroke passes over the centre,
// which the level one has drawn (exclusive-or would clear it again).
void cross(int pen, int x, int y, int arm) {
  markerLine(pen, x - arm, y, x + arm + 1, y);
  markerLine(pen, x, y - arm, x, y);
  markerLine(pen, x, y + 1, x, y + arm + 1);
}

void viewSize(int& width, int& height) { Get_View_Rect(width, height); }

}  // namespace

void Draw_Playback_Marker(int x, int y, int pen, int kind) {
  Cursor_Marker_State_Record& s = Cursor_Marker_State;
  if (kind == kAnchor) {
    s.anchorX = x;
    s.anchorY = y;
    return;
  }
  Marker_Pen scope(pen);
  int width = 0, height = 0;
  viewSize(width, height);
  switch (kind) {
    case kRectangle:
      // A closed outline: each side's start pixel closes the one before,
      // so no end is drawn longer (exclusive-or would clear the corners).
      draw_line_dev(s.anchorX, s.anchorY, x, s.anchorY);
      draw_line_dev(x, s.anchorY, x, y);
      draw_line_dev(x, y, s.anchorX, y);
      draw_line_dev(s.anchorX, y, s.anchorX, s.anchorY);
      break;
    case kLine: markerLine(pen, s.anchorX, s.anchorY, x, y); break;
    case kCrossHair:
      markerLine(pen, 0, y, width, y);
      markerLine(pen, x, 0, x, y);
      markerLine(pen, x, y + 1, x, height);
      break;
    case kLargeCross: cross(pen, x, y, kLargeArm); break;
    case kHand: Draw_Link_Cursor_Marker(x, y); break;
    default:
      if (kind < 0) break;  // no picture for the other negative kinds
      if (kind >= kTerminate) {
        // A key, not a point: shown in the middle of the view.
        x = width / 2;
        y = height / 2;
      }
      Draw_Mouse_Pictogram(x, y, kind);
      cross(pen, x, y, kSmallArm);
      break;
  }
  flush_output();
}

std::vector<Shown_Cursor_Marker> yv::recentCursorMarkers() {
  const Cursor_Marker_State_Record& s = Cursor_Marker_State;
  const int size = static_cast<int>(s.recent.size());
  std::vector<Shown_Cursor_Marker> out;
  for (int i = std::max(0, s.shownCount - size); i < s.shownCount; ++i)
    out.push_back(s.recent[static_cast<std::size_t>(i % size)]);
  return out;
}
