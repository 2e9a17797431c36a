#pragma once
// Numbered memory blocks for large temporary arrays: integer blocks
// (element size 4) and 8-byte blocks, elements 0 .. count.
#include <cstdint>

namespace yv::blocks {
inline constexpr int kSlots = 200;  // slot 0 is never handed out
}

struct Memory_Block_Slots {
  int elementSize[yv::blocks::kSlots];  // 0 = free
  long elements[yv::blocks::kSlots];    // elements allocated (count + 1)
  std::int32_t* ints[yv::blocks::kSlots];
  std::int64_t* pairs[yv::blocks::kSlots];
};
extern Memory_Block_Slots Memory_Blocks;

// status 0 done, -1 no free slot, 1 allocation failed (the slot stays free).
void Alloc_Block(int count, int elementSize, int& slot, int zero, int& status);
void Free_Block(int& slot);
void Put_Block_Int(int slot, int index, int value);
void Get_Block_Int(int slot, int index, int& value);
int Block_Int(int slot, int index);
void Put_Block_Pair(int slot, int index, const std::int32_t* pair);
void Get_Block_Pair(int slot, int index, std::int32_t* pair);

namespace yv {
// Test hook: the next n block allocations fail (0: none fail).
void failNextBlockAllocations(int n);
}  // namespace yv
