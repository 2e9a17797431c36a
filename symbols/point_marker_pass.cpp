// The point-marker pass: a small diagonal cross at every existing, visible
// point of a number range, in each viewport that is on. The user may stop
// it; the interrupt is polled at every 20th point number only, so that long
// ranges are not slowed by the polling.
#include "console/output_areas.h"
#include "database/entities.h"
#include "database/pens.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/viewport_walk.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_drawing.h"

namespace {

constexpr int kHalf = 3;        // the cross's half size in pixels
constexpr int kPollEvery = 20;  // point numbers between interrupt polls
constexpr int kLongerPen = 2;   // this pen draws the cross one pixel longer
constexpr int kAllHidden = 1;   // Point_Chain_Visibility: every entity hidden
constexpr int kSolid = 0, kCurrentStyle = -1;

// The cross at device pixel (x, y); e lengthens its lower ends.
void cross(int x, int y, int e) {
  draw_line_dev(x - kHalf, y - kHalf, x + kHalf + e, y + kHalf + e);
  draw_line_dev(x + kHalf, y - kHalf, x - kHalf - e, y + kHalf + e);
}

bool pointShown(int p) {
  if (Point_Exists(p) != 0) return false;
  int visibility = 0;
  Point_Chain_Visibility(p, visibility);
  return visibility != kAllHidden;
}

// The markers of one viewport; false when the user interrupted.
bool markViewport(int area, int first, int last, int e) {
  int w = 0, h = 0;
  yv::outputAreaSize(area, w, h);
  for (int p = first; p <= last; ++p) {
    if (p % kPollEvery == 0) {
      int interrupt = 0;
      Check_Interrupt(interrupt);
      if (interrupt != 0) return false;
    }
    if (!pointShown(p)) continue;
    double x = 0.0, y = 0.0, z = 0.0, dx = 0.0, dy = 0.0;
    Get_Point_Xyz(p, x, y, z);
    Model_To_Device(x, y, z, dx, dy);
    // Written so that a coordinate that is not a number fails it too.
    if (!(dx >= 0.0 && dy >= 0.0 && dx <= w && dy <= h)) continue;
    cross(Nearest_Int(dx), Nearest_Int(dy), e);
  }
  return true;
}

}  // namespace

void Redraw_Viewports(int first, int last, int pen) {
  const int keptPen = Get_Pen_Colour();
  Set_Area_Pen_Mode(0);
  Set_Area_Line_Width(1);
  Set_Line_Style(kSolid);
  Set_Pen_Colour(pen);
  const int e = pen == kLongerPen ? 1 : 0;
  bool going = true;
  // The walk selects each viewport's area and gives the remembered one back.
  yv::forEachDrawingViewport(
      [&](int, int area) {
        if (going) going = markViewport(area, first, last, e);
      },
      true);
  Set_Line_Style(kCurrentStyle);
  // An inverse pen left behind would turn every later line into XOR.
  Set_Pen_Colour(keptPen);
  Apply_Current_Pen();
  flushg();
}
