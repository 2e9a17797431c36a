/*
 * Reduces a curve to the existing points of its chain and writes them in order, after its
 * attribute changes and, in compound mode, a header record. Free curves and curves without a
 * usable point write nothing.
 */
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_outlines.h"
#include "symbols/definition_point_codes.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kMoveCode = 5, kDrawCode = 4, kCompoundMode = 2;
constexpr int kCompoundCurve = 12, kCompoundPoint = 16;

// The point numbers of the curve's chain that name existing points; words
// that are no point (arc markers of polylines) are passed by.
std::vector<int> storedPoints(int n) {
  std::vector<int> points;
  for (int w : yv::chainWords(n + Chains.curveOffset)) {
    const int p = std::abs(w);
    if (p == 0 || p >= yv::kPointWordLimit || Point_Exists(p) != 0) continue;
    // Only neighbouring repeats are merged: existing points 4, 4, 7, -7, 4 become 4, 7, 4, so a
    // closed curve keeps its return to the start.
    if (points.empty() || points.back() != p) points.push_back(p);
  }
  return points;
}
}  // namespace

void yv::writeDefinitionCurve(int mode, int n) {
  Load_Curve(n);
  // A copy, so the curve's words stay valid whatever later calls load into Current.
  const Curve_Record r = Current.curve.rec;
  if (r.w[curve::kStyle] == curve::kFree) return;
  const std::vector<int> points = storedPoints(n);
  if (points.empty()) return;
  CKWRLS(mode, r.w[curve::kStyle], 0, 0);
  if (mode == kCompoundMode) {
    // The count is taken after filtering, so it matches the points the loop below writes.
    const int head[4] = {kCompoundCurve, static_cast<int>(points.size()), r.w[curve::kStyle],
                         r.w[curve::kKind]};
    Write_Compound_Record(4, head);
  }
  int cx = 0, cy = 0;
  for (std::size_t i = 0; i < points.size() && !Definition_Export.writeFailed; ++i) {
    double x = 0.0, y = 0.0, z = 0.0;
    Get_Point_Xyz(points[i], x, y, z);
    // In text mode the first point moves the pen and the others draw; in compound mode they share
    // one code.
    const int code = mode == kCompoundMode ? kCompoundPoint : i == 0 ? kMoveCode : kDrawCode;
    Convr8(mode, code, x, y, cx, cy);
  }
}
