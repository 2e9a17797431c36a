// The head block and the sorted-order blocks of a hidden-line run, built
// from the head store and the sorted extents records.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "solids/hidden_line_view.h"

void Facet_Bands(const Facet_Extents& e, int& first, int& last) {
  const Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  const int top = static_cast<int>(b.bands.size()) - 1;
  auto band = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - b.bandLow) / b.bandHeight)), 0, top);
  };
  first = band(e.yMin);
  last = band(e.yMax);
}

namespace {
// About the square root of the facet count in bands: a sweep strip in x
// then holds the facets of a few bands instead of the whole y range.
void buildBands(int facets) {
  Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  const int count =
      std::clamp(static_cast<int>(std::sqrt(static_cast<double>(facets)) / 2), 1, 4096);
  double low = 1e300, high = -1e300;
  for (int i = 1; i <= facets; ++i) {
    low = std::min(low, static_cast<double>(b.sorted[static_cast<std::size_t>(i)].yMin));
    high = std::max(high, static_cast<double>(b.sorted[static_cast<std::size_t>(i)].yMax));
  }
  b.bands.assign(static_cast<std::size_t>(count), {});
  b.bandLow = facets > 0 ? low : 0.0;
  b.bandHeight = facets > 0 && high > low ? (high - low) / count : 1.0;
  for (int i = 1; i <= facets; ++i) {
    int first = 0, last = 0;
    Facet_Bands(b.sorted[static_cast<std::size_t>(i)], first, last);
    for (int k = first; k <= last; ++k) b.bands[static_cast<std::size_t>(k)].push_back(i);
  }
}
}  // namespace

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
  b.sorted.assign(n + 1, Facet_Extents{});
  for (int i = 1; i <= facets; ++i) {
    b.sorted[static_cast<std::size_t>(i)] = Get_Facet_Extents(i);
    const int k = static_cast<int>(b.sorted[static_cast<std::size_t>(i)].facet);
    if (k < 1 || k > facets) continue;
    b.facetAt[static_cast<std::size_t>(i)] = k;
    b.positionOf[static_cast<std::size_t>(k)] = i;
  }
  buildBands(facets);
}
