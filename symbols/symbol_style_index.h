#pragma once
// Style words whose upper half numbers a symbol: the symbol line types 9 to
// 17 draw that symbol along the entity.

namespace yv::style_index {
inline constexpr int kFirstSymbolType = 9, kLastSymbolType = 17;
inline constexpr int kLowestSymbol = 1, kHighestSymbol = 29999;
}  // namespace yv::style_index

// out = the style word with the symbol number of its upper half (1 to
// 29999, for line types 9 to 17) raised by the symbol offset; every other
// style word is given back unchanged.
void Shift_Symbol_Style_Index(int styleWord, int lineType, int& out, int symbolOffset);
