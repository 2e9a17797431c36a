// The zoom transition (motion 34): the new picture stretched into a
// rectangle growing from the link box, or from the centre, and the boxes it
// grows between.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "geometry/view_extents.h"
#include "graphics/device_primitives.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_state.h"
#include "links/screen_transitions.h"
#include "links/transition_motions.h"
#include "links/transition_run_state.h"

namespace {

using Box = std::array<int, 4>;  // right, left, top, bottom
enum { kRight, kLeft, kTop, kBottom };

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void blankZoomText() { Transition_Zoom_Box.text.assign(256, ' '); }

// The device box of a world box {x max, x min, y max, y min}.
Box deviceBox(double xMax, double xMin, double yMax, double yMin) {
  Box b{};
  World_To_Device(xMax, yMax, b[kRight], b[kTop]);
  World_To_Device(xMin, yMin, b[kLeft], b[kBottom]);
  return b;
}

// Up to three numbers of a corner "x y z"; valid with x and y.
bool readCorner(const std::string& text, double& x, double& y) {
  std::istringstream in(text);
  return static_cast<bool>(in >> x >> y);
}

struct Rect {
  int x, y, w, h;
};

Rect clamped(const Box& b, int W, int H) {
  const int left = std::clamp(std::min(b[kLeft], b[kRight]), 1, W);
  const int bottom = std::clamp(std::min(b[kBottom], b[kTop]), 1, H);
  const int right = std::clamp(std::max(b[kLeft], b[kRight]), left, W);
  const int top = std::clamp(std::max(b[kBottom], b[kTop]), bottom, H);
  return {left, bottom, right - left, top - bottom};
}

int lerp(int from, int to, double f) {
  return static_cast<int>(std::lround(from + (to - from) * f));
}

}  // namespace

void Set_Transition_Box_From_Text() {
  std::string& text = Transition_Zoom_Box.text;
  if (blank(text)) return;
  const std::size_t bar = text.find('|');
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (bar == std::string::npos || !readCorner(text.substr(0, bar), x1, y1) ||
      !readCorner(text.substr(bar + 1), x2, y2)) {
    blankZoomText();
    return;
  }
  // The corner after the bar gives right and top, the one before it left
  // and bottom.
  Box& box = Link_Display_Words.box;
  World_To_Device(x2, y2, box[kRight], box[kTop]);
  World_To_Device(x1, y1, box[kLeft], box[kBottom]);
}

void Get_Transition_Target_Box(int& status) {
  Box& target = Transition_Run_State.targetBox;
  if (!blank(Transition_Zoom_Box.text)) {
    blankZoomText();
    status = 2;
    return;
  }
  const int entity = Link_Display_Words.entity;
  if (entity == 0) {
    status = 1;
    return;
  }
  status = 0;
  if (entity < 0) {
    // A drawing or picture link ends on the view window.
    const View_Window_Record& w = View_Window_State;
    if (!(w.worldXMax > w.worldXMin && w.worldYMax > w.worldYMin)) {
      status = 2;
      return;
    }
    target = deviceBox(w.worldXMax, w.worldXMin, w.worldYMax, w.worldYMin);
    return;
  }
  Load_Symbol(entity % yv::hot_link::kDrawingLinkOffset);
  const yv::Extents_Block b = Current.symbol.rec.extents(yv::symbol::kExtents);
  double e[4] = {};
  View_Box_Extents(b.v, e);
  if (!(e[0] >= e[1] && e[2] >= e[3])) {
    status = 2;
    return;
  }
  target = deviceBox(e[0], e[1], e[2], e[3]);
}

namespace yv::transition {

void runZoom(const Motion_Plan& plan, const Transition_Area& a, int duration, int& retry) {
  const int W = a.width, H = a.height, n = std::max(plan.steps, 2);
  bool fromBox = Link_Display_Words.entity != 0 || !blank(Transition_Zoom_Box.text);
  Rect from{}, to{0, 0, W, H};
  if (fromBox) {
    from = clamped(Link_Display_Words.box, W, H);
    int status = 1;
    Get_Transition_Target_Box(status);
    if (status == 0) to = clamped(Transition_Run_State.targetBox, W, H);
    if (status == 1) fromBox = false;
  }
  const bool paced = Transition_Run_State.slowZoom == 0 && slownessOf(kZoom) < 1.6;
  const int wait = duration / (n - 1);
  bool fromScreen = false;
  Rect previous{};
  std::int64_t mark = yv::transitionMilliseconds();
  for (int k = 1; k < n; ++k) {
    const double f = static_cast<double>(k) / n;
    Rect r = fromBox ? Rect{lerp(from.x, to.x, f), lerp(from.y, to.y, f), lerp(from.w, to.w, f),
                            lerp(from.h, to.h, f)}
                     : Rect{0, 0, static_cast<int>(W * f), static_cast<int>(H * f)};
    if (!fromBox) r.x = (W - r.w) / 2, r.y = (H - r.h) / 2;
    const std::int64_t began = yv::transitionMilliseconds();
    if (fromScreen)
      stretch_copy_area(0, a.target, previous.x, previous.y, previous.w, previous.h, a.target, r.x,
                        r.y, r.w, r.h);
    else
      stretch_copy_area(0, a.source, a.dx, a.dy, W, H, a.target, r.x, r.y, r.w, r.h);
    // A slow first stretch: the later ones stretch the screen's last
    // rectangle, which is cheaper.
    if (k == 1 && yv::transitionMilliseconds() - began > 200) fromScreen = true;
    previous = r;
    if (paced) {
      std::int64_t now = 0;
      int late = 0;
      Pace_Transition_Step(mark, now, 2, wait, late);
    }
  }
  if (!fromBox) retry = 1;
}

}  // namespace yv::transition
