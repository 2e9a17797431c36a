#pragma once
// Chains of boundary edges: while one loop of a pattern fill is put in
// order, its edges are gathered into chains whose ends meet, the chains are
// merged at growing tolerances, gaps are bridged or the chains closed and
// joined, and the one chain left is written as the loop's words.
#include <vector>

#include "exchange/hatch_boundary.h"

// One edge of a chain: its index in the row, and 1 when the chain runs it
// from its end to its start.
struct Rdwg_Chain_Link {
  int edge = 0;
  int reversed = 0;
};

struct Rdwg_Chain {
  std::vector<Rdwg_Chain_Link> links;
  int merged = 0;  // taken into a joined chain; compacted away
};

// The chains of the loop being ordered. The list grows 5 chains at a time;
// a chain's room grows by the edges still free plus one, at most 250 at a
// time, so that an edge seldom costs an allocation.
struct Rdwg_Chain_List_Record {
  std::vector<Rdwg_Chain> chains;
  int freeEdges = 0;  // edges of the row not yet in a chain
};
extern Rdwg_Chain_List_Record Rdwg_Chains;

namespace yv::hatch_chain {
inline constexpr int kListStep = 5;
inline constexpr int kMostLinksAtOnce = 250;
inline constexpr double kTouch = 1e-6;
// How the ends of two chains a and b meet.
enum class Join { EndToStart, EndToEnd, StartToEnd, StartToStart };
// The first and last point of a link in the chain's direction.
inline int linkStart(const Rdwg_Hatch_Row& row, const Rdwg_Chain_Link& l) {
  const Rdwg_Hatch_Edge& e = row.edges[static_cast<std::size_t>(l.edge)];
  return l.reversed != 0 ? e.end : e.start;
}
inline int linkEnd(const Rdwg_Hatch_Row& row, const Rdwg_Chain_Link& l) {
  const Rdwg_Hatch_Edge& e = row.edges[static_cast<std::size_t>(l.edge)];
  return l.reversed != 0 ? e.start : e.end;
}
inline int chainStart(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c) {
  return linkStart(row, c.links.front());
}
inline int chainEnd(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c) {
  return linkEnd(row, c.links.back());
}
// Appends a straight (kind 1) or gap (kind 0) edge between two stored
// points to the row; its index.
int addEdge(Rdwg_Hatch_Row& row, int start, int end, int kind);
}  // namespace yv::hatch_chain

// The chain list: emptied (its room kept), room for 5 more chains when full,
// given back; a new empty chain at the end (its index).
void rdwg_chains_reset();
void rdwg_chains_grow();
void rdwg_chains_free();
int rdwg_append_chain();
// Room in chain c for `more` further links.
void rdwg_chain_reserve(Rdwg_Chain& c, int more);
// Appends edge to chain c, run backwards when reversed is 1.
void rdwg_add_to_chain(int c, int edge, int reversed);
// Appends every link of chain from to chain to, in order or (reversed 1)
// from the last to the first with each link turned.
void rdwg_copy_chain(int from, int to, int reversed);
// Drops the merged chains from the list.
void rdwg_compact_chains();

// Whether two stored points touch: the same number, or nearer than tol.
bool rdwg_ends_touch(int p, int q, double tol);
// Whether edges a and b meet at any pair of their ends (shared numbers
// first, else the nearest pair within tol); which end of each meets: a
// runs backwards when it meets by its start, b when it meets by its end.
bool rdwg_edges_touch(const Rdwg_Hatch_Edge& a, const Rdwg_Hatch_Edge& b, double tol,
                      int& a_reversed, int& b_reversed);
// Whether edge e goes on at chain c's end; reversed 1 when its end meets.
bool rdwg_chain_touches_edge(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c,
                             const Rdwg_Hatch_Edge& e, double tol, int& reversed);
// Whether chain c's two ends are one point or nearer than tol.
bool rdwg_chain_is_closed(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c, double tol);
// Whether chains a and b meet: shared point numbers first, else the nearest
// of their four end pairs, nearer than tol; how they meet.
bool rdwg_chains_touch(const Rdwg_Hatch_Row& row, const Rdwg_Chain& a, const Rdwg_Chain& b,
                       double tol, yv::hatch_chain::Join& how);

// The row's edges as runs of stored edges whose ends meet.
void rdwg_first_chains(Rdwg_Hatch_Row& row);
// One pass joining open chains whose ends meet within tol (across a
// straight bridging edge when tol is above 1e-6); the chains then left.
int rdwg_merge_chains(Rdwg_Hatch_Row& row, double tol);
// The smallest gap, not below 1e-6, between the ends of open chains (a
// chain's own two ends, or ends of two chains); -1 when there is none.
// own: the chain whose own ends make it, else -1.
double rdwg_smallest_gap(const Rdwg_Hatch_Row& row, int& own);
// The largest gap bridged: a tenth of the diagonal of the row's extents.
double rdwg_gap_limit(const Rdwg_Hatch_Row& row);
// Closes chain c by a straight edge from its end back to its start when
// those are not one point.
void rdwg_close_chain(Rdwg_Hatch_Row& row, int c);
// Closes every chain and joins them all into the first: each further chain
// is reached by a gap edge from the first chain's start and left by one back.
void rdwg_join_all_chains(Rdwg_Hatch_Row& row);
// Brings the row's edges into one closed chain (chain 0); false when the row
// has no edge to chain.
bool rdwg_chain_edges(Rdwg_Hatch_Row& row);
// Writes chain c as loop words: corners, arc triples and, for each gap
// edge, its far point negated and -32000; closed on its first point.
void rdwg_write_chain(const Rdwg_Hatch_Row& row, int c, std::vector<int>& words);
