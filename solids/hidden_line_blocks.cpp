// The head block and the sorted-order blocks of a hidden-line run, built
// from the head store and the sorted extents records.
#include <cstdlib>

#include "solids/hidden_line_view.h"

void Build_Hidden_Line_Blocks(int facets) {
  Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  const auto n = static_cast<std::size_t>(facets);
  b.facets = facets;
  b.heads.assign(n + 1, Facet_Head_Pair{});
  // Points of one facet follow each other: a facet ends where the next
  // begins, the last at the last point stored. Two points make an edge.
  for (int k = 1; k <= facets; ++k) {
    Facet_Head_Pair& h = b.heads[static_cast<std::size_t>(k)];
    Get_Facet_Head(k, h.first, h.style);
    int next = 0, style = 0;
    if (k < facets)
      Get_Facet_Head(k + 1, next, style);
    else
      next = Facet_Stores.nextPoint;
    h.last = next - 1;
    h.count = h.last - h.first + 1;
    if (h.count == 2) h.count = yv::facets::kEdgeCount;
  }
  Free_Store(Facet_Stores.heads);
  b.facetAt.assign(n + 1, 0);
  b.positionOf.assign(n + 1, 0);
  b.processed.assign(n + 1, 0);
  for (int i = 1; i <= facets; ++i) {
    const int k = static_cast<int>(Get_Facet_Extents(i).facet);
    if (k < 1 || k > facets) continue;
    b.facetAt[static_cast<std::size_t>(i)] = k;
    b.positionOf[static_cast<std::size_t>(k)] = i;
  }
}
