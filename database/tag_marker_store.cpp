// The points, tags and lines of one tag marker, and its size.
#include <algorithm>
#include <string>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "database/tag_markers.h"

YV_ENGINE_RECORD(Tag_Marker_Defaults_Record, Tag_Marker_Defaults);

namespace yv::tag_markers {

namespace {
constexpr Kind_Style kAttach = {"ATTACH", 5, 47, 7};
// The tag is padded with a blank to fill the kTagLength characters that finishMarker passes on.
constexpr Kind_Style kHitPoint = {"HITPT ", 5, 61, 7};
constexpr int kTagLength = 6;
constexpr int kOnlyWidth = -1;  // the width code stays
}  // namespace

const Kind_Style* styleOfKind(int kind) {
  if (kind == kAttachKind) return &kAttach;
  if (kind == kHitPointKind) return &kHitPoint;
  return nullptr;
}

double markerSize(double otherwise) {
  double box[6];
  getModelExtents(box);
  // Extents that were never set give no range, so the caller's size stands.
  if (box[0] <= extents::kSetAbove) return otherwise;
  const double range = std::max({box[0] - box[1], box[2] - box[3], box[4] - box[5]});
  // A range of 50 gives a size of 10; a range of exactly 10 still gives the caller's size.
  return range > kSmallestRange ? kSizeFactor * range : otherwise;
}

int storeMarkerPoint(const double* base, double size, int axis, int axis3) {
  double p[3] = {base[0], base[1], base[2]};
  // Axis 0 leaves the base as it is. The shift is made in local coordinates, before the conversion
  // to world, so that it follows the local axes.
  if (axis >= 1 && axis <= 3) p[axis - 1] += axis == 3 && axis3 < 0 ? -size : size;
  Local_To_World(p[0], p[1], p[2]);
  int number = 0;
  Store_Point(p[0], p[1], p[2], number, kPointTolerance);
  return number;
}

// points holds four numbers, the base first and then axis points 1 to 3.
void finishMarker(const Kind_Style& style, const int* points) {
  // The pen is set before the attribute word is read, because the lines take their style from that
  // word.
  Set_Pen_Style_Colour(style.pen, style.colourCode, kOnlyWidth, 1);
  int styleWord = 0, layerWord = 0;
  Current_Attribute_Word(styleWord, layerWord);
  Put_NGA(kPointClass, points[0], style.code, style.tag, kTagLength);
  for (int axis = 1; axis <= 3; ++axis) {
    Put_NGA_Number(kPointClass, points[axis], style.code, axis);
    const int pair[2] = {points[0], points[axis]};
    int line = 0, status = 0;
    Add_Line_Between_Points(pair, styleWord, 0, 0, 1, line, status);
  }
}

}  // namespace yv::tag_markers
