#pragma once
// Symbols that repeat another exactly: the search among the recent ones and
// the removal over the whole drawing.

namespace yv::duplicates {
inline constexpr int kSearchWindow = 500;  // symbols looked at before the last one
inline constexpr int kReportMessage = 1189;
inline constexpr int kQuietFrom = 9;  // a mode from here on shows no report
}  // namespace yv::duplicates

// found 1 when a symbol among the last 500 (other than n) has the same layer
// word, words 2 to 7, reals in words 8 to 39 and text as symbol n: that
// symbol is left loaded. Otherwise found 0 and symbol n is loaded again. An
// empty text finds nothing.
void Find_Duplicate_Symbol(int n, int& found);
// Deletes every symbol that another symbol repeats (of equal ones the
// highest-numbered stays); a mode below 9 reports the count with message
// 1189 when some were deleted or when the mode is 1. Nothing happens while
// a DXF or DWG import runs.
void Delete_Duplicate_Symbols(int mode);
