#include "base/engine_reset.h"
#include "base/pending.h"
#include "solids/facet_cache.h"

int& yv::facetCacheStale() {
  static int stale = 1;
  return stale;
}
YV_ENGINE_RESET_HOOK([] { yv::facetCacheStale() = 1; });

// The facet cache is not built yet: only its stale mark is kept.
void Mark_3D_Facets_Stale() {
  YV_PENDING();
  yv::facetCacheStale() = 1;
}

// Nothing is extracted yet, so there is nothing to free.
void Reset_3D_Facet_Cache() { YV_PENDING(); }
