// Walking the elements of the current line type's pattern, shared by the
// plain and the symbol pattern runners.
#include "graphics/pattern_elements.h"

#include <algorithm>

#include "graphics/dash_position.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"

namespace yv::pattern {

int elementCount() {
  return std::clamp(Line_Type_Table.current.elementCount(), 0, yv::line_type::kMaxElements);
}

int elementState(int i) { return i % 2 == 1 ? kDash : kGap; }

int elementUnderWay() {
  const int n = elementCount();
  for (int i = 1; i <= n; ++i)
    if (Dash_Position.dashEnds[i - 1] > Dash_Position.position) return i;
  return 0;
}

double advanceInElement(int i, double ux, double uy, double& rest, bool& ended) {
  Dash_Position_Record& d = Dash_Position;
  double piece = d.dashEnds[i - 1] - d.position;
  ended = piece >= rest;
  if (ended) piece = rest;
  if (!(piece > 0.0)) return 0.0;
  d.position += piece;
  rest -= piece;
  d.x += piece * ux;
  d.y += piece * uy;
  return piece;
}

}  // namespace yv::pattern
