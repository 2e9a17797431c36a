#include "display/curve_straight_pieces.h"

#include <cstdlib>

#include "base/pending.h"
#include "commands/curve_point_list.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"

using namespace yv;

int Curve_Kind(int n) {
  Load_Curve(std::abs(n));
  int low = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], low, high);
  return low;
}

bool Walk_Straight_Curve_Pieces(int n, const std::function<bool(int p, int q)>& piece) {
  bool down = false;
  int from = 0;
  int previous = 99999;
  int word = 0, next = 0;
  Get_Chain_Node(std::abs(n) + Chains.curveOffset, word, next);
  // The walk is bounded by the point list's room: a damaged chain that runs
  // in a circle ends.
  for (int rows = 0; word != 0 && rows < kCurvePointListRoom; ++rows) {
    if (!Is_Point_Word(word)) {
      // Arc pieces are not drawn yet: the pen goes up.
      YV_PENDING();
      down = false;
    } else if (Point_Exists(std::abs(word)) == 0) {
      if ((word < 0) != (previous < 0)) down = false;
      previous = word;
      if (down && piece(from, std::abs(word))) return true;
      down = true;
      from = std::abs(word);
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return false;
}
