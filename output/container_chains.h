#pragma once
// What the writing and the reading of picture containers share: where the
// words of a block sit and the messages about a damaged container.
#include <cstdint>

#include "output/picture_containers.h"

namespace yv::containers {

// The byte of block 0 that holds the highest block number in use, and the
// byte of every other block that holds its link.
inline constexpr std::int64_t kLinkAt = kContainerDataBytes;

inline constexpr std::int64_t blockStart(std::int64_t block) {
  return block * kContainerBlockBytes;
}
inline constexpr bool slotInRange(int slot) { return slot >= 0 && slot < kContainerSlots; }

// Message boxes (exclamation icon) about the chain of a slot's picture: a
// link to a block the file does not hold, and a chain that comes back to a
// block it already went through.
void showChainLeavesFile(int slot);
void showChainLoops(int slot);

}  // namespace yv::containers
