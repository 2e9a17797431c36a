// Surface > Delete: planes picked one after another or stepped through from
// the highest number down.
#include "database/entity_picking.h"
#include "database/pick_deletion.h"
#include "database/pick_deletion_loop.h"
#include "database/entity_class.h"
#include "database/plane_record.h"

namespace {

constexpr int kPlanePrompt = 347, kNoPlaneMessage = 152;

void pickPlane(int& found, int& key) {
  double x = 0, y = 0, z = 0;
  found = 0;
  key = 0;
  Pick_Plane(found, x, y, z, key);
}

}  // namespace

void Delete_Planes_By_Picking(int argument) {
  static constexpr yv::pick_delete::Pick_Delete_Kind kPlanes{
      yv::kPlaneClass, kPlanePrompt, yv::plane::kStyle, pickPlane, kNoPlaneMessage, true};
  yv::pick_delete::deleteByPicking(kPlanes, argument);
}
