#include "database/point_merge.h"

#include <cstdlib>
#include <vector>

#include "base/engine_reset.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/point_operations.h"

namespace {
constexpr int kMergeQuestion = 1367;
int g_lastAnswer = 1;
YV_ENGINE_RESET_HOOK([] { g_lastAnswer = 1; });
}  // namespace

void Merge_Two_Points(int first, int second) {
  first = std::abs(first);
  second = std::abs(second);
  if (first == second || first == 0 || second == 0) return;
  const int answer = Ask_Yes_No(kMergeQuestion, g_lastAnswer);
  if (answer < 0) return;
  g_lastAnswer = answer;
  if (answer != 1) return;
  // Lines are reattached here; an entity of another kind keeps the second
  // point, which then stays in the drawing beside the first.
  for (int word : yv::chainWords(second)) {
    int cls = 0, n = 0;
    yv::decodeEntityWord(word, cls, n);
    if (cls != yv::kLineClass) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    p1 = std::abs(p1);
    if (p1 == 0) continue;
    const int pair[2] = {p1 == second ? first : p1, p2 == second ? first : p2};
    if (pair[0] == pair[1]) continue;  // a line between the two points stays
    Set_Line_End_Points(n, pair);
  }
  Delete_Free_Point(second);
}
