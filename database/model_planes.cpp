// The planes the model readers build: begun with the next plane number
// reserved, filled by the reader through the chain and the extents, then
// completed with the current attributes and the compound kind, journalled
// and drawn; or abandoned, the number given back.
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_words.h"
#include "graphics/device_primitives.h"
#include "solids/compound_kind.h"

namespace {
constexpr int kFreePlane = -9999;
constexpr int kPlainKind = 1;
}  // namespace

void Begin_Mesh_Plane(int& plane, int& chain, int kind) {
  // The answer of the edit check does not stop the plane: it is asked again
  // when the plane ends.
  int declined = 0;
  Check_Edit_Allowed(1, declined);
  Compound_Kind_Pending.kind = kind;
  // The number is reserved at once, so that a plane stored before the end
  // of this one takes another number and the two never share a chain.
  int failed = 0;
  New_Plane_Numbers(1, failed, plane);
  if (failed != 0) plane = 0;
  chain = plane + Chains.planeOffset;
  Load_Plane(plane);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
}

void End_Mesh_Plane(int mode, int plane, int kind) {
  if (plane <= 0) return;  // no number was free when the plane began
  if (Current.plane.numberLoaded != plane) Load_Plane(plane);
  if (mode == 1) {
    // Abandoned: the record is left free and its number given back.
    Current.plane.rec.zero(0, yv::plane::kWords);
    Current.plane.rec.w[yv::plane::kStyle] = kFreePlane;
    Current.plane.rec.resetExtents(yv::plane::kExtents);
    Put_Plane(plane);
    int failed = 0, number = 0;
    New_Plane_Numbers(-1, failed, number);
    Compound_Kind_Pending.kind = kPlainKind;
    Prompt_Message(yv::kMsgPlaneAbandoned);
    return;
  }
  int declined = 0;
  Check_Edit_Allowed(1, declined);
  // The chain and extents built so far, then completed with the current
  // attributes and the compound kind, journalled as a new plane and drawn.
  Put_Plane(plane);
  Compound_Kind_Pending.kind = kind;
  End_Plane_Entity(plane, 0);
  Compound_Kind_Pending.kind = kPlainKind;
  flush_output();
}

void Extend_Plane_And_Model_Extents(double x, double y, double z) {
  auto box = Current.plane.rec.extents(yv::plane::kExtents);
  Extend_Extents_3D(box.v, x, y, z);
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
  Extend_Model_Extents(x, y, z);
}
