// Clipping one facet's edges by another facet: every visible edge of A is
// split where it crosses B's outline and where it passes through B's plane,
// and each piece is hidden exactly when it lies inside B's outline and
// behind B's plane.
#include <cmath>

#include "solids/hidden_line_work.h"

namespace {
// The code of a point whose leaving piece is visible or hidden, keeping
// what kind of point it is (vertex 2, crossing 1, piercing 1 + B / 1e6).
double withState(double code, bool visible) {
  const double m = std::fabs(code);
  return visible ? m : (m == 0.0 ? 0.0 : -m);
}
bool visible(const Hidden_Point& p) { return Rounded_Code(p.code) >= 1; }

// Merges points within t3 of the previous kept point (the later one's state
// wins, the earlier one keeps its kind) and drops crossing points that
// change nothing.
void cleanOutline(std::vector<Hidden_Point>& pts, double t3) {
  static std::vector<Hidden_Point> out;
  out.clear();
  for (const Hidden_Point& p : pts) {
    if (!out.empty()) {
      Hidden_Point& last = out.back();
      const double dx = p.x - last.x, dy = p.y - last.y;
      if (dx * dx + dy * dy < t3 * t3 && Rounded_Code(last.code) >= -2 &&
          Rounded_Code(p.code) >= -2) {
        const bool kindKept = std::fabs(last.code) >= std::fabs(p.code) || Piece_Number(last.code);
        last.code = withState(kindKept ? last.code : p.code, visible(p));
        continue;
      }
      if (std::abs(Rounded_Code(p.code)) == 1 && Piece_Number(p.code) == 0 &&
          Rounded_Code(last.code) >= -2 && visible(last) == visible(p))
        continue;
    }
    out.push_back(p);
  }
  pts.assign(out.begin(), out.end());
}
}  // namespace

bool Clip_Edges_By_Facet(Facet_Points& a, const Facet_Points& b, int relation,
                         const Hidden_Tolerances& t, bool keepHidden) {
  const std::size_t n = a.closed ? a.p.size() - 1 : a.p.size();
  // Buffers kept from call to call: the run clips many small outlines.
  static std::vector<Hidden_Point> out;
  static std::vector<double> at, cuts;
  static std::vector<char> piercing;
  out.clear();
  const double pieceCode = 1.0 + static_cast<double>(std::abs(b.facet) % 1000000) / 1000000.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Hidden_Point& p = a.p[i];
    const bool hasSide = !a.edge() || i + 1 < n;
    if (!hasSide || !visible(p)) {
      out.push_back(p);
      continue;
    }
    const Hidden_Point& q = a.p[(i + 1) % n];
    Edge_Crossings(p, q, b, relation, t, at, piercing);
    cuts.assign(1, 0.0);
    cuts.insert(cuts.end(), at.begin(), at.end());
    cuts.push_back(1.0);
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      const double m = 0.5 * (cuts[c] + cuts[c + 1]);
      const double x = p.x + m * (q.x - p.x), y = p.y + m * (q.y - p.y);
      const double z = p.depth + m * (q.depth - p.depth);
      const bool hidden = Point_In_Facet(b, x, y, z, true, t.t6, t.t1) == 2;
      const double s = cuts[c];
      Hidden_Point cut{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y),
                       p.depth + s * (q.depth - p.depth),
                       c == 0 ? p.code : (piercing[c - 1] ? pieceCode : 1.0)};
      cut.code = withState(cut.code, !hidden);
      out.push_back(cut);
    }
  }
  cleanOutline(out, t.t3);
  a.p.assign(out.begin(), out.end());
  if (a.closed) a.p.push_back(a.p.front());
  a.count = static_cast<int>(a.closed ? a.p.size() - 1 : a.p.size());
  // An edge's last point leaves no side.
  const std::size_t sidesLeft = a.edge() && !a.p.empty() ? a.p.size() - 1 : a.p.size();
  for (std::size_t i = 0; i < sidesLeft; ++i)
    if (visible(a.p[i])) return false;
  return !keepHidden;
}
