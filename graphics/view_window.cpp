/*
 * Works out which part of the drawing may be drawn in and tests boxes, segments and points against
 * it. Compute_View_Window takes the device window, turns it into the clip window in viewport
 * pixels and the world window, lets the defined area narrow them, and then sets the clip windows
 * and culling flags. The tests read the resulting View_Window_State, so it must be computed again
 * after the viewport, view or area changes. Unrotated views are tested in world coordinates,
 * rotated ones in pixels. kPartly is the cautious answer when a test cannot decide.
 */
#include "graphics/view_window.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "database/culling_flags.h"
#include "database/extents.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "geometry/clip_window.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(View_Window_Record, View_Window_State);

using namespace yv;
using namespace yv::visibility;

namespace {

View_Window_Record& vw() { return View_Window_State; }

struct Box {
  double xMin, xMax, yMin, yMax;
};

// Extents order: x max, x min, y max, y min.
Box boxOfExtents(const double* e) { return {e[1], e[0], e[3], e[2]}; }

Box clipBox() { return {vw().clipXMin, vw().clipXMax, vw().clipYMin, vw().clipYMax}; }
Box worldBox() { return {vw().worldXMin, vw().worldXMax, vw().worldYMin, vw().worldYMax}; }

bool outside(const Box& b, const Box& w) {
  // Strict comparisons: boxes that only touch at an edge are not outside.
  return b.xMin > w.xMax || b.yMin > w.yMax || b.xMax < w.xMin || b.yMax < w.yMin;
}
bool within(const Box& b, const Box& w) {
  return b.xMin >= w.xMin && b.yMin >= w.yMin && b.xMax <= w.xMax && b.yMax <= w.yMax;
}

void grow(Box& b, double x, double y) {
  b.xMin = std::min(b.xMin, x);
  b.xMax = std::max(b.xMax, x);
  b.yMin = std::min(b.yMin, y);
  b.yMax = std::max(b.yMax, y);
}

// Bounding box of a box's four corners after a conversion.
Box cornersBox(const Box& from, void (*convert)(double, double, double&, double&)) {
  double cx = 0.0, cy = 0.0;
  convert(from.xMin, from.yMin, cx, cy);
  Box b{cx, cx, cy, cy};
  for (const double x : {from.xMin, from.xMax}) {
    for (const double y : {from.yMin, from.yMax}) {
      convert(x, y, cx, cy);
      grow(b, cx, cy);
    }
  }
  return b;
}

// Pixel box of a world box.
Box deviceBoxOf(const Box& w) { return cornersBox(w, World_To_Device_Real); }

// World box of the device clip window (for a rotated view).
Box worldBoxOfClip() { return cornersBox(clipBox(), Device_To_World_Real); }

Box areaBox() { return boxOfExtents(vw().areaRect); }

// Narrows the device clip window to the area's pixel box.
void narrowClipTo(const Box& area) {
  const Box d = deviceBoxOf(area);
  // Takes the intersection and widens it by the margin on all sides: a clip of 0 to 100 and an
  // area of 20 to 150 pixels give 19.99 to 100.01. Compute_View_Window rebuilds the clip window
  // first, so the margins do not add up over repeated calls.
  vw().clipXMin = std::max(d.xMin, vw().clipXMin) - kAreaMargin;
  vw().clipXMax = std::min(d.xMax, vw().clipXMax) + kAreaMargin;
  vw().clipYMin = std::max(d.yMin, vw().clipYMin) - kAreaMargin;
  vw().clipYMax = std::min(d.yMax, vw().clipYMax) + kAreaMargin;
}

void loadAreaClip() {
  const Box a = areaBox();
  Set_Clip_Window_2(a.xMin, a.yMin, a.xMax, a.yMax);
}

void rectangleArea() {
  const Box area = areaBox();
  // In a rotated view the clip window is not narrowed. Instead the world box of the window is
  // compared with the area: if the area contains it, the area cuts nothing off and the kind
  // becomes kCoveredRectangle.
  if (View_Mode.mode > 0) {
    const Box w = worldBoxOfClip();
    if (within(w, area)) vw().covered = 1;
    if (within(area, w)) vw().areaVisible = 1;
    if (vw().covered != 0) {
      vw().areaKind = area_kind::kCoveredRectangle;
      vw().areaVisible = 0;
    } else {
      vw().areaKind = area_kind::kRectangle;
    }
  } else {
    // Unrotated, the clip window is cut down to the area below, so the plain window test also
    // settles area membership.
    vw().areaKind = area_kind::kCoveredRectangle;
    int r = 0;
    Extents_In_View(vw().areaRect, r);
    if (r == kInside) vw().covered = 1;
    narrowClipTo(area);
  }
  loadAreaClip();
}

void circleArea() {
  // The centre as the view shows it; the stored centre stays in the model.
  double cx = vw().circleCentre[0], cy = vw().circleCentre[1], depth = 0.0;
  View_Transform_Point(cx, cy, depth);
  vw().viewCentre[0] = cx;
  vw().viewCentre[1] = cy;
  const double r = vw().circleRadius;
  // The area rectangle of a circle is its bounding box in view coordinates, in the usual order x
  // max, x min, y max, y min.
  vw().areaRect[0] = cx + r;
  vw().areaRect[1] = cx - r;
  vw().areaRect[2] = cy + r;
  vw().areaRect[3] = cy - r;
  loadAreaClip();
  // Starts from covered and takes it back if the circle's box is inside or partly inside the
  // window.
  vw().covered = 1;
  // The circle's box against the window alone (the circle's own refinement
  // of the answer needs the flag this test decides).
  int test = 0;
  // With kCircle still set, Extents_In_View would consult areaVisible, which is only decided from
  // this answer. The kind must be put back straight after the call.
  vw().areaKind = area_kind::kNone;
  Extents_In_View(vw().areaRect, test);
  vw().areaKind = area_kind::kCircle;
  if (test == kInside) {
    vw().areaVisible = 1;
    vw().covered = 0;
  } else if (test == kPartly) {
    vw().covered = 0;
    double pcx = 0.0, pcy = 0.0, prx = 0.0, pry = 0.0;
    World_To_Device_Real(cx, cy, pcx, pcy);
    World_To_Device_Real(cx + r, cy, prx, pry);
    // The pixel radius is measured by converting the centre and a point r to its right, then
    // comparing squares to avoid a root.
    const double r2 = (prx - pcx) * (prx - pcx) + (pry - pcy) * (pry - pcy);
    const Box c = clipBox();
    bool all = true;
    for (const double x : {c.xMin, c.xMax}) {
      for (const double y : {c.yMin, c.yMax}) {
        // A circle is convex, so if it holds all four corners it holds the whole window. For a
        // window of 50 to 150 both ways and a centre at 100, 100, each corner is 5000 away
        // squared: a radius of 80 (6400) covers it, 60 (3600) does not.
        if ((x - pcx) * (x - pcx) + (y - pcy) * (y - pcy) >= r2) all = false;
      }
    }
    if (all) vw().covered = 1;
  }
  const Box area = areaBox();
  if (View_Mode.mode > 0) {
    const Box w = worldBoxOfClip();
    if (within(w, area)) vw().covered = 1;
    if (within(area, w)) vw().areaVisible = 1;
  } else {
    narrowClipTo(area);
  }
}

}  // namespace

void yv::setDeviceWindowFromViewport() {
  const Current_Viewport_Rect_Record& r = Current_Viewport_Rect;
  vw().deviceXMin = r.originX + 1;
  vw().deviceYMin = r.originY + 1;
  // An origin of 100 and a width of 800 give 101 to 897, which Compute_View_Window turns into 1 to
  // 797 by taking the origin off again.
  vw().deviceXMax = r.width + r.originX - 3;
  vw().deviceYMax = r.height + r.originY - 3;
}

bool yv::inAreaCircle(double x, double y) {
  const double dx = x - vw().viewCentre[0], dy = y - vw().viewCentre[1];
  // Points on the circle count as inside. The centre used is the one circleArea last transformed,
  // and circleRadius2 must hold the square of the radius.
  return dx * dx + dy * dy <= vw().circleRadius2;
}

void Compute_View_Window() {
  // While a reference symbol level is active the window stays as it was computed before.
  if (Refsym_Level() != 0) return;
  vw().covered = 0;
  vw().areaVisible = vw().areaVisible2 = 0;
  Set_Culling_Mode(0, 0, 0);
  vw().clipXMin = vw().deviceXMin - Current_Viewport_Rect.originX;
  vw().clipYMin = vw().deviceYMin - Current_Viewport_Rect.originY;
  vw().clipXMax = vw().deviceXMax - Current_Viewport_Rect.originX;
  vw().clipYMax = vw().deviceYMax - Current_Viewport_Rect.originY;
  // Needed before the tests below, which read the world window in an unrotated view.
  Update_World_Window();
  double model[6];
  getModelExtents(model);
  int whole = 0;
  Extents_On_Screen(model, whole);
  // With a circle area this cannot succeed, since areaVisible has just been cleared and the circle
  // test needs it for kInside.
  if (whole == kInside) vw().areaVisible = 1;
  switch (vw().areaKind) {
    // rectangleArea itself switches between these two kinds, so both lead back to it and the
    // choice is made afresh each time.
    case area_kind::kRectangle:
    case area_kind::kCoveredRectangle: rectangleArea(); break;
    case area_kind::kCircle: circleArea(); break;
    default: vw().covered = 1; break;
  }
  Set_Clip_Window(vw().clipXMin, vw().clipYMin, vw().clipXMax, vw().clipYMax);
  Set_Culling_Flags();
  // The area may have narrowed the clip window, so the world window is derived a second time to
  // match it.
  Update_World_Window();
}

void Update_World_Window() {
  const View_Transform_Record& t = View_Transform;
  // Pixel over scale plus origin: a clip edge at 400 with scale 2 and origin 10 lies at 210. The
  // scales must not be zero, and the rotation is not taken into account, which is why rotated
  // views are tested in pixels.
  vw().worldXMin = vw().clipXMin / t.xScale + t.xOrigin;
  vw().worldXMax = t.xOrigin + vw().clipXMax / t.xScale;
  vw().worldYMin = vw().clipYMin / t.yScale + t.yOrigin;
  vw().worldYMax = t.yOrigin + vw().clipYMax / t.yScale;
}

void Segment_In_View(double x1, double y1, double x2, double y2, int& result) {
  result = kPartly;
  // While a display list is recorded no segment is rejected or passed as inside.
  if (Display_State.recording != 0) return;
  const bool rotated = View_Mode.mode > 0;
  if (!rotated && vw().areaKind != area_kind::kCircle) {
    // The usual case goes to the inline test. It compares boxes, so a slanting line that passes a
    // window corner without entering can still give kPartly.
    result = segmentInWorldWindow(vw(), x1, y1, x2, y2);
    return;
  }
  const Box box{std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
  if (rotated) {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    World_To_Device_Real(x1, y1, ax, ay);
    World_To_Device_Real(x2, y2, bx, by);
    const Box pixels{std::min(ax, bx), std::max(ax, bx), std::min(ay, by), std::max(ay, by)};
    if (outside(pixels, clipBox())) {
      result = kOutside;
      return;
    }
  } else if (outside(box, worldBox())) {
    result = kOutside;
    return;
  }
  if (vw().areaKind == area_kind::kCircle) {
    // Both ends inside a circle put the whole chord inside. areaVisible is required as well,
    // because the circle itself may reach beyond the window.
    if (vw().areaVisible != 0 && inAreaCircle(x1, y1) && inAreaCircle(x2, y2)) result = kInside;
  } else if (rotated || within(box, worldBox())) {
    result = kInside;
  }
}

void Extents_In_View(const double* extents, int& result) {
  result = kPartly;
  // Recording switches the test off only at nested depth 0; within nested drawing the boxes are
  // still tested. An empty block also gets kPartly.
  if ((Display_State.recording != 0 && Draw_Switches.nestedDepth == 0) ||
      extents[0] < kEmptyBoxBelow)
    return;
  const Box world = boxOfExtents(extents);
  const bool rotated = View_Mode.mode > 0;
  const Box tested = rotated ? deviceBoxOf(world) : world;
  const Box window = rotated ? clipBox() : worldBox();
  if (outside(tested, window)) {
    result = kOutside;
    return;
  }
  if (vw().areaKind == area_kind::kCircle) {
    // Four corners inside the circle mean the whole box is inside. If areaVisible is 0, a circle
    // area gives kPartly at best.
    if (vw().areaVisible != 0 && inAreaCircle(world.xMin, world.yMin) &&
        inAreaCircle(world.xMin, world.yMax) && inAreaCircle(world.xMax, world.yMin) &&
        inAreaCircle(world.xMax, world.yMax)) {
      result = kInside;
    }
  } else if (within(tested, window)) {
    // In a rotated view: the pixel box lies inside the device clip window.
    result = kInside;
  }
}

void Extents_On_Screen(const double* block, int& result) {
  double view[4];
  View_Box_Extents(block, view);
  // The empty mark sits in x max and is put back after the projection, so Extents_In_View still
  // recognises an empty block.
  if (block[0] < kEmptyBoxBelow) view[0] = block[0];
  Extents_In_View(view, result);
}

int Point_In_Viewport(double x, double y) {
  if (Viewport_Output_State.drawingTarget >= 2) return 1;
  int dx = 0, dy = 0;
  World_To_Device(x, y, dx, dy);
  // Both limits are included, so a point at exactly the width or height counts as in the viewport.
  return dx >= 0 && dx <= Current_Viewport_Rect.width && dy >= 0 &&
                 dy <= Current_Viewport_Rect.height
             ? 1
             : 0;
}

namespace {
// The second end must stay on the same side of the span 0..w as the first.
bool sameSide(int a, int b, int w) {
  // With w 100, a start at 120 accepts an end at 100 or beyond but not at 50; a start at 50
  // accepts 0 to 100.
  if (a > w) return b >= w;
  if (a < 0) return b <= 0;
  return b >= 0 && b <= w;
}
}  // namespace

int Segment_Needs_No_Clip(double x1, double y1, double x2, double y2) {
  // For these targets the answer is 0, so the segment is reported as needing a clip, while
  // Point_In_Viewport accepts each point.
  if (Viewport_Output_State.drawingTarget >= 2) return 0;
  int ax = 0, ay = 0, bx = 0, by = 0;
  World_To_Device(x1, y1, ax, ay);
  World_To_Device(x2, y2, bx, by);
  // A 1 means that neither axis crosses a viewport edge. That holds for a segment wholly inside
  // and also for one lying entirely off to one side, so it does not prove that the segment is
  // visible.
  return sameSide(ax, bx, Current_Viewport_Rect.width) &&
                 sameSide(ay, by, Current_Viewport_Rect.height)
             ? 1
             : 0;
}
