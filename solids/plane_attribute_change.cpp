// The current hatch settings and attributes given to one plane: the hatch
// code and fill, angle word, multiplier and the point the hatching passes
// through, whose reference chain follows the change.
#include "solids/plane_attribute_change.h"

#include <algorithm>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "graphics/attribute_words.h"

namespace {

constexpr int kPlainKind = 1;

bool isOutlinePoint(int n, int point) {
  int words = 0, points = 0;
  Get_Plane_Points(n, words, points, 1);
  const auto& list = Plane_Word_Lists.points;
  return std::find(&list[1], &list[1] + points, point) != &list[1] + points;
}

// The hatch settings into plane n's record (loaded and stored here); the
// old through point lets go of the plane unless it is one of its outline
// points, the new one takes it when a hatch is set.
void giveHatch(int n) {
  int hatch = 0, fill = 0, through = 0, angle = 0;
  double scale = 0.0;
  Get_Current_Hatch(hatch, fill, through, angle, scale);
  Load_Plane(n);
  const int old = Current.plane.rec.w[yv::plane::kHoleOf];
  if (through != old) {
    if (old > 0 && !isOutlinePoint(n, old)) Remove_Point_Refs(1, &old, yv::kPlaneWordBase + n);
    if (hatch != 0 && through > 0 && Point_Exists(through) == 0) Add_Plane_Ref_To_Point(through, n);
  }
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  r.w[yv::plane::kSurfaceWord] = angle;
  r.setDbl(yv::plane::kFactor, scale);
  Join_Halves(r.w[yv::plane::kKindHatch], fill, hatch);
  r.w[yv::plane::kHoleOf] = through;
  Put_Plane(n);
}

}  // namespace

void yv::plane_attributes::changePlane(int n, const Change& change) {
  Journal_Step(0);
  Load_Plane(n);
  Put_Plane_J(n, 2);
  if (change.hatch && Current.plane.rec.w[yv::plane::kKindHatch] != yv::plane::kPlain &&
      Plane_Kind(n) == kPlainKind)
    giveHatch(n);
  Apply_Attributes_To_Entity(yv::kPlaneClass, n, change.option);
  Load_Plane(n);
  if (change.switchKind) {
    int layerWord = Current.plane.rec.w[yv::plane::kLayer];
    Set_Entity_Attribute_Kind(yv::kPlaneClass, n, layerWord,
                              Attribute_Bit31(layerWord) != 0 ? 0 : 1);
    Current.plane.rec.w[yv::plane::kLayer] = layerWord;
  }
  Put_Plane_J(n, 3);
}
