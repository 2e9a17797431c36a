/*
 * Hands out heap arrays by slot number from one shared table, where a nonzero element size marks a
 * slot as taken. Alloc_Block fills a slot, the put and get calls check slot, index and block kind
 * before touching memory, and Free_Block clears the slot for reuse. A rejected put is dropped and
 * a rejected get yields zero.
 */
#include "database/memory_blocks.h"

#include "base/engine_reset.h"

#include <cstdlib>
#include <cstring>

using namespace yv;

YV_ENGINE_RECORD(Memory_Block_Slots, Memory_Blocks);

namespace {
int failures = 0;

void* allocate(std::size_t bytes, bool zero) {
  // Each refused call uses up one pending failure: after failNextBlockAllocations(2) the third
  // call allocates again.
  if (failures > 0) {
    --failures;
    return nullptr;
  }
  return zero ? std::calloc(1, bytes) : std::malloc(bytes);
}

// A valid element of an allocated block of the wanted kind.
bool valid(int slot, int index, bool intBlock) {
  if (slot < 1 || slot >= blocks::kSlots || index < 0) return false;
  if (Memory_Blocks.elementSize[slot] == 0 || index >= Memory_Blocks.elements[slot]) return false;
  return intBlock ? Memory_Blocks.ints[slot] != nullptr : Memory_Blocks.pairs[slot] != nullptr;
}
}  // namespace

void yv::failNextBlockAllocations(int n) { failures = n; }

void Alloc_Block(int count, int elementSize, int& slot, int zero, int& status) {
  slot = 0;
  for (int s = 1; s < blocks::kSlots; ++s) {
    if (Memory_Blocks.elementSize[s] == 0) {
      slot = s;
      break;
    }
  }
  if (slot == 0 || count < 0 || elementSize < 1) {
    status = -1;
    slot = 0;
    return;
  }
  const std::size_t bytes =
      static_cast<std::size_t>(count + 1) * static_cast<std::size_t>(elementSize);
  void* block = allocate(bytes, zero != 0);
  if (block == nullptr) {
    status = 1;  // the slot stays free
    slot = 0;
    return;
  }
  Memory_Blocks.elementSize[slot] = elementSize;
  if (elementSize == 4) {
    Memory_Blocks.ints[slot] = static_cast<std::int32_t*>(block);
    Memory_Blocks.elements[slot] = count + 1;
  } else {
    Memory_Blocks.pairs[slot] = static_cast<std::int64_t*>(block);
    // Sizes other than 4 are accessed in 8-byte units: count 10 with size 8 takes 88 bytes and
    // gives 11 elements, with size 12 it takes 132 bytes and gives 16.
    Memory_Blocks.elements[slot] = static_cast<long>(bytes / 8);
  }
  status = 0;
}

void Free_Block(int& slot) {
  if (slot < 1 || slot >= blocks::kSlots || Memory_Blocks.elementSize[slot] == 0) return;
  // Alloc_Block sets just one of the two pointers and free ignores a null one, so the block kind
  // needs no test here.
  std::free(Memory_Blocks.ints[slot]);
  std::free(Memory_Blocks.pairs[slot]);
  Memory_Blocks.ints[slot] = nullptr;
  Memory_Blocks.pairs[slot] = nullptr;
  Memory_Blocks.elementSize[slot] = 0;
  Memory_Blocks.elements[slot] = 0;
  slot = 0;
}

void Put_Block_Int(int slot, int index, int value) {
  if (valid(slot, index, true)) Memory_Blocks.ints[slot][index] = value;
}

void Get_Block_Int(int slot, int index, int& value) { value = Block_Int(slot, index); }

int Block_Int(int slot, int index) {
  return valid(slot, index, true) ? Memory_Blocks.ints[slot][index] : 0;
}

void Put_Block_Pair(int slot, int index, const std::int32_t* pair) {
  if (valid(slot, index, false)) std::memcpy(&Memory_Blocks.pairs[slot][index], pair, 8);
}

void Get_Block_Pair(int slot, int index, std::int32_t* pair) {
  if (valid(slot, index, false)) {
    std::memcpy(pair, &Memory_Blocks.pairs[slot][index], 8);
  } else {
    pair[0] = pair[1] = 0;
  }
}
