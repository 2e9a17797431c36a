// The pairs of one facet: every later facet in x order whose box overlaps,
// the relation of the two by depth, planes and outline crossings, faces
// found entirely hidden, and the clipping of the pairs.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/interrupt_polling.h"
#include "solids/hidden_line_view.h"

namespace {
using Blocks = Hidden_Line_Blocks_Record;
Facet_Head_Pair& head(int k) { return Hidden_Line_Blocks.heads[static_cast<std::size_t>(k)]; }
bool hidden(int k) { return head(k).first < 0; }
void markHidden(int k) {
  Facet_Head_Pair& h = head(k);
  if (h.first > 0) {
    h.first = -h.first;
    h.last = -h.last;
  }
}
bool face(const Facet_Points& f) { return !f.edge(); }

struct Pair {
  int facet, relation;
};

// The probe of step 6e: test points near A's vertices against B's outline
// and plane; 2 inside and behind, 1 inside and in front, 0 outside, -1
// undecided.
int probe(const Facet_Points& a, const Facet_Points& b, const Hidden_Tolerances& t) {
  const int n = a.closed ? static_cast<int>(a.p.size()) - 1 : static_cast<int>(a.p.size());
  for (int k = 0; k < n - 1 || (k == 0 && n == 1); ++k) {
    if (Rounded_Code(a.p[static_cast<std::size_t>(k)].code) < -2) continue;
    const int r = Test_Point_Near_Vertex(a, k, b, true, t.t6, t.t1);
    if (r != -1) return r;
  }
  return -1;
}

// A point of A's outline (vertex, middle of a side, centre) strictly inside
// B's outline.
bool overlapInside(const Facet_Points& a, const Facet_Points& b, double t1) {
  const std::size_t n = a.closed ? a.p.size() - 1 : a.p.size();
  double cx = 0, cy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Hidden_Point &p = a.p[i], &q = a.p[(i + 1) % n];
    cx += p.x;
    cy += p.y;
    if (Point_In_Facet(b, p.x, p.y, 0, false, 0, t1) == 1) return true;
    if (Point_In_Facet(b, 0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0, false, 0, t1) == 1) return true;
  }
  return n > 0 && Point_In_Facet(b, cx / n, cy / n, 0, false, 0, t1) == 1;
}

// The relation of A and B (2 B in front, 1 A in front, 0 both ways), or -1
// when B needs no pair.
int relationOf(const Facet_Points& a, const Facet_Extents& ea, const Facet_Points& b,
               const Facet_Extents& eb, int overlap, const Hidden_Tolerances& t) {
  int rel = 0;
  if (eb.depthMin > ea.depthMax) {
    if (b.edge()) return -1;
    rel = 2;
  } else if (ea.depthMin > eb.depthMax) {
    rel = 1;
  }
  if (rel == 0 && face(a)) rel = Polygon_Side_Of_Plane(a, b, t.t5) == 1 ? 1 : 0;
  if (rel == 0 && face(a) && Polygon_Side_Of_Plane(a, b, t.t5) == 2) rel = 2;
  if (rel == 0 && face(b)) {
    const int r = Polygon_Side_Of_Plane(b, a, t.t5);
    if (r != 0) rel = 3 - r;
  }
  int farther = 0;
  const int cr =
      rel == 1 ? Outline_Crossing_Test(a, b, t, farther) : Outline_Crossing_Test(b, a, t, farther);
  // Crossing outlines: clip as related. Outlines that touch at the ends of
  // edges (2) may still overlap (an edge of one along a diagonal of the
  // other); faces of a mesh that only share a side do not and need no pair.
  if (cr == 1 || cr == -1) return rel;
  if (cr == 2) return overlapInside(a, b, t.t1) || overlapInside(b, a, t.t1) ? rel : -1;
  // No crossing: nested boxes may still hide one facet inside the other.
  if (overlap == -2 && face(b)) return rel == 1 ? rel : 10 + rel;  // A inside B
  if (overlap == -1 && face(a) && rel != 2) return 20 + rel;       // B inside A
  return -1;
}
}  // namespace

bool Process_Hidden_Facet(int i, bool removal) {
  Blocks& hb = Hidden_Line_Blocks;
  const Hidden_Tolerances& t = hb.tol;
  const int A = hb.facetAt[static_cast<std::size_t>(i)];
  // The interrupt is polled between facets, now and then: a poll reads the
  // event queue, which would outweigh a small facet.
  int word = 0;
  yv::checkInterruptNowAndThen(word, i == 1);
  if (word != 0) return false;
  if (hb.facets > 1 && removal && !hidden(A)) {
    const bool keep = Hidden_Line_Options.background != 0;
    static Facet_Points a, b;  // their room is kept from facet to facet
    Load_Facet_Points(A, true, true, a);
    const Facet_Extents ea = hb.sorted[static_cast<std::size_t>(i)];
    static std::vector<Pair> pairs;
    pairs.clear();
    int firstBand = 0, lastBand = 0;
    Facet_Bands(ea, firstBand, lastBand);
    bool aGoneWhole = false;
    for (int band = firstBand; band <= lastBand && !aGoneWhole; ++band) {
      const std::vector<int>& list = hb.bands[static_cast<std::size_t>(band)];
      for (auto at = std::upper_bound(list.begin(), list.end(), i); at != list.end(); ++at) {
        const int j = *at;
        const Facet_Extents& eb = hb.sorted[static_cast<std::size_t>(j)];
        if (eb.xMin >= ea.xMax) break;
        // A pair of facets sharing several bands is taken in the first.
        int bFirst = 0, bLast = 0;
        Facet_Bands(eb, bFirst, bLast);
        if (std::max(bFirst, firstBand) != band) continue;
        const int B = hb.facetAt[static_cast<std::size_t>(j)];
        if (hb.processed[static_cast<std::size_t>(B)] || hidden(B)) continue;
        if (a.edge() && head(B).count < 0) continue;
        const int overlap = Facet_Extents_Overlap(ea, eb, t.t1);
        if (overlap == 0) continue;
        Load_Facet_Points(B, true, true, b);
        ++Hidden_Line_Run.pairTests;
        int rel = relationOf(a, ea, b, eb, overlap, t);
        if (rel < 0) continue;
        // Nested boxes without crossings: with a clear depth order the inner
        // facet is hidden whole when it lies behind the outer one, and kept
        // when in front; with relation 0 the pair is clipped both ways.
        if (rel >= 20) {  // B inside A
          rel -= 20;
          if (rel == 2) continue;  // B in front of A and inside it hides none of A
          if (rel == 1 && probe(b, a, t) == 2 && !keep) {
            markHidden(B);
            continue;
          }
        } else if (rel >= 10) {  // A inside B (A in front returned as plain 1)
          rel -= 10;
          const int side = rel == 0 ? -1 : probe(a, b, t);
          if (side == 2 && !keep) {
            markHidden(A);
            aGoneWhole = true;
            break;
          }
          if (side == 0) continue;  // outside B's outline
        }
        pairs.push_back({B, rel});
      }
    }
    if (!hidden(A) && !pairs.empty()) {
      Load_Facet_Points(A, false, true, a);
      bool aGone = false;
      for (const Pair& p : pairs) {
        Load_Facet_Points(p.facet, false, true, b);
        if (p.relation != 1 && face(b)) aGone = Clip_Edges_By_Facet(a, b, 0, t, keep) || aGone;
        if (p.relation != 2 && face(a)) {
          const bool bGone = Clip_Edges_By_Facet(b, a, p.relation == 0 ? 0 : 1, t, keep);
          Store_Facet_Points(p.facet, b);
          if (bGone) markHidden(p.facet);
        }
        if (aGone) break;
      }
      Store_Facet_Points(A, a);
      if (aGone) markHidden(A);
    }
  }
  hb.processed[static_cast<std::size_t>(A)] = 1;
  return true;
}
