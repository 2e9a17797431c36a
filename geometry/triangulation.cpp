// Ear removal over a ring of the vertices not yet cut off.
#include "geometry/triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

using namespace yv;

namespace {

// Tolerance for each coordinate separately, not for the distance.
constexpr double kSamePoint = 1e-10;
// Compared both with cross products (twice an area) and with plain coordinate differences in the
// box test of isEar.
constexpr double kFlat = 1e-20;
constexpr double kFarAway = 1e100;
// Polygons below this size are cut without allocation.
constexpr int kSmallRing = 20;
// Steps without a triangle after which a call gives up (no ear exists).
constexpr int kMaxSteps = 10000;

// Everything kept between Begin_Triangulation and the Next_Triangle calls. There is one such
// state, so one polygon is cut at a time, and since only indices are kept the caller must pass the
// same points each time. ring[k] is the vertex following k among those left; cursor is the vertex
// before the next candidate ear.
struct TriangulationState {
  int orientation = 1;
  int passLimit = 0;
  int indexBase = 0;
  int planeOnly = 0;
  int u = 0;
  int v = 1;
  int n = 0;
  std::array<int, kSmallRing> smallRing{};
  std::vector<int> largeRing;
  int* ring = nullptr;
  int cursor = 0;
  int remaining = 0;
  bool passWhole = false;
};

TriangulationState state;

const double* vertex(const double* points, int first, int k) { return points + 3 * (first + k); }

void endTriangulation() {
  state.n = 0;
  state.remaining = 0;
  state.ring = nullptr;
  // The swap releases the memory, which clear() need not do. The null ring above makes further
  // Next_Triangle calls return nothing.
  std::vector<int>().swap(state.largeRing);
}

// Projects along the largest component of the normal at the first three vertices, so the polygon
// is not seen edge-on. A normal of size (0, 3, 1) drops y and keeps x and z; if the three are
// collinear, z is dropped.
void chooseAxes(const double* points, int first) {
  if (state.planeOnly != 0 || state.n < 3) {
    state.u = 0;
    state.v = 1;
    return;
  }
  const double* p0 = vertex(points, first, 0);
  const double* p1 = vertex(points, first, 1);
  const double* p2 = vertex(points, first, 2);
  const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
  const double nx = std::fabs(a[1] * b[2] - a[2] * b[1]);
  const double ny = std::fabs(a[2] * b[0] - a[0] * b[2]);
  const double nz = std::fabs(a[0] * b[1] - a[1] * b[0]);
  int dropped = 2;
  if (nx > nz) {
    dropped = ny > nx ? 1 : 0;
  } else {
    dropped = ny > nz ? 1 : 2;
  }
  static constexpr int kKept[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  state.u = kKept[dropped][0];
  state.v = kKept[dropped][1];
}

// The sine of the edge's direction rather than dv / du, so vertical edges need no special case.
double slopeTo(const double* from, const double* to) {
  const double du = to[state.u] - from[state.u];
  const double dv = to[state.v] - from[state.v];
  const double length = std::sqrt(du * du + dv * dv);
  return length > 0.0 ? dv / length : 0.0;  // a repeated vertex has no slope
}

// At the vertex of least u both neighbours lie at equal or greater u, so the sines order the two
// edges by angle. In the square (0,0), (1,0), (1,1), (0,1) the previous edge has 1 and the next 0,
// giving 1 for counter-clockwise.
int computeOrientation(const double* points, int first) {
  int least = 0;
  double best = kFarAway;
  for (int k = 0; k < state.n; ++k) {
    const double u = vertex(points, first, k)[state.u];
    if (u < best) {
      best = u;
      least = k;
    }
  }
  const int prev = least == 0 ? state.n - 1 : least - 1;
  const int next = least == state.n - 1 ? 0 : least + 1;
  const double* cur = vertex(points, first, least);
  const double sp = slopeTo(cur, vertex(points, first, prev));
  const double sn = slopeTo(cur, vertex(points, first, next));
  return sp > sn ? 1 : -1;
}

struct Flat {
  double u, v;
};

Flat flat(const double* points, int first, int k) {
  const double* p = vertex(points, first, k);
  return {p[state.u], p[state.v]};
}

bool coincide(Flat a, Flat b) {
  return std::fabs(a.u - b.u) < kSamePoint && std::fabs(a.v - b.v) < kSamePoint;
}

// p lies on the inner side of A->B (on the line counts unless p is an end).
bool innerSide(Flat a, Flat b, Flat p) {
  const double s = (b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u);
  if (std::fabs(s) >= kFlat) return s * state.orientation > 0.0;
  // A vertex repeated at a corner of the ear thus does not block it, while one lying elsewhere on
  // its border does.
  return !coincide(p, a) && !coincide(p, b);
}

bool isEar(const double* points, int first, int c, int b, int d) {
  const Flat fc = flat(points, first, c);
  const Flat fb = flat(points, first, b);
  const Flat fd = flat(points, first, d);
  const double minU = std::min({fc.u, fb.u, fd.u});
  const double maxU = std::max({fc.u, fb.u, fd.u});
  const double minV = std::min({fc.v, fb.v, fd.v});
  const double maxV = std::max({fc.v, fb.v, fd.v});
  // Visits the remaining vertices other than c, b and d; with three left the loop is empty.
  for (int p = state.ring[d]; p != c; p = state.ring[p]) {
    const Flat fp = flat(points, first, p);
    // A cheap box test that spares most distant vertices the three side tests.
    if (minU - fp.u > kFlat || fp.u - maxU > kFlat || fp.v - maxV > kFlat || minV - fp.v > kFlat) {
      continue;
    }
    if (innerSide(fc, fb, fp) && innerSide(fb, fd, fp) && innerSide(fd, fc, fp)) return false;
  }
  return true;
}

// A side belongs to the polygon only if its ends are neighbours modulo n. With n = 5, triangle 4,
// 0, 1 gets just kSideCADiagonal. A side spanning a dropped collinear vertex also counts as a
// diagonal.
int sideFlagsOf(int a, int b, int c) {
  const int n = state.n;
  int flags = 0;
  if (b != (a + 1) % n) flags |= kSideABDiagonal;
  if (c != (b + 1) % n) flags |= kSideBCDiagonal;
  if (a != (c + 1) % n) flags |= kSideCADiagonal;
  return flags;
}

void handOut(std::span<int> indices, int a, int b, int c, int& indexCount, int& sideFlags) {
  indices[0] = a + state.indexBase;
  indices[1] = b + state.indexBase;
  indices[2] = c + state.indexBase;
  indexCount = 3;
  // Takes the zero-based numbers, before indexBase, because the modulo test depends on them.
  sideFlags = sideFlagsOf(a, b, c);
}

}  // namespace

int same_point(const double* p, const double* q, int planeOnly) {
  // Written as a negated less-than so that a NaN coordinate counts as different.
  if (!(std::fabs(p[0] - q[0]) < kSamePoint && std::fabs(p[1] - q[1]) < kSamePoint)) return 0;
  if (planeOnly == 0 && !(std::fabs(p[2] - q[2]) < kSamePoint)) return 0;
  return 1;
}

void Begin_Triangulation(const double* points, int first, int count, int orientation, int passLimit,
                         int flags, int& status) {
  endTriangulation();
  status = 0;
  state.orientation = orientation;
  state.passLimit = passLimit;
  state.indexBase = (flags & kTriangulateOneBased) != 0 ? 1 : 0;
  state.planeOnly = (flags & kTriangulateInXY) != 0 ? 1 : 0;
  int n = std::max(count, 0);
  // A closing vertex equal to the first is dropped, compared in all three coordinates even when
  // triangulating in XY.
  if (n >= 2 && same_point(vertex(points, first, n - 1), vertex(points, first, 0), 0) != 0) --n;
  if (n < kSmallRing) {
    state.ring = state.smallRing.data();
  } else {
    try {
      state.largeRing.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
      // The state was emptied at the start, so Next_Triangle after this failure yields no indices.
      status = -1;
      return;
    }
    state.ring = state.largeRing.data();
  }
  // For n = 4 the ring is 1, 2, 3, 0.
  for (int k = 0; k < n; ++k) state.ring[k] = k + 1 < n ? k + 1 : 0;
  state.n = n;
  state.passWhole = passLimit >= n;
  if (!state.passWhole) {
    // The order matters: both helpers read state.n, and the orientation is measured in the axes
    // chosen here.
    chooseAxes(points, first);
    if (state.orientation == 0) state.orientation = computeOrientation(points, first);
    // Reduced to a sign because it multiplies the cross products compared with zero.
    state.orientation = state.orientation > 0 ? 1 : -1;
    state.cursor = 0;
    state.remaining = n;
  }
}

void Next_Triangle(const double* points, int first, std::span<int> indices, int& indexCount,
                   int& sideFlags, int& more) {
  indexCount = 0;
  sideFlags = 0;
  more = 0;
  const int n = state.n;
  if (state.ring == nullptr || n == 0) {
    endTriangulation();
    return;
  }
  if (state.passWhole) {
    // A span too small for the whole polygon gives indexCount 0 and still ends the run.
    if (indices.size() >= static_cast<std::size_t>(n)) {
      for (int k = 0; k < n; ++k) indices[k] = k + state.indexBase;
      indexCount = n;
    }
    endTriangulation();
    return;
  }
  if (indices.size() < 3 || n < 3) {
    endTriangulation();
    return;
  }
  int* ring = state.ring;
  int& c = state.cursor;
  // The last three vertices are handed out without an area or ear test.
  if (state.remaining <= 3) {
    handOut(indices, c, ring[c], ring[ring[c]], indexCount, sideFlags);
    endTriangulation();
    return;
  }
  for (int step = 0;; ++step) {
    const int b = ring[c];
    const int d = ring[b];
    const Flat fc = flat(points, first, c);
    const Flat fb = flat(points, first, b);
    const Flat fd = flat(points, first, d);
    // Positive when the corner at b is convex for the polygon's orientation.
    const double t =
        state.orientation * ((fb.u - fc.u) * (fd.v - fb.v) - (fb.v - fc.v) * (fd.u - fb.u));
    if (std::fabs(t) < kFlat) {
      ring[c] = d;  // b is collinear: it leaves the ring
      // Ends the loop when every corner is flat and the ring collapses without a triangle.
      if (--state.remaining < 0) {
        endTriangulation();
        return;
      }
    } else if (t > 0.0 && isEar(points, first, c, b, d)) {
      handOut(indices, c, b, d, indexCount, sideFlags);
      // The cursor stays at c, so the next call tries the corner at d first.
      ring[c] = d;
      --state.remaining;
      // Cutting one of four leaves three, so one more call follows; cutting one of three leaves
      // two and ends the run.
      more = state.remaining >= 3 ? 1 : 0;
      if (more == 0) endTriangulation();
      return;
    } else {
      // b is reflex or its triangle holds another vertex; it may become an ear after later cuts.
      c = b;
    }
    if (step > kMaxSteps) {
      // Giving up leaves indexCount and more at 0, so the caller's loop stops with the triangles
      // it has.
      endTriangulation();
      return;
    }
  }
}
