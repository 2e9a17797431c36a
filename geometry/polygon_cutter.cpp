// The 2D cutter: crossing points of the line with the polygon's edges,
// paired along the line into chords, and the pieces walked out between them.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/polygon_split.h"

using namespace yv;

namespace {

// Lengths and determinants below this count as zero, to avoid dividing by them.
constexpr double kVanishing = 1e-6;

// A point where the polygon passes the line. `edge` is the index of the vertex its edge starts
// from, and `position` is its place along the line, 0 at a and 1 at b. Once sorted, entries 0 and
// 1 bound one chord, 2 and 3 the next.
struct Crossing {
  Split_Point point;
  int edge = 0;
  double position = 0.0;
};

// Measured in x and y alone.
double distance(Split_Point p, Split_Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

bool coincide(Split_Point p, Split_Point q, double tolerance) { return distance(p, q) < tolerance; }

// The point at `amount` from p towards q.
Split_Point towards(Split_Point p, Split_Point q, double amount) {
  const double d = distance(p, q);
  if (d < kVanishing) return p;
  return {p.x + (q.x - p.x) * amount / d, p.y + (q.y - p.y) * amount / d, 0.0};
}

// Distance from p to the infinite line through a and b (to a when a and b
// are closer than 1e-6).
double distanceToLine(Split_Point p, Split_Point a, Split_Point b) {
  const double length = distance(a, b);
  if (length < kVanishing) return distance(p, a);
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

// Distance from p to the segment a-b.
double distanceToSegment(Split_Point p, Split_Point a, Split_Point b) {
  const double length = distance(a, b);
  if (length < kVanishing) return distance(p, a);
  // t is the foot of p along the segment, 0 at a and 1 at b; beyond either end the nearest point
  // is that end.
  const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
  if (t < 0.0) return distance(p, a);
  if (t > 1.0) return distance(p, b);
  return distanceToLine(p, a, b);
}

// Cuts one polygon by the infinite line through a and b. Crossings are only appended to
// crossings_, so an object serves for one run.
class Cutter {
 public:
  Cutter(std::span<const Split_Point> polygon, Split_Point a, Split_Point b, double tolerance)
      : v_(polygon.begin(), polygon.end()),
        n_(static_cast<int>(polygon.size())),
        a_(a),
        b_(b),
        tolerance_(tolerance) {
    const double length = distance(a, b);
    // If a and b coincide, the direction (1, 0) is used and no division by zero occurs.
    ux_ = length > 0.0 ? (b.x - a.x) / length : 1.0;
    uy_ = length > 0.0 ? (b.y - a.y) / length : 0.0;
  }

  void run(std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords, bool wantChords) {
    // The order matters: walking jumps between paired crossings, and pairs exist only after
    // sorting. The pieces are walked with the raw crossings and cleaned afterwards.
    findCrossings();
    sortAlongLine();
    walkPieces(pieces);
    cleanPieces(pieces);
    chords.clear();
    if (wantChords) {
      for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
        chords.push_back({crossings_[k].point, crossings_[k + 1].point});
      }
      cleanChords(chords);
    }
  }

 private:
  // Wraps any index, negative ones included, so callers can write i + 1 or i + k freely.
  const Split_Point& vertex(int i) const { return v_[((i % n_) + n_) % n_]; }
  // Signed distance from the line, positive to the left of the direction from a to b.
  double side(Split_Point p) const { return ux_ * (p.y - a_.y) - uy_ * (p.x - a_.x); }
  bool onLine(int i) const { return std::fabs(side(vertex(i))) < kSplitNearness; }

  // Gives an edge at most one crossing, which firstCrossingOnEdge relies on. A vertex on the line
  // has its crossing moved slightly along the edge that leaves it, so that the crossing belongs to
  // a definite edge.
  void findCrossings() {
    for (int i = 0; i < n_; ++i) {
      const Split_Point& p = vertex(i);
      const Split_Point& q = vertex(i + 1);
      if (onLine(i)) {
        crossings_.push_back({towards(p, q, kSplitHalfNearness), i});
      } else if (!onLine(i + 1)) {
        Split_Point x;
        if (edgeMeetsLine(p, q, x)) crossings_.push_back({x, i});
      } else {
        // A run of k - 1 vertices on the line after vertex i.
        int k = 2;
        while (k <= n_ && onLine(i + k)) ++k;
        const double s = side(p) * side(vertex(i + k));
        // The k - 1 vertices on the line add one crossing each. The total must be even when the
        // outline returns to the same side and odd when it changes sides, or the pairing would
        // slip. A tip touching the line has k = 2 and s > 0: its single crossing gets a second one
        // here, and the pair makes a tiny chord that cleaning can drop.
        if ((k % 2 == 0 && s > 0.0) || (k % 2 == 1 && s <= 0.0)) {
          crossings_.push_back({towards(q, p, kSplitHalfNearness), i});
        }
      }
    }
  }

  bool edgeMeetsLine(Split_Point p, Split_Point q, Split_Point& x) const {
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double lx = b_.x - a_.x, ly = b_.y - a_.y;
    const double det = ex * ly - ey * lx;
    if (std::fabs(det) < kVanishing) return false;
    // t runs along the edge, while the line is unbounded. For the edge (0,0) to (4,2) and the line
    // x = 1 through (1,0) and (1,1), det = 4 and t = 0.25, which gives (1, 0.5).
    const double t = ((a_.x - p.x) * ly - (a_.y - p.y) * lx) / det;
    if (t < 0.0 || t > 1.0) return false;
    x = {p.x + t * ex, p.y + t * ey, 0.0};
    return true;
  }

  void sortAlongLine() {
    const double dx = b_.x - a_.x, dy = b_.y - a_.y;
    for (auto& c : crossings_) {
      // The foot of the point on the line, measured on the first coordinate
      // in which the line advances.
      const double t =
          dx * dx + dy * dy > 0.0
              ? ((c.point.x - a_.x) * dx + (c.point.y - a_.y) * dy) / (dx * dx + dy * dy)
              : 0.0;
      const double fx = a_.x + t * dx, fy = a_.y + t * dy;
      if (std::fabs(dx) > kVanishing) {
        c.position = (fx - a_.x) / dx;
      } else if (std::fabs(dy) > kVanishing) {
        c.position = (fy - a_.y) / dy;
      } else {
        c.position = 0.0;
      }
    }
    // Crossings at equal positions keep their edge order. Along the line the polygon is entered
    // and left in turn, so neighbours in this order bound the stretches inside.
    std::stable_sort(crossings_.begin(), crossings_.end(),
                     [](const Crossing& l, const Crossing& r) { return l.position < r.position; });
    // An unpaired last point (possible only by rounding) makes no chord.
    if (crossings_.size() % 2 == 1) crossings_.pop_back();
  }

  void walkPieces(std::vector<Split_Polygon>& pieces) {
    pieces.clear();
    std::vector<bool> placed(n_, false);
    // Every step places a vertex or passes a chord: the bound ends any walk
    // that does not come back.
    const int maxSteps = 2 * (n_ + static_cast<int>(crossings_.size())) + 4;
    // Each vertex not yet placed starts a new piece. For the square (0,0), (2,0), (2,2), (0,2) cut
    // by x = 1, the walk from vertex 0 leaves edge 0 at (1,0), enters edge 2 at (1,2) and goes on
    // with vertex 3. Vertex 1 then starts the other piece.
    for (int start = 0; start < n_; ++start) {
      if (placed[start]) continue;
      Split_Polygon piece;
      int current = start;
      for (int step = 0; step < maxSteps; ++step) {
        piece.push_back(vertex(current));
        placed[current] = true;
        const int c = firstCrossingOnEdge(current);
        if (c >= 0) {
          // Flips the lowest bit: 0 and 1 are partners, as are 2 and 3. The even number of
          // crossings ensures that the partner exists.
          const int partner = c ^ 1;
          piece.push_back(crossings_[c].point);
          piece.push_back(crossings_[partner].point);
          current = (crossings_[partner].edge + 1) % n_;
        } else {
          current = (current + 1) % n_;
        }
        if (current == start) break;
      }
      pieces.push_back(std::move(piece));
    }
  }

  int firstCrossingOnEdge(int edge) const {
    for (std::size_t k = 0; k < crossings_.size(); ++k) {
      if (crossings_[k].edge == edge) return static_cast<int>(k);
    }
    return -1;
  }

  // The input vertex within the nearness of p, or -1.
  int inputVertexAt(Split_Point p) const {
    // The first vertex near enough is taken, not the nearest.
    for (int k = 0; k < n_; ++k) {
      if (coincide(p, v_[k], kSplitNearness)) return k;
    }
    return -1;
  }

  void snapToInput(Split_Point& p) const {
    const int k = inputVertexAt(p);
    if (k >= 0) p = v_[k];
  }

  void cleanPieces(std::vector<Split_Polygon>& pieces) const {
    for (auto& piece : pieces) {
      // Snapping comes first: it draws crossings that were moved aside back onto their vertex,
      // where the next loop drops them as repeats.
      for (auto& p : piece) snapToInput(p);
      Split_Polygon kept;
      for (const auto& p : piece) {
        // The last point isn't compared with the first. If they are equal, the loop below removes
        // one for any positive tolerance, as it lies on the line of its neighbours.
        if (kept.empty() || !coincide(p, kept.back(), kSplitNearness)) kept.push_back(p);
      }
      for (bool removed = true; removed && kept.size() > 2;) {
        removed = false;
        const std::size_t m = kept.size();
        for (std::size_t i = 0; i < m; ++i) {
          const auto& before = kept[(i + m - 1) % m];
          const auto& after = kept[(i + 1) % m];
          // Input vertices on a straight stretch go too, not just cut points.
          if (distanceToLine(kept[i], before, after) < tolerance_) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
            // The scan starts again after a removal, because the neighbours have changed.
            break;
          }
        }
      }
      piece = std::move(kept);
    }
    // What is left of a mere touch has too few points to be a piece.
    std::erase_if(pieces, [](const Split_Polygon& p) { return p.size() < 3; });
    for (auto& piece : pieces) rotateToLowestInput(piece);
  }

  // The input vertex k that the piece vertex p belongs to: p coincides with
  // vertex k, or lies on the edge k -> k+1 without coinciding with k+1.
  void rotateToLowestInput(Split_Polygon& piece) const {
    for (int k = 0; k < n_; ++k) {
      int onVertex = -1;
      int onEdge = -1;
      for (int i = 0; i < static_cast<int>(piece.size()); ++i) {
        const Split_Point& p = piece[i];
        if (coincide(p, vertex(k), kSplitNearness)) {
          onVertex = i;  // the last one wins
        } else if (onEdge < 0 && !coincide(p, vertex(k + 1), kSplitNearness) &&
                   distanceToSegment(p, vertex(k), vertex(k + 1)) < kSplitNearness) {
          onEdge = i;
        }
      }
      // The lowest k that the piece touches decides, and a point on the vertex is preferred to one
      // on its edge. The start of a piece thus doesn't depend on where the walk began; the cyclic
      // order is kept.
      const int at = onVertex >= 0 ? onVertex : onEdge;
      if (at >= 0) {
        std::rotate(piece.begin(), piece.begin() + at, piece.end());
        return;
      }
    }
  }

  void cleanChords(std::vector<Split_Chord>& chords) const {
    for (auto& c : chords) {
      snapToInput(c.start);
      snapToInput(c.end);
    }
    std::erase_if(chords, [this](const Split_Chord& c) {
      const int k = inputVertexAt(c.start);
      const int j = inputVertexAt(c.end);
      // A chord between neighbouring vertices, the last and first included, follows an edge and
      // divides nothing.
      const bool alongBoundary = k >= 0 && j >= 0 && (j == (k + 1) % n_ || k == (j + 1) % n_);
      return alongBoundary || coincide(c.start, c.end, kSplitNearness);
    });
    // Joins chords that continue each other in a straight line. After a join i stays put, so the
    // longer chord is tried against the next one: 0-1, 1-2 and 2-3 become 0-3.
    for (std::size_t i = 0; i + 1 < chords.size();) {
      const Split_Chord& first = chords[i];
      const Split_Chord& second = chords[i + 1];
      if (coincide(first.end, second.start, tolerance_) &&
          distanceToLine(first.end, first.start, second.end) < tolerance_ &&
          distanceToLine(second.start, first.start, second.end) < tolerance_) {
        // Copied before the erase, which invalidates `second`.
        chords[i].end = second.end;
        chords.erase(chords.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      } else {
        ++i;
      }
    }
  }

  std::vector<Split_Point> v_;
  int n_;
  Split_Point a_, b_;
  double tolerance_;
  double ux_ = 1.0, uy_ = 0.0;
  std::vector<Crossing> crossings_;
};

}  // namespace

// The bounds may come in either order and count as between: 3 with bounds 5 and 1 gives 1.
int Value_Between(double v, double a, double b) {
  return ((a <= v && v <= b) || (b <= v && v <= a)) ? 1 : 0;
}

void Cut_Polygon_By_Line(std::span<const Split_Point> polygon, Split_Point a, Split_Point b,
                         std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords,
                         int wantChords, double tolerance) {
  // Emptied before the polygon is read, so the polygon must not be a view into `pieces`.
  pieces.clear();
  chords.clear();
  if (polygon.size() < 3) {
    // Too few vertices to cut: they are given back unchanged as the one piece, with no chords.
    pieces.emplace_back(polygon.begin(), polygon.end());
    return;
  }
  Cutter cutter(polygon, a, b, tolerance);
  cutter.run(pieces, chords, wantChords != 0);
}
