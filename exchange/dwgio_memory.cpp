// The kit's memory: the C allocator, and moves that copy the whole count
// whatever its size, overlapping or not.
#include <cstdlib>
#include <cstring>

#include "exchange/dwgio.h"

void* dwgio_malloc(std::size_t size) { return std::malloc(size); }

void* dwgio_malloc_b(std::size_t size) { return std::malloc(size); }

int dwgio_free(void* block) {
  if (!block) return 0;
  std::free(block);
  return 1;
}

int dwgio_free_b(void* block) {
  std::free(block);
  return 1;
}

int dwgio_memmove(void* destination, const void* source, std::size_t count) {
  if (count > 0) std::memmove(destination, source, count);
  return 1;
}

int dwgio_memmove_b(void* destination, const void* source, std::size_t count) {
  return dwgio_memmove(destination, source, count);
}

int dwgio_mem_init() { return 1; }

int dwgio_mem_term() { return 1; }
