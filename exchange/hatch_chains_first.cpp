// The first chains of a row (runs of stored edges that meet end to start)
// and the merging of chains whose ends meet.
#include <vector>

#include "exchange/hatch_chains.h"

using namespace yv::hatch_chain;

namespace {

// Edges that name two stored points; a polyline path's entries are not
// chained.
bool chainable(const Rdwg_Hatch_Edge& e) {
  return e.kind != yv::hatch_edge::kPolylineVertex && e.start > 0 && e.end > 0;
}

// Whether edge e goes on at the end of chain c. A chain of one edge may
// still be turned to meet it (any pair of ends); once longer, or inside one
// ellipse arc or spline (whose edges the reader stored in sequence), only
// the chain's end counts.
bool goesOn(const Rdwg_Hatch_Row& row, int c, const Rdwg_Hatch_Edge& e, int& reversed) {
  Rdwg_Chain& chain = Rdwg_Chains.chains[static_cast<std::size_t>(c)];
  const Rdwg_Chain_Link& last = chain.links.back();
  const Rdwg_Hatch_Edge& lastEdge = row.edges[static_cast<std::size_t>(last.edge)];
  const bool sameGroup = e.group != 0 && e.group == lastEdge.group;
  if (chain.links.size() > 1 || sameGroup)
    return rdwg_chain_touches_edge(row, chain, e, kTouch, reversed);
  int firstReversed = 0;
  if (!rdwg_edges_touch(lastEdge, e, kTouch, firstReversed, reversed)) return false;
  chain.links.front().reversed = firstReversed;
  return true;
}

// Chains a and b as one new chain, the second turned when needed; a
// straight edge bridges ends that are different points when tol is above
// the touching tolerance.
void join(Rdwg_Hatch_Row& row, int a, int b, Join how, double tol) {
  const int c = rdwg_append_chain();
  auto& chains = Rdwg_Chains.chains;
  const bool aFirst = how == Join::EndToStart || how == Join::EndToEnd;
  const bool bTurned = how == Join::EndToEnd || how == Join::StartToStart;
  const int lead = aFirst ? a : b, follow = aFirst ? b : a;
  const int leadTurned = aFirst ? 0 : (bTurned ? 1 : 0);
  const int followTurned = aFirst ? (bTurned ? 1 : 0) : 0;
  rdwg_copy_chain(lead, c, leadTurned);
  const Rdwg_Chain& f = chains[static_cast<std::size_t>(follow)];
  const int from = chainEnd(row, chains[static_cast<std::size_t>(c)]);
  const int to = followTurned != 0 ? chainEnd(row, f) : chainStart(row, f);
  if (tol > kTouch && from != to)
    rdwg_add_to_chain(c, addEdge(row, from, to, yv::hatch_edge::kStraight), 0);
  rdwg_copy_chain(follow, c, followTurned);
  chains[static_cast<std::size_t>(a)].merged = chains[static_cast<std::size_t>(b)].merged = 1;
}

}  // namespace

void rdwg_first_chains(Rdwg_Hatch_Row& row) {
  rdwg_chains_reset();
  const int n = static_cast<int>(row.edges.size());
  Rdwg_Chains.freeEdges = 0;
  for (Rdwg_Hatch_Edge& e : row.edges) {
    e.visited = chainable(e) ? 0 : 1;
    Rdwg_Chains.freeEdges += 1 - e.visited;
  }
  for (int i = 0; i < n; ++i) {
    if (row.edges[static_cast<std::size_t>(i)].visited != 0) continue;
    const int c = rdwg_append_chain();
    rdwg_add_to_chain(c, i, 0);
    row.edges[static_cast<std::size_t>(i)].visited = 1;
    --Rdwg_Chains.freeEdges;
    for (int j = i + 1; j < n; ++j) {
      Rdwg_Hatch_Edge& e = row.edges[static_cast<std::size_t>(j)];
      int reversed = 0;
      if (e.visited != 0 || !goesOn(row, c, e, reversed)) break;
      rdwg_add_to_chain(c, j, reversed);
      e.visited = 1;
      --Rdwg_Chains.freeEdges;
      i = j;
    }
  }
}

int rdwg_merge_chains(Rdwg_Hatch_Row& row, double tol) {
  auto& chains = Rdwg_Chains.chains;
  const std::size_t n = chains.size();
  std::vector<char> open(n);
  for (std::size_t i = 0; i < n; ++i) open[i] = rdwg_chain_is_closed(row, chains[i], tol) ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (open[i] == 0 || chains[i].merged != 0) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (open[j] == 0 || chains[j].merged != 0) continue;
      Join how{};
      if (!rdwg_chains_touch(row, chains[i], chains[j], tol, how)) continue;
      join(row, static_cast<int>(i), static_cast<int>(j), how, tol);
      break;
    }
  }
  rdwg_compact_chains();
  return static_cast<int>(chains.size());
}
