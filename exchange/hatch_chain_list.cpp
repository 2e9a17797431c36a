// The chain list of the loop being ordered and the links of its chains.
#include <algorithm>

#include "base/engine_reset.h"
#include "exchange/hatch_chains.h"

// Chains are built by index in one shared list: appending a chain yields the index that the add
// and copy calls take. Merged chains keep their places until compaction, which moves later chains
// down to lower indices. Links hold indices into the row's edges, so those edges must keep their
// order while chains exist.
YV_ENGINE_RECORD(Rdwg_Chain_List_Record, Rdwg_Chains);

using namespace yv::hatch_chain;

int yv::hatch_chain::addEdge(Rdwg_Hatch_Row& row, int start, int end, int kind) {
  Rdwg_Hatch_Edge e;
  e.start = start;
  e.end = end;
  e.kind = kind;
  // Marked as taken, matching freeEdges, which does not count this edge.
  e.visited = 1;
  row.edges.push_back(e);
  return static_cast<int>(row.edges.size()) - 1;
}

void rdwg_chains_reset() {
  Rdwg_Chains.chains.clear();
  Rdwg_Chains.freeEdges = 0;
}

void rdwg_chains_grow() {
  auto& chains = Rdwg_Chains.chains;
  if (chains.size() == chains.capacity()) chains.reserve(chains.size() + kListStep);
}

void rdwg_chains_free() { Rdwg_Chains = {}; }

int rdwg_append_chain() {
  rdwg_chains_grow();
  // May move the list, so references to chains taken earlier no longer hold.
  Rdwg_Chains.chains.emplace_back();
  return static_cast<int>(Rdwg_Chains.chains.size()) - 1;
}

void rdwg_chain_reserve(Rdwg_Chain& c, int more) {
  auto& links = c.links;
  if (links.capacity() - links.size() >= static_cast<std::size_t>(more)) return;
  // With 12 edges free, one more link reserves 13; with 400 free, 250; a copy of 300 links still
  // gets 300.
  const int step = std::max(more, std::min(Rdwg_Chains.freeEdges + 1, kMostLinksAtOnce));
  links.reserve(links.size() + static_cast<std::size_t>(step));
}

void rdwg_add_to_chain(int c, int edge, int reversed) {
  Rdwg_Chain& chain = Rdwg_Chains.chains[static_cast<std::size_t>(c)];
  rdwg_chain_reserve(chain, 1);
  chain.links.push_back({edge, reversed});
}

void rdwg_copy_chain(int from, int to, int reversed) {
  auto& chains = Rdwg_Chains.chains;
  // The two chains must differ, since inserting a vector's own range into itself is undefined.
  const std::vector<Rdwg_Chain_Link>& src = chains[static_cast<std::size_t>(from)].links;
  Rdwg_Chain& dst = chains[static_cast<std::size_t>(to)];
  rdwg_chain_reserve(dst, static_cast<int>(src.size()));
  if (reversed == 0) {
    dst.links.insert(dst.links.end(), src.begin(), src.end());
    return;
  }
  // Links (4, 0), (7, 1) are appended as (7, 0), (4, 1).
  for (auto l = src.rbegin(); l != src.rend(); ++l) dst.links.push_back({l->edge, 1 - l->reversed});
}

void rdwg_compact_chains() {
  auto& chains = Rdwg_Chains.chains;
  chains.erase(std::remove_if(chains.begin(), chains.end(),
                              [](const Rdwg_Chain& c) { return c.merged != 0; }),
               chains.end());
}
