// The polygon cleaning of the facet extraction and the model writer, and
// the split of a cleaned polygon into its outlines.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "solids/facet_extraction.h"
#include "solids/facet_polygon.h"

namespace {
bool ordinary(const Facet_Vertex_Record& v) { return v.code == yv::kOrdinaryVertex; }

// The cleaning's own tolerances: legs shorter than 0.001 and turns within
// 0.001 radian count as collinear.
constexpr double kShortLeg = 0.001, kStraightTurn = 0.001;

double leg(const Facet_Vertex_Record& a, const Facet_Vertex_Record& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool coincident(const Facet_Vertex_Record& a, const Facet_Vertex_Record& b) {
  return leg(a, b) < kShortLeg;
}

bool collinear(const Facet_Vertex_Record& p, const Facet_Vertex_Record& c,
               const Facet_Vertex_Record& q) {
  const double lu = leg(p, c), lw = leg(c, q);
  if (lu < kShortLeg || lw < kShortLeg) return true;
  const double dot =
      ((c.x - p.x) * (q.x - c.x) + (c.y - p.y) * (q.y - c.y) + (c.z - p.z) * (q.z - c.z)) /
      (lu * lw);
  const double turn = std::acos(std::clamp(dot, -1.0, 1.0));
  return turn < kStraightTurn || std::fabs(turn - std::numbers::pi) < kStraightTurn;
}
}  // namespace

// Neighbours are taken in the numbering before cleaning, so a run of
// collinear vertices loses all its inner vertices at once.
void Clean_Facet_Polygon(int& count) {
  if (count < 3) return;
  Facet_Vertex_Buffer& v = Facet_Vertex_List.vertex;
  std::vector<bool> keep(static_cast<std::size_t>(count) + 1, true);
  for (int i = 2; i <= count; ++i) {
    const Facet_Vertex_Record &p = v[i - 1], &c = v[i], &q = v[i == count ? 1 : i + 1];
    if (!ordinary(p) || !ordinary(c) || !ordinary(q)) continue;
    // Of a vertex repeated by the next one only the repeat goes: a corner
    // given twice (a quadrilateral collapsed into a triangle) stays once.
    if (i < count && coincident(c, q) && !coincident(p, c)) continue;
    if (collinear(p, c, q)) keep[static_cast<std::size_t>(i)] = false;
  }
  int kept = 0;
  for (int i = 1; i <= count; ++i)
    if (keep[static_cast<std::size_t>(i)]) {
      ++kept;
      if (kept != i) v[kept] = v[i];
    }
  count = kept;
}

void Split_Facet_Outlines(int count, Facet_Outlines& o) {
  o = Facet_Outlines{};
  std::vector<int> sizes(1, 0);  // [L - 1]
  std::vector<std::vector<int>> members(1);
  int r = 1, outline = 1, c = 0;
  bool pending = false;
  auto close = [&](int l) {
    if (static_cast<int>(sizes.size()) < l) {
      sizes.resize(static_cast<std::size_t>(l), 0);
      members.resize(static_cast<std::size_t>(l));
    }
    sizes[static_cast<std::size_t>(l - 1)] = c;
  };
  for (int i = 1; i <= count; ++i) {
    const Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
    if (!ordinary(v)) {
      ++r;
      pending = true;
      continue;
    }
    if (pending) {
      if (r == 2) {
        close(outline);
        ++outline;
        c = 0;
        close(outline);
        r = 0;
      } else if (r == 1) {
        // A separator that re-enters the previous outline.
        o.irregular = true;
        close(outline);
        outline = std::max(outline - 1, 1);
        c = sizes[static_cast<std::size_t>(outline - 1)];
        r = 1;
      }
      pending = false;
    }
    ++c;
    close(outline);
    members[static_cast<std::size_t>(outline - 1)].push_back(i);
  }
  close(outline);
  o.sizes = sizes;
  for (const auto& m : members) o.order.insert(o.order.end(), m.begin(), m.end());
}
