// Dimension > Delete: dimensions picked one after another or stepped through
// from the highest number down.
#include "database/dimension_record.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/pick_deletion.h"
#include "database/pick_deletion_loop.h"

namespace {

constexpr int kDimensionPrompt = 344;

}  // namespace

void Delete_Dimensions_By_Picking(int argument) {
  static constexpr yv::pick_delete::Pick_Delete_Kind kDimensions{
      yv::kDimensionClass,
      kDimensionPrompt,
      yv::dimension::kFirstPoint,
      yv::pick_delete::pickWithOwnPosition<Pick_Dimension>,
      0,
      false};
  yv::pick_delete::deleteByPicking(kDimensions, argument);
}
