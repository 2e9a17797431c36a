// Picks of one entity among several kinds: the candidates under the cursor
// are counted first, so that with more than one entity there every kind's
// search asks before it takes even a single candidate of its own.
#include <cstdlib>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_kinds.h"
#include "graphics/point_wrappers.h"

using namespace yv;
using namespace yv::pick_kinds;

namespace {

constexpr int kClassesInCountOrder[] = {kLineClass,   kCurveClass, kCircleClass,
                                        kSymbolClass, kPlaneClass, kDimensionClass};
constexpr int kCountAll = 1;
constexpr int kCircleSearchMode = 1;
// Line modes of the line-or-circle pick: ask for a single line when circles
// lie under the cursor too.
constexpr int kLineAmongCircles = -999, kLineAlone = -998;

// Whether Pick_Entity_Of_Kind tries the class with the code's kinds k.
bool kindPickTries(int k, int cls) {
  switch (cls) {
    case kSymbolClass:
    case kPlaneClass: return k < 7 || k > kAllKindsAbove;
    case kDimensionClass: return k < 8 || k > kAllKindsAbove;
    default: return true;  // lines, circles and curves always
  }
}

// The position of the pick: the caller's for a negative code (status 1),
// else read after the prompt, passing over the middle button. False when
// the user ended the pick.
bool readPosition(int code, double& x, double& y, double& z, int& status) {
  if (code < 0) {
    status = pick_loop::kLeftButton;
    return true;
  }
  Window_Message(kAskPrompt);
  do { Get_Point_And_Key(x, y, z, status); } while (status == pick_loop::kMiddleButton);
  return status <= pick_loop::kMiddleButton;
}

// The end of one round of searches. A find (n above 0) is named and, below
// code 91, flashed and marked; it ends the pick, with status 1 at the
// caller's position. Nothing found ends the pick at the caller's position
// (status 4), else it is said and the cursor is read again (false).
bool roundEnds(int code, int cls, int n, int& status) {
  if (n > 0) {
    if (code >= 0) Window_Message(foundMessage(cls));
    if (code <= kAllKindsAbove) entityOperation(cls, n, entity_mode::kFlash);
    if (code < 0) status = pick_loop::kLeftButton;
    return true;
  }
  if (code < 0) {
    status = pick_loop::kCancelled;
    return true;
  }
  Prompt_Message(kNothingHereMessage);
  return false;
}

}  // namespace

void Count_Pick_Candidates(int countAll, int code, double x, double y, double z, int& count) {
  const int k = codeKinds(code);
  count = 0;
  for (int cls : kClassesInCountOrder) {
    const bool counted = admits(k, cls) || (countAll == kCountAll && cls <= kCircleClass);
    if (counted) {
      count += countKind(cls, x, y, z);
      if (count > 1) return;
    }
    if (countAll != kCountAll && cls == k) return;
  }
}

void Pick_Entity_Of_Kind(int& status, int code, int& kind, int& number, double& x, double& y,
                         double& z) {
  static constexpr int kOrder[] = {kLineClass,   kCircleClass, kCurveClass,
                                   kSymbolClass, kPlaneClass,  kDimensionClass};
  Cursor_Refresh_Hook();
  kind = number = 0;
  const int k = codeKinds(code);
  const int symbols =
      std::abs(code) / kCodeKindsModulo != 0 ? kOrdinaryAndReferenceSymbols : kEverySymbol;
  for (;;) {
    if (!readPosition(code, x, y, z, status)) return;
    int count = 0;
    Count_Pick_Candidates(kCountAll, code, x, y, z, count);
    const int mode = searchModeFor(count);
    for (int cls : kOrder) {
      if (!kindPickTries(k, cls)) continue;
      const Kind_Search found = searchKind(cls, mode, symbols, x, y, z);
      if (found.cancelled) {
        // A cancelled line choice ends as a cancel, a circle choice with
        // the circle search's answer, the other kinds' as a plain end.
        status = cls == kLineClass     ? pick_loop::kCancelled
                 : cls == kCircleClass ? found.answer
                                       : pick_loop::kLeftButton;
        return;
      }
      if (found.number == 0) continue;
      kind = cls;
      number = found.number;
      break;
    }
    if (roundEnds(code, kind, number, status)) return;
  }
}

void Pick_Line_Or_Circle(int& status, int code, int& kind, int& number, double& x, double& y,
                         double& z, int linesAllowed, int circlesAllowed) {
  kind = number = 0;
  for (;;) {
    if (!readPosition(code, x, y, z, status)) return;
    int circles = 0;
    if (circlesAllowed != 0) circles = countKind(kCircleClass, x, y, z);
    if (linesAllowed != 0) {
      const Kind_Search line =
          searchKind(kLineClass, circles > 0 ? kLineAmongCircles : kLineAlone, 0, x, y, z);
      if (line.cancelled) {
        status = pick_loop::kCancelled;
        return;
      }
      kind = line.number > 0 ? kLineClass : 0;
      number = line.number;
    }
    if (number == 0 && circles > 0) {
      const Kind_Search circle = searchKind(kCircleClass, kCircleSearchMode, 0, x, y, z);
      if (circle.cancelled) {
        status = circle.answer;
        return;
      }
      kind = circle.number > 0 ? kCircleClass : 0;
      number = circle.number;
    }
    if (roundEnds(code, kind, number, status)) return;
  }
}
