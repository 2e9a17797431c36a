#pragma once
// Point entries of the selection store. A selected point p is stored
// negative; a point that is also used by entities outside the selection is
// marked shared. The shared mark is a bit of its own, above every point
// number, so that points above 5,000,000 are never mistaken for shared
// ones (an offset of 5,000,000 would collide with them).

namespace yv::selection {
inline constexpr int kSharedBit = 1 << 30;
inline constexpr int kLegacySharedOffset = 5000000;  // the older encoding -(p + 5,000,000)
}  // namespace yv::selection

namespace yv {
inline int selectionPointEntry(int p, bool shared) {
  return -(shared ? (p | selection::kSharedBit) : p);
}
inline bool isSelectionPointEntry(int entry) { return entry < 0; }
inline int selectionEntryPoint(int entry) { return (-entry) & ~selection::kSharedBit; }
inline bool selectionEntryShared(int entry) { return ((-entry) & selection::kSharedBit) != 0; }
// Decodes an entry written in the older encoding, for lists of drawings
// whose points all lie below 5,000,000.
inline int selectionEntryFromLegacy(int entry) {
  if (entry < -selection::kLegacySharedOffset)
    return selectionPointEntry(-entry - selection::kLegacySharedOffset, true);
  return entry;
}
}  // namespace yv
