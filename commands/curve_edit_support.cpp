/*
 * Wraps a curve edit between a before and an after phase, and reads or writes the two halves
 * packed into the curve's kind word.
 */
#include "commands/curve_edit_support.h"

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/utilities.h"

namespace {
constexpr int kPickEndedAbove = 2;
}

int yv::curve_edit::pickCurve() {
  int found = 0, status = 0;
  Pick_Curve_Echo(found, status);
  // The end status is tested first, so a pick that ended is not taken for a miss.
  if (status > kPickEndedAbove) return -1;
  return found > 0 ? found : 0;
}

void yv::curve_edit::beginChange(int n) {
  Curve_Operation(n, yv::entity_mode::kErase);
  int count = 0;
  Put_Curve_Words_J(n, count, 2);
}

void yv::curve_edit::endChange(int n) {
  int count = 0;
  Put_Curve_Words_J(n, count, 3);
  Curve_Operation(n, yv::entity_mode::kShow);
}

// Curve n is left loaded in Current, so callers may go on to read its other words there.
void yv::curve_edit::curveKindHalves(int n, int& kind, int& scratch) {
  Load_Curve(n);
  Split_Halves(Current.curve.rec.w[yv::curve::kKind], kind, scratch);
}

void yv::curve_edit::setCurveKindHalves(int n, int kind, int scratch) {
  Load_Curve(n);
  Join_Halves(Current.curve.rec.w[yv::curve::kKind], kind, scratch);
  Put_Curve(n);
}
