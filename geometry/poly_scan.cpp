/*
 * Fills and clips convex polygons whose vertices carry a masked set of linearly interpolated
 * values. poly_scan starts at the vertex with the smallest sy and follows two edge chains from it,
 * while scanLine fills the row between them and hands each pixel to the callback. Clip_Poly_To_Box
 * counts the vertices outside each box plane, then cuts by the planes that have some. Clipping
 * compares positions with bounds times sw, whereas scanning reads sx and sy as pixel positions; no
 * division by sw takes place here.
 */
#include "geometry/poly_scan.h"

#include <cmath>
#include <string>

#include "base/tracing.h"

namespace {

using namespace yv::scan;

// Interpolates the masked fields (but the one the walk runs along) from a to
// b so that p holds them at `at` and dp their step per unit of that field.
void incrementalise(const Poly_Vertex& a, const Poly_Vertex& b, Poly_Vertex& p, Poly_Vertex& dp,
                    unsigned mask, Field along, double at) {
  double d = b.f[along] - a.f[along];
  // An edge with no extent along the walk would divide by zero.
  if (d == 0.0) d = 1.0;
  // Samples at the centre of pixel `at`. With the walk from 2.0 to 6.0 and a value from 10 to 18,
  // the step is 2, and at = 2 gives 10 + 2 * 0.5 = 11.
  const double frac = at + 0.5 - a.f[along];
  for (int k = 0; k < kFields; ++k) {
    if (!(mask & (1u << k)) || k == along) continue;
    dp.f[k] = (b.f[k] - a.f[k]) / d;
    p.f[k] = a.f[k] + dp.f[k] * frac;
  }
}

void increment(Poly_Vertex& p, const Poly_Vertex& dp, unsigned mask, Field skip) {
  for (int k = 0; k < kFields; ++k)
    if ((mask & (1u << k)) && k != skip) p.f[k] += dp.f[k];
}

void scanLine(int y, const Poly_Vertex& l, const Poly_Vertex& r, const Poly_Window& win,
              unsigned mask, const Poly_Pixel_Step& step) {
  // A pixel belongs to the span when its centre does, ends included: 1.2 to 4.5 gives pixels 1 to
  // 4. Clamping comes before the interpolation, so values start right at the window edge.
  int lx = static_cast<int>(std::ceil(l.f[kSx] - 0.5));
  if (lx < win.x0) lx = win.x0;
  int rx = static_cast<int>(std::floor(r.f[kSx] - 0.5));
  if (rx > win.x1) rx = win.x1;
  if (lx > rx) return;
  Poly_Vertex p = l, dp{};
  incrementalise(l, r, p, dp, mask, kSx, lx);
  for (int x = lx; x <= rx; ++x) {
    p.f[kSx] = x + 0.5;
    step(x, y, p);
    increment(p, dp, mask, kSx);
  }
}

// Keeps the part of p inside sign * field <= sign * k * sw, into q.
void clipToHalfSpace(const Poly& p, Poly& q, Field field, double sign, double k) {
  q.n = 0;
  q.mask = p.mask;
  // Each edge adds at most two vertices, a crossing and its end. p must have at least one vertex.
  q.vert.resize(static_cast<std::size_t>(p.n) * 2 + 1);
  // The screen position and weight always follow the cut.
  const unsigned fields = p.mask | bit(kSx) | bit(kSy) | bit(kSz) | bit(kSw);
  const Poly_Vertex* u = &p.vert[p.n - 1];
  double tu = sign * u->f[field] - u->f[kSw] * k;
  for (int i = 0; i < p.n; ++i) {
    const Poly_Vertex* v = &p.vert[i];
    const double tv = sign * v->f[field] - v->f[kSw] * k;
    if ((tu <= 0.0) != (tv <= 0.0)) {
      // One of tu and tv is above 0 and the other is not, so the divisor can't be zero; tu = -1
      // and tv = 3 give t = 0.25.
      const double t = tu / (tu - tv);
      Poly_Vertex& w = q.vert[q.n++];
      w = *u;
      for (int f = 0; f < kFields; ++f)
        if (fields & (1u << f)) w.f[f] = u->f[f] + t * (v->f[f] - u->f[f]);
    }
    if (tv <= 0.0) q.vert[q.n++] = *v;
    u = v;
    tu = tv;
  }
}

}  // namespace

// The mask must include kSx: the edges move sideways only through their interpolated sx.
void poly_scan(const Poly& poly, const Poly_Window& win, const Poly_Pixel_Step& step) {
  const int n = poly.n;
  if (n < 1 || static_cast<int>(poly.vert.size()) < n) return;
  const unsigned mask = poly.mask;
  double ymin = 1.1e230;
  int top = 0;
  for (int i = 0; i < n; ++i)
    if (poly.vert[i].f[kSy] < ymin) {
      ymin = poly.vert[i].f[kSy];
      top = i;
    }
  int li = top, ri = top, rem = n;
  int y = static_cast<int>(std::ceil(ymin - 0.5));
  // Both ends lie before the first row, which makes the loops below load an edge on each side.
  int ly = y - 1, ry = y - 1;
  Poly_Vertex l{}, r{}, dl{}, dr{};
  while (rem > 0) {
    // Passes over edges that end before the centre of row y. An edge ending at sy = 5.4 gives ly =
    // 5, so its last row is 4, with centre 4.5.
    while (ly <= y && rem > 0) {
      --rem;
      const int i = li - 1 < 0 ? n - 1 : li - 1;
      l = poly.vert[li];
      incrementalise(poly.vert[li], poly.vert[i], l, dl, mask, kSy, y);
      ly = static_cast<int>(std::floor(poly.vert[i].f[kSy] + 0.5));
      li = i;
    }
    while (ry <= y && rem > 0) {
      --rem;
      const int i = ri + 1 >= n ? 0 : ri + 1;
      r = poly.vert[ri];
      incrementalise(poly.vert[ri], poly.vert[i], r, dr, mask, kSy, y);
      ry = static_cast<int>(std::floor(poly.vert[i].f[kSy] + 0.5));
      ri = i;
    }
    while (y < ly && y < ry) {
      if (y >= win.y0 && y <= win.y1) {
        // The chains may lie either way round, so the winding of the polygon doesn't matter.
        if (l.f[kSx] <= r.f[kSx])
          scanLine(y, l, r, win, mask, step);
        else
          scanLine(y, r, l, win, mask, step);
      }
      // Rows outside the window are stepped too, or the edge values would fall behind y.
      ++y;
      increment(l, dl, mask, kSy);
      increment(r, dr, mask, kSy);
    }
  }
}

int Clip_Poly_To_Box(Poly& poly, const Poly_Box& box) {
  struct Plane {
    Field field;
    double sign, bound;
  };
  const Plane planes[6] = {{kSx, -1, box.x0}, {kSx, 1, box.x1},  {kSy, -1, box.y0},
                           {kSy, 1, box.y1},  {kSz, -1, box.z0}, {kSz, 1, box.z1}};
  // A vertex exactly on a plane counts as inside.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < poly.n; ++i) {
    const Poly_Vertex& v = poly.vert[i];
    for (int k = 0; k < 6; ++k)
      if (planes[k].sign * v.f[planes[k].field] > planes[k].sign * planes[k].bound * v.f[kSw])
        ++outside[k];
  }
  int total = 0;
  for (int k = 0; k < 6; ++k) {
    total += outside[k];
    // With every vertex beyond one plane, no part of the convex polygon can reach the box.
    if (outside[k] == poly.n && poly.n > 0) {
      poly.n = 0;
      return kClipOutside;
    }
  }
  if (total == 0) return kClipInside;
  Poly work;
  for (int k = 0; k < 6; ++k) {
    // New vertices lie between old ones, so a plane with nothing outside stays satisfied after the
    // other cuts.
    if (outside[k] == 0) continue;
    clipToHalfSpace(poly, work, planes[k].field, planes[k].sign, planes[k].sign * planes[k].bound);
    std::swap(poly.n, work.n);
    std::swap(poly.vert, work.vert);
    if (poly.n == 0) return kClipOutside;
  }
  return kClipPartial;
}

void Print_Poly(const char* label, const Poly& poly) {
  static const char* const kHeads[kFields] = {
      "   sx  ", "   sy  ", "   sz  ", "   sw  ", "   x   ", "   y   ", "   z   ", "   u   ",
      "   v   ", "   q   ", "   r   ", "   g   ", "   b   ", "   nx  ", "   ny  ", "   nz  "};
  auto format = [](int k) {
    // These tests depend on the order of the Field values.
    if (k <= kSy) return " %6.1f";
    if (k <= kQ) return " %6.2f";
    if (k <= kB) return " %6.4f";
    return " %6.3f";
  };
  trcPrintf("%s: %d sides\n", label, poly.n);
  std::string head = "        ";
  for (int k = 0; k < kFields; ++k)
    if (poly.mask & (1u << k)) head += kHeads[k];
  trcPrintf("%s\n", head.c_str());
  for (int i = 0; i < poly.n; ++i) {
    std::string line;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "   v[%d] ", i);
    line = buffer;
    for (int k = 0; k < kFields; ++k) {
      if (!(poly.mask & (1u << k))) continue;
      std::snprintf(buffer, sizeof buffer, format(k), poly.vert[i].f[k]);
      line += buffer;
    }
    trcPrintf("%s\n", line.c_str());
  }
}
