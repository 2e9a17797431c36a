#pragma once
// Viewing the symbols of the current symbol file: each symbol picked from
// the palette is shown with its code and character and drawn large on a
// dot grid with its metrics marks in the drawing area.

namespace yv::symbol_view {
inline constexpr int kPickMessage = 517, kUndefinedMessage = 211;
inline constexpr int kCodeMessage = 682, kCharacterMessage = 703, kSizeMessage = 883;
inline constexpr int kGridRows = 22, kCellUnits = 8;
inline constexpr int kWholeCharacterSet = 31;
}  // namespace yv::symbol_view

// The grid cell in pixels for a window of the given pixel height: 8, times
// 1.5 above 350 rows, doubled above 480.
int Symbol_View_Cell(int windowHeight);
// The cell for a font of the given grid rows: half as large from 22 rows
// up, so that a tall font's grid stays in the window.
int Symbol_View_Cell(int windowHeight, int gridRows);
// Picks symbols from the palette until nothing is chosen; the palette goes
// and the toolboxes come back at the end.
void Show_Symbol_Command();
