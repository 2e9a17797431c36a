// The words of a boundary plane that come from the hatch: its reals,
// attribute words and fill, its extents widened by its arcs, and the check
// against the drawing limits.
#include <cmath>
#include <cstring>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/circle_box.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_hatch_style.h"
#include "exchange/dxf_plane_limits.h"
#include "exchange/line_weights.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"

namespace {

constexpr int kMarkerFrom = 350000000;
constexpr int kWipeout = 1;
constexpr int kAttributeKind = 1;

}  // namespace

void Dxf_Hatch_Attributes(int& mode, int& flags, int& fill_code) {
  double reals[3]{};
  int layer = 0, pen = 0, style = 0, width = 0, pattern = 0, density = 0, percent = 0;
  double defaultWidth = 0, angle = 0, spacing = 0;
  rdwg_hatch_attributes(reals, layer, pen, style, width, defaultWidth, flags, pattern, angle,
                        density, spacing, percent);
  Plane_Record& rec = Current.plane.rec;
  for (int i = 0; i < 3; ++i) rec.setDbl(yv::plane::kAngles + 2 * i, reals[i]);
  rec.setDbl(yv::plane::kFactor, spacing);
  // The line weight is snapped first: a style code from the boundary width
  // must not be read again as a weight.
  yv::dxfTakeAttributes(layer, pen, style, width);
  Pen_State.lineStyleCode = Dxf_Width_Style(defaultWidth, Pen_State.lineStyleCode);
  int layerWord = Dxf_Layer_Word(layer, Pen_State.colourCode);
  Set_Attribute_Kind(layerWord, kAttributeKind);
  rec.w[yv::plane::kLayer] = layerWord;
  const int styleWord = Dxf_Style_Word();
  rec.w[yv::plane::kStyle] = styleWord < 0 ? 0 : styleWord;
  if (mode == kWipeout)
    Dxf_Hatch_Style(-1, angle, 0, fill_code);
  else
    Dxf_Hatch_Style(pattern, angle, percent, fill_code);
}

void Dxf_Extend_By_Arc(int& circle) {
  if (circle <= 0 || circle >= kMarkerFrom) return;
  // The plane is the current record being built; loading the circle uses
  // the circle's own area.
  Load_Circle(circle);
  const Circle_Record& c = Current.circle.rec;
  double cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0;
  Get_Point_Xyz(c.w[yv::circle::kCentre], cx, cy, cz);
  Get_Point_Xyz(c.w[yv::circle::kStart], sx, sy, sz);
  double box[6];
  Circle_Box(cx, cy, std::hypot(sx - cx, sy - cy), box, 0);
  double extents[6];
  std::memcpy(extents, &Current.plane.rec.w[yv::plane::kExtents], sizeof extents);
  Extend_Extents_3D(extents, box[0], box[2], 0);
  Extend_Extents_3D(extents, box[1], box[3], 0);
  std::memcpy(&Current.plane.rec.w[yv::plane::kExtents], extents, sizeof extents);
}

namespace yv {
void dxfExtendPlaneByPoint(int point) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(std::abs(point), x, y, z);
  double box[6];
  std::memcpy(box, &Current.plane.rec.w[yv::plane::kExtents], sizeof box);
  Extend_Extents_3D(box, x, y, z);
  std::memcpy(&Current.plane.rec.w[yv::plane::kExtents], box, sizeof box);
}
}  // namespace yv

void Dxf_Check_Plane_Limits(int plane, int& kept) {
  kept = 1;
  const Dxf_Header_Step_Record& h = Dxf_Header_Step;
  if (h.limitsGiven == 0) return;
  Load_Plane(plane);
  double e[6];
  std::memcpy(e, &Current.plane.rec.w[yv::plane::kExtents], sizeof e);
  // Overlap of the two rectangles (x max, x min, y max, y min against
  // x min, y min, x max, y max of the limits).
  const bool overlap =
      e[1] <= h.limits[2] && e[0] >= h.limits[0] && e[3] <= h.limits[3] && e[2] >= h.limits[1];
  if (overlap) return;
  kept = 0;
  Plane_Operation(plane, 2);
  Plane_Operation(plane, -1);
}
