/*
 * Converts points between world and device coordinates and maintains the view they are converted
 * by. View_Transform, View_Mode and Drawing_Area_Geometry are shared by the conversions: mode 0
 * subtracts the origin and scales, a negative mode scales without looking at the origin, and a
 * positive mode also rotates about the pivot. The routines that set or shift the view change these
 * records directly, so the mode has to agree with the origin before the next conversion. Views are
 * kept per viewport in Viewport_View_Table.
 */
#include "graphics/world_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/engine_reset.h"
#include "console/cursor_digitiser.h"
#include "console/output_areas.h"
#include "database/journal.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/device_point_math.h"
#include "geometry/view_projection.h"
#include "graphics/grid_state.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_moves.h"

// Scales and aspect start at 1, so the divisions in the device-to-world direction are defined
// before a view is set up.
YV_ENGINE_RECORD(View_Transform_Record, View_Transform, 1.0, -10.0, -10.0, {0, 0}, {0.0, 0.0}, 1.0,
                 1.0, {0.0, 0.0, 0.0}, {0.0, 0.0});
YV_ENGINE_RECORD(View_Mode_Record, View_Mode);
YV_ENGINE_RECORD(Drawing_Area_Geometry_Record, Drawing_Area_Geometry, 0, 0, 0, 0, 1.0);
YV_ENGINE_RECORD(Current_Viewport_Rect_Record, Current_Viewport_Rect, 0, 0, 0, 0, 1, 1);

using namespace yv;

// Halves round away from zero; values beyond the int range (a point far off
// a view, or of a view not yet set up) give the nearest int end, NaN gives 0
// (the inline rounding beside the device point math).
int Nearest_Int(double v) { return yv::device_point::nearestInt(v); }

namespace {

const View_Transform_Record& vt() { return View_Transform; }

// Rotated view before rounding: (u, v) about the pivot, scaled by x scale.
void rotatedOffsets(double x, double y, double& u, double& v) {
  // Both axes take the x scale, so that the rotation turns equal units; the callers apply the
  // aspect factor to the rotated y afterwards.
  u = (x - vt().xOrigin) * vt().xScale - Drawing_Area_Geometry.pivotX;
  v = (y - vt().yOrigin) * vt().xScale - Drawing_Area_Geometry.pivotY;
}

// Inverse of World_To_Device_Real, so the scales and the aspect must not be 0. In mode 0 with x
// scale 2 and origin -10, device x 30 gives -10 + 30 / 2 = 5.
void deviceToWorld(double dx, double dy, double& x, double& y) {
  const int mode = View_Mode.mode;
  if (mode == 0) {
    x = vt().xOrigin + dx / vt().xScale;
    y = dy / vt().yScale + vt().yOrigin;
  } else if (mode < 0) {
    x = dx / vt().xScale;
    y = dy / vt().yScale;
  } else {
    const double px = Drawing_Area_Geometry.pivotX, py = Drawing_Area_Geometry.pivotY;
    const double a = dx - px;
    // The aspect is taken out before turning back, the reverse of the order used on the way to the
    // device.
    const double b = (dy - py) / vt().aspect;
    const double s = View_Mode.sine, c = View_Mode.cosine;
    x = (a * c + b * s + px) / vt().xScale + vt().xOrigin;
    y = (b * c - a * s + py) / vt().xScale + vt().yOrigin;
  }
}

}  // namespace

void World_To_Device(double x, double y, int& dx, int& dy) {
  const int mode = View_Mode.mode;
  if (mode == 0) {
    dx = Nearest_Int((x - vt().xOrigin) * vt().xScale);
    dy = Nearest_Int((y - vt().yOrigin) * vt().yScale);
  } else if (mode < 0) {
    dx = Nearest_Int(vt().xScale * x);
    dy = Nearest_Int(vt().yScale * y);
  } else {
    double u = 0.0, v = 0.0;
    rotatedOffsets(x, y, u, v);
    const double s = View_Mode.sine, c = View_Mode.cosine;
    // The offset is rounded before the pivot is added, which matters for halves: -2.5 about pivot
    // 100 gives -3 + 100 = 97, where rounding the sum 97.5 would give 98.
    dx = Nearest_Int(u * c - v * s) + Drawing_Area_Geometry.pivotX;
    // The aspect factor is applied to the rounded value and truncated.
    dy = static_cast<int>(Nearest_Int(v * c + u * s) * vt().aspect + Drawing_Area_Geometry.pivotY);
  }
}

// Unrounded counterpart of World_To_Device. In a rotated view, rounding this y need not give the
// integer one: an offset of 2.4 with aspect 1.4 and pivot 0 gives 3.36 here, but 2 * 1.4 = 2.8,
// cut to 2, there.
void World_To_Device_Real(double x, double y, double& dx, double& dy) {
  const int mode = View_Mode.mode;
  if (mode == 0) {
    dx = (x - vt().xOrigin) * vt().xScale;
    dy = (y - vt().yOrigin) * vt().yScale;
  } else if (mode < 0) {
    dx = vt().xScale * x;
    dy = vt().yScale * y;
  } else {
    double u = 0.0, v = 0.0;
    rotatedOffsets(x, y, u, v);
    const double s = View_Mode.sine, c = View_Mode.cosine;
    dx = u * c - v * s + Drawing_Area_Geometry.pivotX;
    dy = (v * c + u * s) * vt().aspect + Drawing_Area_Geometry.pivotY;
  }
}

void Model_To_Device(double x, double y, double z, double& dx, double& dy) {
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  World_To_Device_Real(u, v, dx, dy);
}

void Device_To_World(int dx, int dy, double& x, double& y) {
  deviceToWorld(static_cast<double>(dx), static_cast<double>(dy), x, y);
}

void Device_To_World_Real(double dx, double dy, double& wx, double& wy) {
  if (Cursor_Digitiser_Block.digitiser != 0) {
    wx = dx;
    wy = dy;
    return;
  }
  deviceToWorld(dx, dy, wx, wy);
}

// Replaces a rotated mode too, whereas Set_View_Scale and Shift_Views_By_Vector leave one in
// place.
void Update_View_Mode() {
  View_Mode.mode = std::fabs(View_Transform.xOrigin) < view_mode::kZeroOrigin &&
                           std::fabs(View_Transform.yOrigin) < view_mode::kZeroOrigin
                       ? view_mode::kScaleOnly
                       : view_mode::kPlain;
}

int Get_View_Mode() { return View_Mode.mode; }

void Set_View_Scale(double deviceX, double deviceY, double unit, double factor) {
  Record_View_Factor(factor);
  View_Transform.xScale = 1.0 / unit / factor;
  View_Transform.yScale = View_Transform.xScale * View_Transform.aspect;
  // The origin is cleared first, so that in an unrotated view the conversion below measures the
  // device point from world 0; its negative is then the origin. With scale 2 and aspect 1, device
  // (100, 40) converts to (50, 20), the origin becomes (-50, -20), and world x 0 maps to (0 + 50)
  // * 2 = 100.
  View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
  View_Transform.lastShift[0] = View_Transform.lastShift[1] = 0.0;
  double wx = 0.0, wy = 0.0;
  Device_To_World_Real(deviceX, deviceY, wx, wy);
  View_Transform.xOrigin = -wx;
  View_Transform.yOrigin = -wy;
  if (View_Mode.mode < view_mode::kRotated) {
    View_Mode.mode = std::fabs(View_Transform.xOrigin) <= view_mode::kZeroOrigin &&
                             std::fabs(View_Transform.yOrigin) <= view_mode::kZeroOrigin
                         ? view_mode::kScaleOnly
                         : view_mode::kPlain;
  }
}

void Change_View_Factor(double factor, int rescale) {
  const double base = 1.0 / Drawing_Area_Geometry.displayUnit;
  // The old factor is worked back from the x scale, so this must come before the scale is
  // overwritten.
  const double oldFactor = base / View_Transform.xScale;
  View_Transform.xScale = base / factor;
  View_Transform.yScale = View_Transform.xScale * View_Transform.aspect;
  if (rescale <= 0) return;
  // Scaling the origin by the ratio keeps world (0, 0) at its device position. With display unit
  // 0.5, going from factor 1 to 2 takes the x scale from 2 to 1 and an origin of -10 to -20: 10 *
  // 2 and 20 * 1 are both 20 pixels.
  const double ratio = factor / oldFactor;
  View_Transform.xOrigin *= ratio;
  View_Transform.yOrigin *= ratio;
  const int count = std::min(Current_View_Block.nextSlot, kViewHistoryEntries);
  for (int i = 1; i <= count; ++i) {
    Current_View_Block.xOrigin[i] *= ratio;
    Current_View_Block.yOrigin[i] *= ratio;
  }
}

// Leaves the view mode as it is; under a negative mode the conversions ignore the new origin until
// the mode is changed.
void Shift_View_Origin(double dx, double dy) {
  View_Transform.xOrigin += dx;
  View_Transform.yOrigin += dy;
  View_Transform.lastShift[0] = dx;
  View_Transform.lastShift[1] = dy;
}

void Shift_Views_By_Vector(double x, double y, double z) {
  if (Journal_Suspended() == 0) {
    // Each double fills two entries of the pending record, starting at index 1, hence the count of
    // 6.
    std::memcpy(&Journal.pending[1], &x, sizeof x);
    std::memcpy(&Journal.pending[3], &y, sizeof y);
    std::memcpy(&Journal.pending[5], &z, sizeof z);
    Journal.pendingCount = 6;
    Journal_Record(kShiftViewsJournalCode, 0);
  }
  // The loop selects other output areas, so the caller's area is remembered and selected again at
  // the end.
  const int remembered = Get_Output_Area();
  const int count = Viewport_Layout.count;
  for (int k = 1; k <= count; ++k) {
    if (count < 2) {
      Select_Output_Area(1);
    } else {
      if (k > 4 || Viewport_Layout.onFlags[k] < 1) continue;
      Select_Output_Area(k + kViewportWindowBase);
    }
    double px = 0.0, py = 0.0;
    View_Project_Point(x, y, z, px, py);
    // Lowering the origin moves the picture along the vector: at x scale 2 in an unrotated view, a
    // projected x of 5 shifts it 10 pixels to the right.
    View_Transform.xOrigin -= px;
    View_Transform.yOrigin -= py;
    if (View_Mode.mode < view_mode::kRotated) {
      View_Mode.mode = View_Transform.xOrigin != 0.0 || View_Transform.yOrigin != 0.0
                           ? view_mode::kPlain
                           : view_mode::kScaleOnly;
    }
    Save_Viewport_State();
  }
  Select_Output_Area(remembered);
}

void View_Centre_World(double& x, double& y) {
  int slot = Viewport_Output_State.currentWindow;
  if (slot > kViewportWindowBase) slot -= kViewportWindowBase;
  // Any window number that does not lead to a slot in range falls back to the last slot.
  if (slot < 1 || slot > kViewSlots) slot = kViewSlots;
  Device_To_World(Viewport_View_Table.deviceWidth[slot] / 2,
                  Viewport_View_Table.deviceHeight[slot] / 2, x, y);
}

void Get_View_Rect(int& width, int& height) {
  int x = 0, y = 0;
  get_viewport_rect(Get_Output_Area(), x, y, width, height);
}

int Get_Zoom_Level_Count() { return Current_View_Block.nextSlot; }

// The slot indexes the tables directly and counts from 1.
void yv::saveCurrent2DView(int slot) {
  auto& t = Viewport_View_Table;
  t.xScale[slot] = View_Transform.xScale;
  t.xOrigin[slot] = View_Transform.xOrigin;
  t.yOrigin[slot] = View_Transform.yOrigin;
  t.yScale[slot] = View_Transform.yScale;
  t.angle[slot] = View_Mode.angle;
  t.mode[slot] = View_Mode.mode;
  t.sine[slot] = View_Mode.sine;
  t.cosine[slot] = View_Mode.cosine;
}

// Drawing_Area_Geometry must be filled in beforehand, with a display unit other than 0. The
// transform and rotation are set before the slot loop because the loop copies them into every
// slot.
void Init_View_State() {
  const Drawing_Area_Geometry_Record& g = Drawing_Area_Geometry;
  Current_Viewport_Rect = {g.width, g.height, g.pivotX, g.pivotY, 1, 1};
  Output_Area_State.rubberAnchor[0] = Output_Area_State.rubberAnchor[1] = 0;
  Current_View_Block.nextSlot = 1;
  View_Transform.devicePen[0] = View_Transform.devicePen[1] = 0;

  View_Transform.xScale = 1.0 / g.displayUnit;
  View_Transform.yScale = View_Transform.xScale * View_Transform.aspect;
  View_Transform.xOrigin = View_Transform.yOrigin = -10.0;
  setViewRotation(0.0, 0.0, 1.0, view_mode::kPlain);

  Grid_State.spacing[0] = Grid_State.spacing[1] = 10.0;
  Grid_State.origin[0] = Grid_State.origin[1] = 0.0;
  Grid_State.mode = -1;
  Grid_State.sine = 0.0;
  Grid_State.cosine = 1.0;
  Grid_State.rotated = 0;

  Set_Line_Diversion(0);
  Output_Area_State.captureFlag = 0;
  for (double& c : Output_Area_State.captureRef) c = 0.0;
  Set_Colour_Number(0);

  for (int n = 1; n <= kViewSlots; ++n) {
    yv::saveCurrent2DView(n);
    Viewport_View_Table.viewBlock[n] = {};
    Viewport_View_Table.deviceWidth[n] = g.width;
    Viewport_View_Table.deviceHeight[n] = g.height;
    // A single viewport and the last slot cover the whole area, with sizes one less than the
    // device: 800 pixels give 799. Other slots take their device size from the size already in the
    // table, so the layout must have set it.
    if (Viewport_Layout.count < 2 || n == kViewSlots) {
      Viewport_View_Table.originX[n] = Viewport_View_Table.originY[n] = 1;
      Viewport_View_Table.sizeWidth[n] = g.width - 1;
      Viewport_View_Table.sizeHeight[n] = g.height - 1;
    } else {
      Viewport_View_Table.deviceWidth[n] = Viewport_View_Table.sizeWidth[n];
      Viewport_View_Table.deviceHeight[n] = Viewport_View_Table.sizeHeight[n];
    }
  }
  Viewport_Output_State.currentWindow = 1;
}
