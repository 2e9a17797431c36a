// Surface > Delete: planes picked one after another or stepped through from
// the highest number down.
#include "database/entity_picking.h"
#include "database/pick_deletion.h"
#include "database/pick_deletion_loop.h"
#include "database/entity_class.h"
#include "database/plane_record.h"

namespace {

constexpr int kPlanePrompt = 347, kNoPlaneMessage = 152;

}  // namespace

void Delete_Planes_By_Picking(int argument) {
  static constexpr yv::pick_delete::Pick_Delete_Kind kPlanes{
      yv::kPlaneClass,   kPlanePrompt,
      yv::plane::kStyle, yv::pick_delete::pickWithOwnPosition<Pick_Plane>,
      kNoPlaneMessage,   true};
  yv::pick_delete::deleteByPicking(kPlanes, argument);
}
