/*
 * Prints both generations and flushes them first, since abort need not write out buffered output.
 */
#include "database/store_views.h"

#include <cstdio>
#include <cstdlib>

void yv::paged::staleViewRead(const char* view, unsigned long taken) {
  std::fprintf(stderr, "%s read after the stores changed: taken at store generation %lu, now %lu\n",
               view, taken, storeGeneration);
  std::fflush(stderr);
  std::abort();
}
