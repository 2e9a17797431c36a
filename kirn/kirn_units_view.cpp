// The unit, scale, extents and view-window built-ins: a program reads and
// sets what the Set and View menus set.
#include <algorithm>

#include "console/drawing_settings.h"
#include "database/extents.h"
#include "database/held_drawings.h"
#include "display/unit_choice.h"
#include "display/zoom_pan.h"
#include "graphics/world_coordinates.h"
#include "kirn/kirn_file_builtins.h"

namespace {
constexpr int kSetValue = 2;       // the scale given, below 1e-6 taken as 1
constexpr int kAllHeld = 0;        // release every held drawing
constexpr int kRefreshStatus = 0;  // the grid rescaled and the status line rewritten
constexpr int kDisplayFormFactor = 10;
constexpr int kFitBox = -3;
// Extents blocks: x max, x min, y max, y min, z max, z min.
constexpr int kXMax = 0, kXMin = 1, kYMax = 2, kYMin = 3, kZMax = 4, kZMin = 5;
}  // namespace

void Kirn_Drawing_Unit(int& unit, int& kind, int& subUnit) {
  if (kind < 0) {
    unit = yv::currentUnit();
    return;
  }
  Change_Units(unit, kRefreshStatus);
  Unit_Choice.displayVariant = kind * kDisplayFormFactor + subUnit;
}

void Kirn_Set_Scale(double& scale) {
  Set_Drawing_Scale(kSetValue, scale);
  Release_Held_Drawing(kAllHeld);
}

void Kirn_Drawing_Extents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax,
                          double& zMax) {
  double e[6];
  yv::getModelExtents(e);
  xMin = e[kXMin];
  yMin = e[kYMin];
  zMin = e[kZMin];
  xMax = e[kXMax];
  yMax = e[kYMax];
  zMax = e[kZMax];
}

void View_Window_Rect(double& x1, double& y1, double& x2, double& y2, int& setFlag) {
  if (setFlag != 0) {
    // The rectangle is fitted into the window as the drawing's extents
    // would be; the drawing keeps its own limits.
    const double box[6] = {x2, x1, y2, y1, 0.0, 0.0};
    Fit_View_To_Block(box, kFitBox);
    return;
  }
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  double ax = 0, ay = 0, bx = 0, by = 0;
  Device_To_World(0, 0, ax, ay);
  Device_To_World(w, h, bx, by);
  // Device rows run downwards: the corners are ordered into lower left and
  // upper right whichever way the device counts.
  x1 = std::min(ax, bx);
  x2 = std::max(ax, bx);
  y1 = std::min(ay, by);
  y2 = std::max(ay, by);
}
