// The stretches of plain point words of a curve's chain turned into rows:
// the points and nodes on the pages kept read by place in a loop with no
// call, the first and each elsewhere through the views.
#include "display/curve_walk.h"

#include <algorithm>

#include "database/curve_point_list.h"
#include "display/curve_words.h"

namespace yv::curve_walk {

using namespace yv::curve_rows;
namespace cw = yv::curve_words;
using Walk = Plain_Run::Walk;

// The loop keeps its state in locals, so that it stays in registers: the
// rows' stores could otherwise be any of it for all the compiler knows. One
// word is walked for each row, so that the rows tell the words walked.
template <bool Plane, bool Skip>
Walk inWindows(Plain_Run& run, const Into_Plane_Map& map) {
  static_assert(chain::kBandSize <= cw::kPointLimit);
  const Point_Reader::Windows w = run.windows;
  const Into_Plane_Map into = map;
  int word = run.word, next = run.next, rows = run.rows, last = run.last;
  double* row = run.row;
  const int walkedOverRows = run.walked - rows;
  const int walkEnd = kMostWords - walkedOverRows;  // the rows when the words walked end it
  const int rowsEnd = std::min(walkEnd, kWarnAt);
  int unwalked = 0;  // 1 when the last row's next word was not walked
  Plain_Run::Walk walk = Plain_Run::kOn;
  for (;;) {
    // The points' window holds only point numbers, from 1 to below a
    // band's size (the heads' first band): a word of any other kind, or 0,
    // lies outside it.
    const int p = cw::pointOf(word);
    if (!w.points.holds(p) || (next != 0 && !w.nodes.holds(next))) break;
    if (pointTake(word, last, w.points.inUse(p), Skip) != Point_Take::kAppended) {
      walk = Plain_Run::kStopped;
      break;
    }
    const unsigned char* xyz = w.points.coordinates(p);
    double x = slotCoordinate(xyz, 0), y = slotCoordinate(xyz, 1), z = slotCoordinate(xyz, 2);
    if (Plane) {
      const Coordinate_Pair xy = into.xy(x, y, z);
      x = xy[0];
      y = xy[1];
      z = 0.0;
    }
    appendPointRow(row, rows, x, y, z, p);
    last = word;
    if (next == 0) {
      walk = Plain_Run::kEnded;
      unwalked = 1;
      break;
    }
    Point_Reader::pair(w.nodes.at(next), word, next);
    if (word == 0) {
      walk = Plain_Run::kEnded;
      unwalked = 1;
      break;
    }
    if (rows >= rowsEnd) {
      walk = rows >= walkEnd ? Plain_Run::kEnded : Plain_Run::kStopped;
      break;
    }
  }
  run.word = word;
  run.next = next;
  run.walked = rows + walkedOverRows - unwalked;
  run.rows = rows;
  run.last = last;
  run.row = row;
  return walk;
}

template Walk inWindows<false, false>(Plain_Run&, const Into_Plane_Map&);
template Walk inWindows<false, true>(Plain_Run&, const Into_Plane_Map&);
template Walk inWindows<true, false>(Plain_Run&, const Into_Plane_Map&);
template Walk inWindows<true, true>(Plain_Run&, const Into_Plane_Map&);

}  // namespace yv::curve_walk
