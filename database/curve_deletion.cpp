// Curve > Delete: curves picked one after another, or stepped through from
// the highest number down.
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_delete_loop.h"
#include "database/pick_deletion.h"
#include "database/records.h"

namespace {

constexpr int kCurvePrompt = 343;

// The mark of a curve is the sign of its style word.
Pick_Delete_Mark styleWord(int n) {
  Load_Curve(n);
  return {{Current.curve.rec.w[yv::curve::kStyle], 0}};
}

void putStyleWord(int n, const Pick_Delete_Mark& mark) {
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kStyle] = mark.w[0];
  Put_Curve(n);
}

}  // namespace

void Delete_Curves_By_Picking(int argument) {
  static constexpr Pick_Delete_Kind kCurves{yv::kCurveClass, kCurvePrompt, Pick_Curve_Echo,
                                            styleWord,       putStyleWord, Curve_Operation};
  Delete_By_Picking(kCurves, argument);
}
