// Dimension > Delete: dimensions picked one after another or stepped through
// from the highest number down.
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/records.h"

namespace {

constexpr int kDimensionPrompt = 344;

// The mark of a dimension is the sign of its first point word.
Pick_Delete_Mark firstPointWord(int n) {
  Load_Dimension(n);
  return {{Current.dimension.rec.w[yv::dimension::kFirstPoint], 0}};
}

void putFirstPointWord(int n, const Pick_Delete_Mark& mark) {
  Load_Dimension(n);
  Current.dimension.rec.w[yv::dimension::kFirstPoint] = mark.w[0];
  Put_Dimension(n);
}

}  // namespace

void Delete_Dimensions_By_Picking(int argument) {
  static constexpr Pick_Delete_Kind kDimensions{
      yv::kDimensionClass, kDimensionPrompt,  pickWithOwnPosition<Pick_Dimension>,
      firstPointWord,      putFirstPointWord, Dimension_Operation};
  Delete_By_Picking(kDimensions, argument);
}
