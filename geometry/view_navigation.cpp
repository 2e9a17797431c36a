/*
 * Moves the eye of a viewport in steps and shows the drawing from the new place. A key step reads
 * eye, target and up vector from the eye table into a Look, changes that copy, stores it, rebuilds
 * the viewport's matrices, selects the view and shows the result. Set_Eye_View takes the same path
 * for viewport 1 with a look given outright. Both share the global view state, whose flags decide
 * between zooming to the extents, redrawing and writing a model frame.
 */
#include "geometry/view_navigation.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/view_tables.h"
#include "display/zoom_area_state.h"
#include "geometry/drawing_scale.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "graphics/device_output.h"
#include "links/hot_link_mode.h"
#include "solids/model_output_3d.h"

namespace N = yv::navigation;

namespace {

constexpr double kDegree = 0.017453292519943;
constexpr double kNoTilt = 1e-20;
constexpr int kFitZoom = -1, kStepZoom = -9;
constexpr int kModelFrameMode = 5;
constexpr int kFrameMessage = 2971;
constexpr std::string_view kStepTag = "AR_KEY";

struct Look {
  double e[3], t[3], u[3];
};

Look lookOf(int n) {
  const auto& tab = View3D_State.View3D_Eye_Table;
  Look l{};
  for (int c = 0; c < 3; ++c) {
    l.e[c] = tab[yv::kEyeX + c][n - 1];
    l.t[c] = tab[yv::kTargetX + c][n - 1];
    l.u[c] = tab[yv::kUpX + c][n - 1];
  }
  return l;
}

void store(int n, const Look& l) {
  auto& tab = View3D_State.View3D_Eye_Table;
  for (int c = 0; c < 3; ++c) {
    tab[yv::kEyeX + c][n - 1] = l.e[c];
    tab[yv::kTargetX + c][n - 1] = l.t[c];
    tab[yv::kUpX + c][n - 1] = l.u[c];
  }
}

// The zoom of a step, with the view history held so that it stores nothing.
void heldZoom(int code) {
  int& hold = Current_View_Block.holdFlag;
  const int before = hold;
  hold = 1;
  int flag = 0;
  Zoom_Command(code, flag);
  // Back to the earlier value, not to 0, so that a hold set by the caller survives.
  hold = before;
}

// The axis is the up vector made square to the line of sight: with the sight along z and up (0,
// 0.6, 0.8) it is (0, 1, 0). The eye circles the target at constant distance, and the stored up
// vector is left as it is.
void turn(Look& l, double angle) {
  double d[3], w[3], a[3], length = 0;
  Direction_And_Length_3D(l.t[0], l.t[1], l.t[2], l.e[0], l.e[1], l.e[2], d[0], d[1], d[2], length);
  Unit_Normal_3D(d[0], d[1], d[2], l.u[0], l.u[1], l.u[2], w[0], w[1], w[2]);
  Unit_Normal_3D(w[0], w[1], w[2], d[0], d[1], d[2], a[0], a[1], a[2]);
  Rotate_About_Axis(a[0], a[1], a[2], angle, l.t[0], l.t[1], l.t[2], l.e[0], l.e[1], l.e[2], l.e[0],
                    l.e[1], l.e[2]);
}

void tilt(Look& l, double theta, double distance, bool down) {
  auto& v = View3D_State;
  // In view coordinates with the eye at the origin and the target at depth -distance, (0, s, c) is
  // the eye moved along a circle round the target. Distance 100 and 30 degrees give s = 50 and c =
  // -13.4, still 100 from the target.
  const double s = (down ? -1.0 : 1.0) * distance * std::sin(theta);
  const double c = -distance * (1.0 - std::cos(theta));
  if (std::fabs(s) <= kNoTilt) return;
  // Cleared for the unprojection below; View_Navigation_Key keeps the old value and puts it back,
  // as another caller would have to.
  v.perspective = 0;
  if (v.currentMode == yv::kViewPlain) {
    l.u[0] = 0;
    l.u[1] = 1;
    l.u[2] = 0;
    l.e[0] = 0;
    l.e[1] = s;
    l.e[2] += c;
    return;
  }
  double p[3] = {0, 0, 0}, q[3] = {0, distance, -s}, length = 0;
  View_Unproject_Point(p[0], p[1], p[2]);
  View_Unproject_Point(q[0], q[1], q[2]);
  Direction_And_Length_3D(p[0], p[1], p[2], q[0], q[1], q[2], l.u[0], l.u[1], l.u[2], length);
  l.e[0] = 0;
  l.e[1] = s;
  l.e[2] = c;
  View_Unproject_Point(l.e[0], l.e[1], l.e[2]);
}

// The drawing shown again after a step: zoomed to the extents, redrawn, or
// written as a model frame; the output area as it was.
void showStep() {
  auto& v = View3D_State;
  const int area = Get_Output_Area();
  Zoom_Area_State.savedArea = area;
  Zoom_Area_State.zoomOneViewport = 1;
  if (v.fitAfterStep != 0) {
    heldZoom(kFitZoom);
  } else if (v.modelAfterStep == 0) {
    Redraw_Picture();
    flushg();
  } else {
    int status = 0;
    Model_Output_3D(kModelFrameMode, 0, status);
    Show_Offscreen_Image(0);
  }
  Zoom_Area_State.zoomOneViewport = 0;
  Select_Output_Area(area);
}

}  // namespace

namespace yv {

int& viewNavigationFlag() { return macroWord(kMacroPromptBusy); }

// Halves the eye's offset from the target once, then again while a coordinate of the eye is beyond
// limit. With the target at 0, limit 100 and the eye at 1000 it passes 500, 250 and 125 and ends
// at 62.5, if the count allows. The fixed count ends the loop when the target itself lies beyond
// the limit.
void closerEye(double* eye, const double* target, double limit) {
  double x[3];
  for (int c = 0; c < 3; ++c) x[c] = eye[c] - target[c];
  for (int i = 0; i < N::kMostCloserHalvings; ++i) {
    bool beyond = false;
    for (int c = 0; c < 3; ++c) {
      x[c] /= 2;
      beyond = beyond || std::fabs(target[c] + x[c]) > limit;
    }
    if (!beyond) break;
  }
  for (int c = 0; c < 3; ++c) eye[c] = target[c] + x[c];
}

}  // namespace yv

void View_Navigation_Key(int code) {
  if (yv::viewNavigationFlag() == 0) return;
  auto& v = View3D_State;
  // Entry 0 holds the current viewport's number; a value below 2 means viewport 1.
  const int k = v.viewportMode[0] > 1 ? v.viewportMode[0] : 1;
  const int perspective = v.perspective;
  v.viewportMode[k] = perspective != 0 ? yv::kViewPerspective : yv::kViewParallel;
  const double theta = v.stepAngle * kDegree;
  const double distance = v.viewportEyeDistance[k - 1];
  Look l = lookOf(k);
  switch (code) {
    case N::kTurnLeft: turn(l, -theta); break;
    case N::kTurnRight: turn(l, theta); break;
    case N::kTiltUp: tilt(l, theta, distance, false); break;
    case N::kTiltDown: tilt(l, theta, distance, true); break;
    case N::kCloser:
      yv::closerEye(l.e, l.t, N::kCloserLimitUnits * Drawing_Scale_Common.baseScale);
      break;
    case N::kFarther:
      // Doubles the offset, which undoes a single halving.
      for (int c = 0; c < 3; ++c) l.e[c] = l.t[c] + 2 * (l.e[c] - l.t[c]);
      break;
    // An unknown code leaves the look alone, yet the view is still rebuilt and shown and the key
    // written.
    default: break;
  }
  store(k, l);
  yv::rebuildViewportMatrices(k);
  v.perspective = perspective;
  v.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(k);
  showStep();
  const std::string tag(kStepTag);
  Write_Mex_Key(code, 0, 1, 0, tag, static_cast<int>(tag.size()));
}

void Set_Eye_View(double ex, double ey, double ez, double tx, double ty, double tz, double ux,
                  double uy, double uz, int frame, int& status) {
  status = 0;
  auto& v = View3D_State;
  v.viewportMode[1] = v.perspective != 0 ? yv::kViewPerspective : yv::kViewParallel;
  store(1, Look{{ex, ey, ez}, {tx, ty, tz}, {ux, uy, uz}});
  yv::rebuildViewportMatrices(1);
  v.viewportMode[0] = yv::kNoCurrentViewport;
  Select_View(1);
  const int area = Get_Output_Area();
  Zoom_Area_State.savedArea = area;
  Zoom_Area_State.zoomOneViewport = 1;
  if (v.fitAfterStep != 0) {
    heldZoom(kFitZoom);
    if (v.modelAfterStep == 0) Show_Message_Int(kFrameMessage, frame);
  } else {
    heldZoom(kStepZoom);
    if (v.modelAfterStep == 0) {
      Output_Area_State.currentArea = 0;
      Redraw_Picture();
      Show_Message_Int(kFrameMessage, frame);
      flushg();
    }
  }
  // Runs after either branch, whereas showStep writes no model frame when the fit is on.
  if (v.modelAfterStep != 0) Model_Output_3D(kModelFrameMode, frame, status);
  Zoom_Area_State.zoomOneViewport = 0;
  Select_Output_Area(area);
}
