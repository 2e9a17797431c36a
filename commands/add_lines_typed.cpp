// The typed chain of Add Lines: with typed coordinate entry on, every point
// is typed; a point typed with "M" moves the chain's current point without
// a line.
#include "commands/add_lines.h"
#include "commands/add_lines_chain.h"
#include "console/point_input.h"
#include "graphics/cursor_readout.h"
#include "graphics/entity_pens.h"
#include "graphics/point_markers.h"
#include "graphics/point_wrappers.h"

namespace yv::add_lines {
namespace {

constexpr int kMoveAnswer = 1;  // the work word of the typed entry after an "M" answer

void markAndShow(const Chain_Point& p) {
  Mark_Point(p.x, p.y, p.z, colour::kOwn, markers::kCross);
  double x = p.x, y = p.y, z = p.z;
  Show_Cursor_Coordinates(x, y, z);
}

// A typed point, stored; number 0 when none was given.
Chain_Point typedPoint(int message, int& flag) {
  Chain_Point p;
  flag = 0;
  Get_Point_Keyed(message, p.x, p.y, p.z, p.number, flag);
  return p;
}

}  // namespace

void typedChain() {
  int flag = 0;
  Chain_Point current = typedPoint(kFirstTypedMessage, flag);
  if (current.number <= 0) return;
  markAndShow(current);
  Set_Pick_Mode(1);
  Rubber_Band_From(current.x, current.y, current.z);
  for (;;) {
    const Chain_Point fresh = typedPoint(kNextTypedMessage, flag);
    if (fresh.number <= 0) break;
    markAndShow(fresh);
    Mark_Point(current.x, current.y, current.z, colour::kOwn, markers::kCross);
    if (flag != kMoveAnswer && fresh.number != current.number) addSegment(current, fresh);
    current = fresh;
    Set_Pick_Mode(1);
    Rubber_Band_From(current.x, current.y, current.z);
  }
  Mark_Point(current.x, current.y, current.z, colour::kOwn, markers::kCross);
}

}  // namespace yv::add_lines
