// The kind of a plane entity from its code word (word 2).
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"

using namespace yv::plane_outline;

int Plane_Kind_Of_Code(int code) {
  if (code == kOutlineOnlyCode || code >= kPlainCodesFrom) return kPlainKind;
  return kCompoundBase - code;
}

int Plane_Kind(int n) {
  Load_Plane(n);
  return Plane_Kind_Of_Code(Current.plane.rec.w[yv::plane::kKindHatch]);
}
