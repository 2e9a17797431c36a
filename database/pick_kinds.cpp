// One kind's search and count for the picks that go through several kinds.
#include "database/pick_kinds.h"

#include <cstdlib>

#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"

namespace yv::pick_kinds {

namespace {

// Counting modes of the searches.
constexpr int kCurveCount = 997, kCircleCount = -9, kOtherCount = 99;
// Statuses the searches report for a cancelled choice.
constexpr int kLineCancelled = -1, kCurveOrSymbolCancelled = 4, kPlaneOrDimensionCancelled = 8;
// A circle status from 3 up means a cancelled choice only when nothing was found and the search
// changed the status it was given.
constexpr int kCircleCancelledFrom = 3;

}  // namespace

// A class without a case of its own, dimensions included, gets 1436.
int foundMessage(int cls) {
  switch (cls) {
    case kLineClass: return 1431;
    case kCircleClass: return 1432;
    case kCurveClass: return 1433;
    case kSymbolClass: return 1434;
    case kPlaneClass: return 1435;
    default: return 1436;
  }
}

Kind_Search searchKind(int cls, int mode, int symbolSubKind, double& x, double& y, double& z) {
  Kind_Search r;
  // The searches work on copies, so one that moves the point and is then cancelled leaves the
  // caller's position alone.
  double sx = x, sy = y, sz = z;
  // The status starts as the mode because all searches but the line search take the mode by
  // reference and report through it.
  int found = 0, status = mode;
  switch (cls) {
    case kLineClass:
      // The line search takes its mode by value and reports a cancel as -1 in found, so found also
      // serves as the answer.
      Find_Nearest_Line(sx, sy, sz, found, mode);
      r.cancelled = found == kLineCancelled;
      r.answer = found;
      break;
    case kCircleClass:
      // With mode 998 and no answer the status stays 998: that is above 3 but equal to the mode,
      // so it is a plain miss and not a cancel.
      Find_Nearest_Circle(found, status, sx, sy, sz);
      // The answer replaces the mode only when the user answered.
      r.cancelled = found <= 0 && status >= kCircleCancelledFrom && status != mode;
      break;
    case kCurveClass:
      Find_Nearest_Curve(found, sx, sy, sz, status);
      r.cancelled = status == kCurveOrSymbolCancelled;
      break;
    case kSymbolClass: {
      int confirmed = 0;
      Find_Nearest_Symbol(found, sx, sy, sz, status, confirmed, symbolSubKind);
      r.cancelled = status == kCurveOrSymbolCancelled;
      break;
    }
    case kPlaneClass:
      Find_Nearest_Plane(found, sx, sy, sz, status);
      r.cancelled = status == kPlaneOrDimensionCancelled;
      break;
    default:
      Find_Nearest_Dimension(found, sx, sy, sz, status);
      r.cancelled = status == kPlaneOrDimensionCancelled;
      break;
  }
  if (cls != kLineClass) r.answer = status;
  // A cancel wins over a number left in found; the answer is already set and goes back with number
  // 0.
  if (r.cancelled || found <= 0) {
    r.number = 0;
    return r;
  }
  r.number = found;
  x = sx, y = sy, z = sz;
  return r;
}

// The position comes in by value, so whatever a search does to it is lost here.
int countKind(int cls, double x, double y, double z) {
  int found = 0;
  int mode = kOtherCount;
  switch (cls) {
    case kLineClass: Find_Nearest_Line(x, y, z, found, nearest_line::kCountOnly); break;
    case kCurveClass:
      mode = kCurveCount;
      Find_Nearest_Curve(found, x, y, z, mode);
      break;
    case kCircleClass:
      mode = kCircleCount;
      Find_Nearest_Circle(found, mode, x, y, z);
      found = std::abs(found);  // minus the count
      break;
    case kSymbolClass: {
      int confirmed = 0;
      Find_Nearest_Symbol(found, x, y, z, mode, confirmed, kEverySymbol);
      break;
    }
    case kPlaneClass: Find_Nearest_Plane(found, x, y, z, mode); break;
    default: Find_Nearest_Dimension(found, x, y, z, mode); break;
  }
  // A negative result counts as no candidates.
  return found > 0 ? found : 0;
}

}  // namespace yv::pick_kinds
