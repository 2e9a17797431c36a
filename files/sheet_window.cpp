/*
 * Replaces the extents and then the sheet box of the loaded settings in place, so a second call
 * would project values already projected.
 */
#include "files/sheet_window.h"

#include "database/records.h"
#include "files/loaded_settings.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"

namespace {

// {x max, x min, y max, y min}
constexpr int kXMax = 0, kXMin = 1, kYMax = 2, kYMin = 3;

// Equal bounds pass, so a point or a line counts as filled; x max 0 with x min 1 does not.
bool filled(const double* box) { return box[kXMax] >= box[kXMin] && box[kYMax] >= box[kYMin]; }

}  // namespace

void Project_Sheet_Window() {
  auto& loaded = Drawing_Settings;
  double* box = &loaded.r[yv::counts::kRealModelExtents];
  if (filled(box) && box[kXMax] > yv::kEmptyBoxBelow) {
    double extents[4];
    View_Box_Extents(box, extents);
    // Only the x and y pairs change; the z pair behind them stays.
    for (int i = 0; i < 4; ++i) box[i] = extents[i];
  }
  double* window = &loaded.r[yv::settings::kRealSheetBox];
  if (!filled(window)) return;
  double u = 0, v = 0;
  View_Project_Point(window[kXMax], window[kYMax], 0.0, u, v);
  View_Project_Point(window[kXMin], window[kYMin], 0.0, window[kXMin], window[kYMin]);
  window[kXMax] = u;
  window[kYMax] = v;
}
