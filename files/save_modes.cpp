/*
 * Derives what a write does from its mode number alone: mode 12 is full, with options and
 * selection, but does not close the store.
 */
#include "files/drawing_place.h"

namespace yv::drawing {
namespace {
constexpr int kLastStoreMode = 10;  // modes up to here write a store entry
constexpr int kFirstCompactMode = 21, kLastCompactMode = 99;
constexpr int kFirstBackupMode = 101;
constexpr int kWholeDigit = 1;
}  // namespace

Write_Options writeOptionsForMode(int mode) {
  Write_Options o;
  o.full = mode < kFirstCompactMode || mode > kLastCompactMode;
  // Modes ending in 1, such as 11 or 101, skip the options.
  o.askOptions = mode % 10 != kWholeDigit;
  o.selection = o.full && o.askOptions;
  o.closeStore = mode <= kLastStoreMode;
  o.nameBlock = mode >= kFirstBackupMode;
  return o;
}

}  // namespace yv::drawing
