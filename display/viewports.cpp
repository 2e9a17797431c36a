// Moving views between the viewport entries and the current view: loading a
// viewport's view for an output area, saving the current view back, and
// limiting drawing to the current viewport for one command.
#include "display/viewports.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>

#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "database/pens.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace {

using yv::kFullView;
using yv::kViewportWindowBase;

constexpr int kFirstViewportArea = 12, kLastViewportArea = 15;
constexpr int kDrawingArea = 1;
// Keeps the two corner values apart from the other two in the comparison of
// the regeneration.
constexpr double kCornerOffset = 200.0;

bool layoutOn() { return Viewport_Layout.count >= 2; }

int layoutCount() { return std::clamp(Viewport_Layout.count, 0, yv::kLayoutViewportCount); }

// The history columns of a view block; the hold flag and the skip word stay
// with the current view.
void copyViewBlock(const Current_View_Block_Record& from, Current_View_Block_Record& to) {
  const int hold = to.holdFlag, skip = to.pushSkip;
  to = from;
  to.holdFlag = hold;
  to.pushSkip = skip;
}

void saveSlot(int v) {
  copyViewBlock(Current_View_Block, Viewport_View_Table.viewBlock[v]);
  yv::saveCurrent2DView(v);
  auto& s = View3D_State;
  std::copy(std::begin(s.currentMatrix), std::end(s.currentMatrix), s.viewportMatrix[v - 1]);
  std::copy(std::begin(s.currentInverse), std::end(s.currentInverse), s.viewportInverse[v - 1]);
  s.viewportEyeDistance[v - 1] = s.currentEyeDistance;
  s.viewportMode[v] = s.currentMode;
}

}  // namespace

int yv::viewportOfWindow(int window) {
  const int v = window - kViewportWindowBase;
  return v >= 1 && v <= kLayoutViewportCount ? v : 1;
}

void Select_Viewport_Area(int area) {
  int v = 0;
  if (area >= kFirstViewportArea && area <= kLastViewportArea)
    v = area - kViewportWindowBase;
  else if (area == kDrawingArea || area == kFullView)
    v = kFullView;
  else
    return;
  const auto& t = Viewport_View_Table;
  View_Transform.xScale = t.xScale[v];
  View_Transform.xOrigin = t.xOrigin[v];
  View_Transform.yOrigin = t.yOrigin[v];
  View_Transform.yScale = t.yScale[v];
  View_Mode.angle = t.angle[v];
  View_Mode.sine = t.sine[v];
  View_Mode.cosine = t.cosine[v];
  View_Mode.mode = t.mode[v];
  copyViewBlock(t.viewBlock[v], Current_View_Block);
  Current_Viewport_Rect = {t.deviceWidth[v],      t.deviceHeight[v], t.deviceWidth[v] / 2,
                           t.deviceHeight[v] / 2, t.originX[v],      t.originY[v]};
  Set_Drawing_Scale(-1, View_Transform.xScale);
  // The full view shows viewport 1's 3D view.
  Select_View(v == kFullView ? 1 : v);
  Define_Area(0);
  Apply_Current_Pen();
}

void Save_Viewport_State() {
  if (!layoutOn()) return;
  const int v = Viewport_Output_State.currentWindow - kViewportWindowBase;
  if (v <= 1) {
    saveSlot(1);
    saveSlot(kFullView);
  } else if (v <= yv::kLayoutViewportCount) {
    saveSlot(v);
  }
}

int Count_Active_Viewports() {
  if (!layoutOn()) return 1;
  int n = 0;
  for (int k = 1; k <= layoutCount(); ++k)
    if (Viewport_Layout.onFlags[k] != 0) ++n;
  return n;
}

void Limit_To_Current_Viewport(int mode) {
  if (!layoutOn()) return;
  auto& l = Viewport_Layout;
  if (mode == 0) {
    std::copy(std::begin(l.onFlags), std::end(l.onFlags), l.savedFlags);
    l.savedWindow = Viewport_Output_State.currentWindow;
    for (int k = 1; k <= layoutCount(); ++k)
      l.onFlags[k] = k + kViewportWindowBase == l.savedWindow ? 1 : -std::abs(l.onFlags[k]);
    return;
  }
  std::copy(std::begin(l.savedFlags), std::end(l.savedFlags), l.onFlags);
  Viewport_Output_State.currentWindow = l.savedWindow;
  Select_Output_Area(l.savedWindow);
}

void Enable_All_Viewports() {
  if (!layoutOn()) return;
  for (int k = 1; k <= layoutCount(); ++k)
    Viewport_Layout.onFlags[k] = std::abs(Viewport_Layout.onFlags[k]);
  View3D_State.workingViewport = 1;
}

// The world window in the order of an extents block (x max, x min, y max,
// y min), as values one to four.
void Get_View_Window_Corners(double& a, double& b, double& c, double& d) {
  const auto& w = View_Window_State;
  a = w.worldXMin + kCornerOffset;
  b = w.worldXMax;
  c = w.worldYMin + kCornerOffset;
  d = w.worldYMax;
}
