// A pattern fill's loop: its edges brought into one closed chain, then
// written as corners, arc triples and the separators of joined sub-loops.
#include <algorithm>

#include "exchange/hatch_chains.h"
#include "exchange/hatch_loop_words.h"
#include "exchange/hatch_loops.h"

using namespace yv::hatch_chain;

namespace {

// Merges at tol for as long as the number of chains falls; the count left.
int mergeWhileFalling(Rdwg_Hatch_Row& row, double tol) {
  int count = static_cast<int>(Rdwg_Chains.chains.size());
  while (count > 1) {
    const int after = rdwg_merge_chains(row, tol);
    if (after >= count) break;
    count = after;
  }
  return count;
}

// Writing one chain: the loop's first point and the last point written.
struct Chain_Words {
  std::vector<int>& words;
  int first = 0, last = 0;

  void point(int p) {
    yv::hatch_words::put(words, p);
    if (first == 0) first = p;
    last = p;
  }
  // One edge in the chain's direction; false when it no longer fits.
  bool edge(const Rdwg_Hatch_Edge& e, int from, int to, int before) {
    using namespace yv::hatch_words;
    switch (e.kind) {
      case yv::hatch_edge::kPolylineVertex: return true;
      case yv::hatch_edge::kGap:
        if (freeWords(words) < 2) return false;
        words.push_back(-to);
        words.push_back(kHatchSubLoopEnd);
        last = to;
        return true;
      default: break;
    }
    if (isArc(e)) {
      if (first == 0 && before != from) {
        if (freeWords(words) < 4) return false;
        point(before);
      }
      // An arc goes in whole, as a full triple would, or not at all.
      if (freeWords(words) < 3) return false;
      const bool withStart = from != last;
      if (withStart) point(from);
      words.push_back(-to);
      words.push_back(circleWord(e));
      last = to;
      return true;
    }
    if (freeWords(words) < (first == 0 ? 2 : 1)) return false;
    if (first == 0) point(from);
    point(to);
    return true;
  }
};

}  // namespace

bool rdwg_chain_edges(Rdwg_Hatch_Row& row) {
  rdwg_first_chains(row);
  auto& chains = Rdwg_Chains.chains;
  if (chains.empty()) return false;
  int count = mergeWhileFalling(row, kTouch);
  const double limit = rdwg_gap_limit(row);
  while (count > 1) {
    int own = -1;
    const double gap = rdwg_smallest_gap(row, own);
    if (gap < 0) break;
    if (own >= 0) {
      rdwg_close_chain(row, own);
      continue;
    }
    const int after = mergeWhileFalling(row, std::min(gap + kTouch, limit));
    if (after >= count) break;
    count = after;
  }
  if (chains.size() > 1) rdwg_join_all_chains(row);
  rdwg_close_chain(row, 0);
  return true;
}

void rdwg_write_chain(const Rdwg_Hatch_Row& row, int c, std::vector<int>& words) {
  const Rdwg_Chain& chain = Rdwg_Chains.chains[static_cast<std::size_t>(c)];
  if (chain.links.empty()) return;
  Chain_Words out{words};
  const int chainLast = chainEnd(row, chain);
  for (const Rdwg_Chain_Link& l : chain.links) {
    const Rdwg_Hatch_Edge& e = row.edges[static_cast<std::size_t>(l.edge)];
    if (!out.edge(e, linkStart(row, l), linkEnd(row, l), chainLast)) break;
  }
  if (out.first != 0 && out.last != out.first) out.point(out.first);
}

bool rdwg_loop_chained(Rdwg_Hatch_Row& row, std::vector<int>& words) {
  const bool chained = rdwg_chain_edges(row);
  if (chained) rdwg_write_chain(row, 0, words);
  rdwg_chains_free();
  return chained;
}
