// Surface > Delete: planes picked one after another or stepped through from
// the highest number down.
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/plane_record.h"
#include "database/records.h"

namespace {

constexpr int kPlanePrompt = 347, kNoPlaneMessage = 152;

// The mark of a plane is the sign of its style word.
Pick_Delete_Mark styleWord(int n) {
  Load_Plane(n);
  return {{Current.plane.rec.w[yv::plane::kStyle], 0}};
}

void putStyleWord(int n, const Pick_Delete_Mark& mark) {
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kStyle] = mark.w[0];
  Put_Plane(n);
}

}  // namespace

void Delete_Planes_By_Picking(int argument) {
  static constexpr Pick_Delete_Kind kPlanes{
      yv::kPlaneClass, kPlanePrompt, pickWithOwnPosition<Pick_Plane>,
      styleWord,       putStyleWord, Plane_Operation,
      kNoPlaneMessage, true};
  Delete_By_Picking(kPlanes, argument);
}
