// Gaps between chains: the smallest one and the largest bridged, chains
// closed on themselves, and all chains joined into one across gap edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/hatch_chains.h"
#include "exchange/hatch_loop_words.h"
#include "exchange/hatch_loops.h"

using namespace yv::hatch_chain;
using yv::hatch_words::pointDistance;

namespace {

constexpr double kLimitShare = 0.1;

// The gap d is smaller than the best so far and not a touch.
bool smaller(double d, double best) { return d >= kTouch && (best < 0 || d < best); }

// The row's extents; from its edges' points when the reader left them unset.
void rowBox(const Rdwg_Hatch_Row& row, double (&box)[4]) {
  // Unset extents have their minimum above their maximum, which is how the test below tells them
  // from read ones.
  std::copy(row.extents, row.extents + 4, box);
  if (box[0] <= box[2] && box[1] <= box[3]) return;
  box[0] = box[1] = 1e10;
  box[2] = box[3] = -1e10;
  for (const Rdwg_Hatch_Edge& e : row.edges) {
    for (int p : {e.start, e.end}) {
      // A polyline vertex entry may hold a negated number or a bulge word in start, so it cannot
      // be looked up as a point.
      if (p <= 0 || e.kind == yv::hatch_edge::kPolylineVertex) continue;
      double xyz[3];
      yv::dxfStoredPoint(p, xyz);
      box[0] = std::min(box[0], xyz[0]), box[1] = std::min(box[1], xyz[1]);
      box[2] = std::max(box[2], xyz[0]), box[3] = std::max(box[3], xyz[1]);
    }
  }
  // No usable point was found; a zero box makes the gap limit 0.
  if (box[0] > box[2]) std::fill(box, box + 4, 0.0);
}

}  // namespace

// A tenth of the box's diagonal: a row 30 by 40 has a diagonal of 50 and a limit of 5.
double rdwg_gap_limit(const Rdwg_Hatch_Row& row) {
  double box[4];
  rowBox(row, box);
  return std::hypot(box[2] - box[0], box[3] - box[1]) * kLimitShare;
}

// Returns -1 when there is no gap. Otherwise own is the chain whose two ends face each other
// across the gap, or -1 when the gap lies between two chains.
double rdwg_smallest_gap(const Rdwg_Hatch_Row& row, int& own) {
  const auto& chains = Rdwg_Chains.chains;
  own = -1;
  double best = -1;
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < chains.size(); ++i)
    if (!rdwg_chain_is_closed(row, chains[i], kTouch)) open.push_back(i);
  for (std::size_t k = 0; k < open.size(); ++k) {
    const Rdwg_Chain& a = chains[open[k]];
    const int as = chainStart(row, a), ae = chainEnd(row, a);
    const double self = pointDistance(as, ae);
    if (smaller(self, best)) best = self, own = static_cast<int>(open[k]);
    for (std::size_t m = k + 1; m < open.size(); ++m) {
      const Rdwg_Chain& b = chains[open[m]];
      const int bs = chainStart(row, b), be = chainEnd(row, b);
      // Either end of one chain may face either end of the other, so all four pairs are measured.
      for (const double d : {pointDistance(ae, bs), pointDistance(ae, be), pointDistance(as, be),
                             pointDistance(as, bs)}) {
        if (smaller(d, best)) best = d, own = -1;
      }
    }
  }
  return best;
}

// Adds a straight edge from the chain's end back to its start; ends that share a point number need
// none.
void rdwg_close_chain(Rdwg_Hatch_Row& row, int c) {
  const Rdwg_Chain& chain = Rdwg_Chains.chains[static_cast<std::size_t>(c)];
  const int start = chainStart(row, chain), end = chainEnd(row, chain);
  if (start == end) return;
  rdwg_add_to_chain(c, addEdge(row, end, start, yv::hatch_edge::kStraight), 0);
}

// Needs at least one chain, as the first one takes in the others.
void rdwg_join_all_chains(Rdwg_Hatch_Row& row) {
  auto& chains = Rdwg_Chains.chains;
  // Closed first, each chain ends where it starts, so the gap edge back can leave from there.
  for (std::size_t c = 0; c < chains.size(); ++c) rdwg_close_chain(row, static_cast<int>(c));
  const int home = chainStart(row, chains.front());
  for (std::size_t c = 1; c < chains.size(); ++c) {
    const int there = chainStart(row, chains[c]);
    // Out across a gap, round the copied chain and back across a second gap: chain 0 ends at home
    // again, ready for the next one.
    rdwg_add_to_chain(0, addEdge(row, home, there, yv::hatch_edge::kGap), 0);
    rdwg_copy_chain(static_cast<int>(c), 0, 0);
    rdwg_add_to_chain(0, addEdge(row, there, home, yv::hatch_edge::kGap), 0);
    chains[c].merged = 1;
  }
  // Compacting waits until the loop is over, because c counts through the same list.
  rdwg_compact_chains();
}
