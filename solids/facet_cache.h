#pragma once
// The 3D facet cache of the hidden-line and shaded views.

// Marks the cache stale (after every change of the drawing).
void Mark_3D_Facets_Stale();
// Frees the facet stores of the 3D extraction (the view set-up starts with it).
void Reset_3D_Facet_Cache();

namespace yv {
// The stale mark: 1 once the drawing changed since the facets were extracted
// (the extraction clears it).
int& facetCacheStale();
}  // namespace yv
