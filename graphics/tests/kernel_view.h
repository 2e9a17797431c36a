#pragma once
// A plain view of one pixel per world unit from the lower left of the drawing
// area, and the built-in line types of a cleared drawing: the state the line
// drawing tests and benchmarks draw in.
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace yv::test {

inline void useBuiltInLineTypes() {
  Default_Line_Types();
  for (int t = 1; t <= yv::start::kLineTypes; ++t)
    Line_Type_Defaults.patternLengthCopy[t] = Line_Type_Defaults.patternLength[t];
  int status = 0;
  Init_Line_Type_Table(status);
}

// Every view slot holds the current 2D view and viewport size, so that
// selecting a viewport keeps the view.
inline void everyViewportShowsThisView() {
  for (int v = 1; v <= kViewSlots; ++v) {
    saveCurrent2DView(v);
    Viewport_View_Table.deviceWidth[v] = Current_Viewport_Rect.width;
    Viewport_View_Table.deviceHeight[v] = Current_Viewport_Rect.height;
  }
}

inline void onePixelPerUnitView(int width, int height) {
  Drawing_Area_Geometry = {width, height, width / 2, height / 2, 1.0};
  View_Transform = {1.0, 0.0, 0.0, {0, 0}, {0.0, 0.0}, 1.0, 1.0, {0.0, 0.0, 0.0}, {0.0, 0.0}};
  yv::setViewRotation(0.0, 0.0, 1.0, 0);
  Current_Viewport_Rect = {width, height, width / 2, height / 2, 0, 0};
  View_Window_State = {};
  View_Window_State.deviceXMax = width;
  View_Window_State.deviceYMax = height;
  yv::resetView3D();
  Compute_View_Window();
  Draw_Switches = {};
}

// Solid lines of pen 0 and line-style code 0, no terminators, patterns at
// scale 1.
inline void plainPenState() {
  Pen_State.colourCode = 0;
  Pen_State.preparedLineType = 0;
  Pen_State.lineTypeScale = 1.0;
  Pen_State.lineStyleCode = 0;
  Pen_State.styleOverride = 0;
  Pen_State.currentPen = 0;
  Pen_State.auxCode = 0;
}

// A parallel 3D view turned by the rotation r that shows the drawing's point
// `at` at the area's point `centre`, every point in front of the eye.
inline void parallelView(const double (&r)[3][3], const double* at, const double* centre) {
  double* m = View3D_State.currentMatrix;
  for (int i = 0; i < 3; ++i) {
    double t = centre[i];
    for (int j = 0; j < 3; ++j) {
      m[4 * i + j] = r[i][j];
      t -= r[i][j] * at[j];
    }
    m[4 * i + 3] = t;
  }
  m[11] -= 1000.0;
  m[12] = m[13] = m[14] = 0.0, m[15] = 1.0;
  View3D_State.currentMode = 1;
  View3D_State.viewportMode[0] = 1;
  View3D_State.drawing3D = 1;
  View3D_State.perspective = 0;
}

}  // namespace yv::test
