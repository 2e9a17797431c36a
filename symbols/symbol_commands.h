#pragma once
// The symbol command group: the Symbol menu's commands by item and mode.

namespace yv::symbol_group {
// Item 1 takes the option the menu entry set (Symbol > Options and the like).
inline constexpr int kOptions = 1;
// Options of item 1 that edit texts.
inline constexpr int kReferenceFileNames = 0, kSearchAndReplace = 1, kEditString = 11;
inline constexpr int kAddString = 2, kPaletteString = 1, kFromMenuOption = 2;
// Delete: mode 1 picks, 2 steps through from the last symbol, 9 picks
// bitmaps, 99 removes the pictures of every bitmap.
inline constexpr int kDelete = 3, kDeleteByPicking = 1, kDeleteInReverse = 2, kDeleteBitmap = 9,
                     kRemoveAllBitmaps = 99;
// The line type palette (5) and the pen (7) of the symbols.
// Move: mode 1 one symbol, 2 the option the menu preset.
inline constexpr int kMove = 4;
// Change Symbol Attributes: mode 1 the change of picked symbols.
inline constexpr int kChange = 6;
inline constexpr int kLineType = 5, kPen = 7;
inline constexpr int kAlternateFile = 8;
// Set Defaults: the text defaults dialog.
inline constexpr int kTextDefaults = 9;
// Load Symbol File (1), Symbol Font of the dimension menu (2), Load TTF
// Symbol File (11).
inline constexpr int kLoadFile = 13, kLoadAndChoose = 1, kDimensionFont = 2, kStandardFont = 11;
// The kinds the Delete items pick: symbols and texts, or bitmaps.
inline constexpr int kSymbolsAndTexts = 3, kBitmaps = 4;
// The follow-up choice after a file is loaded or chosen.
inline constexpr int kFollowUpTitle = 2188, kFollowUpFirst = 2309, kFollowUpItems = 4;
inline constexpr int kAlternateTitle = 1419, kListedChars = 64;
// Create Symbols: the symbol editor over the current symbol file.
inline constexpr int kCreateSymbols = 10;
// View Symbols: the symbols of the current file picked from the palette.
inline constexpr int kViewSymbols = 12;
// Change (1) or Unpack (2) Reference Symbol.
inline constexpr int kReferenceSymbols = 11, kChangeReference = 1, kUnpackReference = 2;
// Re-Size Bitmap: mode 97 of Move.
inline constexpr int kResizeBitmap = 97;
}  // namespace yv::symbol_group

void Symbol_Command(int& item, int& mode);
// Whether the group's command of an item and mode is built (for item 2 mode
// 2 with the option the menu entry set).
bool Symbol_Command_Built(int item, int mode);
