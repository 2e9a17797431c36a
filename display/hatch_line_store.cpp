/*
 * Buffers hatch segments with their line and family marks, then in one later pass turns them into
 * points and lines, carrying the last stored end along for the joins.
 */
#include "display/hatch_line_store.h"

#include "database/point_operations.h"
#include "display/display_state.h"

namespace {
// Hatch ends are stored as points shown marked (a negative tolerance).
constexpr double kEndTolerance = -0.01;
constexpr int kJoinLines = 11;  // (mode - 1) / 10 = 1: the answer yes

int storedPoint(const double* v) {
  double x = v[0], y = v[1];
  int n = 0;
  Store_Point(x, y, v[2], n, kEndTolerance);
  return n;
}

void line(int a, int b) {
  // A zero end, such as lastEnd at a family's start, or two equal ends make no line, so store()
  // need not test.
  if (a == 0 || b == 0 || a == b) return;
  const int ends[2] = {a, b};
  int n = 0, status = 0;
  Add_Line(ends, n, status);
}
}  // namespace

namespace yv::hatch {

Line_Store::Line_Store()
    : on_(Display_State.facetConversion != 0), join_(Display_State.facetConversion >= kJoinLines) {}

void Line_Store::add(const double* p, const double* q, bool first) {
  Segment s{{p[0], p[1], p[2]}, {q[0], q[1], q[2]}, first, familyStarts_};
  familyStarts_ = false;
  segments_.push_back(s);
}

void Line_Store::store() {
  int lastEnd = 0;
  for (const Segment& s : segments_) {
    if (s.familyStart) lastEnd = 0;
    const int a = storedPoint(s.p);
    const int b = storedPoint(s.q);
    if (join_ && s.first) line(lastEnd, a);
    line(a, b);
    // An end that came back as 0 leaves the earlier one to join from.
    if (b != 0) lastEnd = b;
  }
  segments_.clear();
}

}  // namespace yv::hatch
