#pragma once
// The symbol command group: the Symbol menu's commands by item and mode.

namespace yv::symbol_group {
// Delete: mode 1 picks, 2 steps through from the last symbol, 9 picks
// bitmaps, 99 removes the pictures of every bitmap.
inline constexpr int kDelete = 3, kDeleteByPicking = 1, kDeleteInReverse = 2, kDeleteBitmap = 9,
                     kRemoveAllBitmaps = 99;
// The kinds the Delete items pick: symbols and texts, or bitmaps.
inline constexpr int kSymbolsAndTexts = 3, kBitmaps = 4;
}  // namespace yv::symbol_group

void Symbol_Command(int& item, int& mode);
// Whether the group's command of an item is built.
bool Symbol_Command_Built(int item);
