/*
 * Collects scale, unit, extents, window corners and sheet placement from the shared drawing
 * records into one structure for the print mapping. The culling functions read and write two
 * drawing switches, and a caller that changes them has to get the old values first to put them
 * back.
 */
#include "graphics/print_view_sources.h"

#include <algorithm>
#include <cmath>

#include "database/sub_drawing_table.h"
#include "display/draw_switches.h"
#include "display/zoom_pan.h"
#include "geometry/drawing_scale.h"
#include "graphics/world_coordinates.h"

namespace {
constexpr double kEmptyBox = 1.0e30;

void viewExtents(double* out) {
  // {x max, x min, y max, y min, z max, z min}, reset to an empty box.
  double box[6] = {-kEmptyBox, kEmptyBox, -kEmptyBox, kEmptyBox, -kEmptyBox, kEmptyBox};
  Drawing_View_Extents(box);
  // If either axis is still inverted, nothing widened the box there, and four zeros replace the
  // huge limits.
  if (box[0] < box[1] || box[2] < box[3]) {
    std::fill(out, out + 4, 0.0);
    return;
  }
  out[0] = box[1];
  out[1] = box[3];
  out[2] = box[0];
  out[3] = box[2];
}
}  // namespace

void Gather_Print_View_Sources(int subDrawing, Print_View_Sources& out) {
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  out.baseScale = d.baseScale;
  // The unit number counts from 1, so 0 is clamped to 1 and reads factor 0.
  const int unit = std::clamp(d.unitIndex, 1, yv::kDrawingUnitCount) - 1;
  out.unitFactor = d.unitFactors[unit];
  viewExtents(out.extents);
  Device_To_World(0, 0, out.screen[0], out.screen[1]);
  Device_To_World(Drawing_Area_Geometry.width, Drawing_Area_Geometry.height, out.screen[2],
                  out.screen[3]);
  const Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  out.sheetWidth = t.sheetWidth;
  out.sheetHeight = t.sheetHeight;
  out.subDrawings = t.count;
  out.subScale = 1.0;
  out.subX = out.subY = 0.0;
  // The slot limit guards the table when the count exceeds it; placements are indexed by the
  // 1-based number itself.
  if (subDrawing >= 1 && subDrawing <= std::min(t.count, yv::composition::kSlots)) {
    const double* v = t.placements[subDrawing].values;
    out.subScale = v[yv::composition::kScale];
    // The signs of the position carry flags; the place is the magnitude.
    out.subX = std::fabs(v[yv::composition::kOffsetX]);
    out.subY = std::fabs(v[yv::composition::kOffsetY]);
  }
}

void Get_Print_Culling(int& noCulling, int& drawAll) {
  noCulling = Draw_Switches.noCulling;
  drawAll = Draw_Switches.drawWithoutWindowTest;
}

void Set_Print_Culling(int noCulling, int drawAll) {
  Draw_Switches.noCulling = noCulling;
  Draw_Switches.drawWithoutWindowTest = drawAll;
}
