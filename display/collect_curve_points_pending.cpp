#include <cstdlib>

#include "base/pending.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/outline_pieces.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"

// The curve drawing has no collecting mode yet: a curve gives the points
// its chain names, joined straight (arc ends included, arc centres and
// bulge words passed over).
void Collect_Curve_Points(int count, int curve, int& newCount) {
  YV_PENDING();
  constexpr int kPointWords = 50000000;
  newCount = count;
  int word = 0, next = 0, steps = 0;
  Get_Chain_Node(std::abs(curve) + Chains.curveOffset, word, next);
  bool arcFollows = false;
  while (word != 0 && steps++ < yv::plane_outline::kMaxChainWords) {
    const bool afterArcEnd = arcFollows;
    arcFollows = false;
    int p = 0;
    if (std::abs(word) <= kPointWords) {
      if (!afterArcEnd) p = std::abs(word);
    } else if (word < yv::kPointWordLimit) {
      p = word - kPointWords;
      arcFollows = true;
    }
    if (p > 0 && p <= Drawing_Counts.highest(yv::kPointClass) && Point_Exists(p) == 0) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      Apply_Transform_3(x, y, z);
      int status = 0;
      Append_Work_Point(newCount, x, y, z, status);
      if (status != 0) return;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}
