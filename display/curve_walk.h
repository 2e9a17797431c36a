#pragma once
// The reading of a curve's chain and points for its expansion into rows
// (display/curve_points.cpp): views of the stores made once for the walk,
// the page last read of each store kept, and the stretches of plain point
// words turned into rows.
#include <cstdint>
#include <cstring>

#include "database/curve_point_list.h"
#include "database/chain_node.h"
#include "database/paged_store.h"
#include "database/read_views.h"
#include "display/curve_draw_state.h"
#include "display/curve_plane_pairs.h"
#include "display/curve_transform.h"
#include "display/curve_words.h"
#include "display/transform_stack.h"

namespace yv::curve_walk {

// A damaged chain that runs in a circle ends after this many words.
inline constexpr int kMostWords = 4 * curve_rows::kRows;

struct Plane_Point {
  double v[3] = {};
};

// How a curve's rows take a point word, given the word before (previous)
// and whether its point exists: a point that does not is passed over, and
// so is a repeat of the point before where the kind skips repeats; a change
// of sign from the word before lifts the pen, a break row before the
// point's own. The one rule of the expansion and of its fast loops.
enum class Point_Take { kPassedOver, kAfterBreak, kAppended };
[[gnu::always_inline]] inline Point_Take pointTake(int word, int previous, bool exists,
                                                   bool skipRepeats) {
  if (!exists || (skipRepeats && curve_words::pointOf(previous) == curve_words::pointOf(word)))
    return Point_Take::kPassedOver;
  return (word < 0) != (previous < 0) ? Point_Take::kAfterBreak : Point_Take::kAppended;
}

// Appends point p's row (x, y, z) at row, which moves on, and its number
// to the list as row rows + 1 (rows <= kWarnAt, within the list).
[[gnu::always_inline]] inline void appendPointRow(double*& row, int& rows, double x, double y,
                                                  double z, int p) {
  row[0] = x;
  row[1] = y;
  row[2] = z;
  row += 3;
  Curve_Point_List.words[++rows] = p;
}

// The points of one expansion, read through views of the first chain band
// and the point store made once for the walk: the walk writes neither.
// The curve's plane is taken once for the walk, which maps every point it
// reads into it (Into_Plane_Map).
class Point_Reader {
 public:
  Point_Reader()
      : plane_(transformPairOn(transform::kCurvePair) != 0),
        intoPlane_(transformMatrix(curve_plane::kToPlane)) {}
  bool exists(int p) const { return p > 0 && inUse_(p) == 0; }
  bool onPlane() const { return plane_; }
  const Into_Plane_Map& intoPlane() const { return intoPlane_; }
  // As Get_Curve_Plane_Point gives it.
  Plane_Point planePoint(int p) const { return inPlane(slots_(p)); }
  // The point whose coordinates lie in slot (zeros for none), in the plane.
  Plane_Point inPlane(const unsigned char* slot) const {
    Plane_Point q;
    if (slot != nullptr) {
      for (int k = 0; k < 3; ++k) q.v[k] = slotCoordinate(slot, k);
    }
    if (plane_) {
      const Coordinate_Pair xy = intoPlane_.xy(q.v[0], q.v[1], q.v[2]);
      q.v[0] = xy[0];
      q.v[1] = xy[1];
      q.v[2] = 0.0;
    }
    return q;
  }

  // The pages last read of the points' heads and coordinates, and of the
  // chain's nodes: a run of points and nodes near each other is read from
  // them by place, and only the first read elsewhere goes through the views.
  struct Windows {
    Point_Pages points;
    paged::Page_Window<chain::kPairBytes> nodes;
  };
  // Whether point p > 0 exists, and the slot slots_(p) gives, read from the
  // points' window when it holds p; the window turns to p's pages when it
  // does not.
  const unsigned char* point(int p, bool& exists, Windows& w) const {
    if (!w.points.holds(p)) {
      w.points = Point_Pages(inUse_, slots_, p);
      exists = inUse_(p) == 0;
      return slots_(p);
    }
    exists = w.points.inUse(p);
    return w.points.coordinates(p);
  }
  // chain.node(n, word, next), likewise.
  static void node(Chain_Read_View& chain, int n, int& word, int& next, Windows& w) {
    if (const unsigned char* slot = w.nodes.slot(n)) {
      pair(slot, word, next);
      return;
    }
    chain.node(n, word, next);
    w.nodes = chain.window(n);
  }
  // The word and next node of a chain node's slot; the word alone.
  static void pair(const unsigned char* slot, int& word, int& next) {
    std::int32_t words[2];
    std::memcpy(words, slot, sizeof words);
    word = words[0];
    next = words[1];
  }

 private:
  bool plane_;
  Into_Plane_Map intoPlane_;
  Point_Exists_View inUse_;
  PointSlots slots_;
};

// A stretch of plain point words of a walk: the word and next node at
// hand, the words walked, the rows, the last point word taken, the place of
// the next row, and the windows.
struct Plain_Run {
  enum Walk { kOn, kStopped, kEnded };
  int word, next, walked, rows, last;
  double* row;
  Point_Reader::Windows windows;
};

// The run's points whose heads and coordinates, and the nodes after them,
// lie in its windows, read by place and mapped into the plane or not, their
// repeats skipped or not; kOn at one that does not. Out of line and with no
// call (display/curve_walk.cpp).
template <bool Plane, bool Skip>
Plain_Run::Walk inWindows(Plain_Run& run, const Into_Plane_Map& map);

namespace detail {

// Takes point p of the run's word, which exists or not, its coordinates in
// xyz (or none), and reads the next word by readNext: kOn while the stretch
// goes on.
template <typename Read_Next>
Plain_Run::Walk take(Plain_Run& run, const Point_Reader& reader, bool skip, int p, bool exists,
                     const unsigned char* xyz, Read_Next readNext) {
  if (pointTake(run.word, run.last, exists, skip) != Point_Take::kAppended)
    return Plain_Run::kStopped;
  const Plane_Point q = reader.inPlane(xyz);
  appendPointRow(run.row, run.rows, q.v[0], q.v[1], q.v[2], p);
  run.last = run.word;
  if (run.next == 0) return Plain_Run::kEnded;
  readNext();
  if (run.word == 0 || ++run.walked >= kMostWords) return Plain_Run::kEnded;
  return run.rows >= curve_rows::kWarnAt ? Plain_Run::kStopped : Plain_Run::kOn;
}

// The point and next node at hand through the views; the windows turn to
// the pages read.
inline Plain_Run::Walk throughViews(Plain_Run& run, const Point_Reader& reader, bool skip,
                                    Chain_Read_View& chain) {
  if (!curve_words::isPoint(run.word)) return Plain_Run::kStopped;
  const int p = curve_words::pointOf(run.word);
  bool exists = false;
  const unsigned char* xyz = reader.point(p, exists, run.windows);
  return take(run, reader, skip, p, exists, xyz,
              [&] { Point_Reader::node(chain, run.next, run.word, run.next, run.windows); });
}

}  // namespace detail

// The words from the run's on, read on from the chain, while each is a
// point to append as it is: one that exists, of the sign of the word
// before, no repeat to skip (when repeats are skipped), with room for its
// row without the list's warning. Ended when the chain or the words to walk
// end; stopped at a word that the walk takes otherwise.
inline Plain_Run::Walk plainPoints(Plain_Run& run, const Point_Reader& points, bool skipRepeats,
                                   Chain_Read_View& chain) {
  auto inPages = points.onPlane()
                     ? (skipRepeats ? inWindows<true, true> : inWindows<true, false>)
                     : (skipRepeats ? inWindows<false, true> : inWindows<false, false>);
  // The first point, and each outside the windows, through the views.
  Plain_Run::Walk walk = Plain_Run::kOn;
  while (walk == Plain_Run::kOn) {
    walk = detail::throughViews(run, points, skipRepeats, chain);
    if (walk == Plain_Run::kOn) walk = inPages(run, points.intoPlane());
  }
  return walk;
}

}  // namespace yv::curve_walk
