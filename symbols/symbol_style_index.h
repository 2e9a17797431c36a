#pragma once
// Style words whose upper half numbers a symbol: the symbol line types 9 to
// 17 draw that symbol along the entity.

namespace yv::style_index {
inline constexpr int kFirstSymbolType = 9, kLastSymbolType = 17;
inline constexpr int kLowestSymbol = 1, kHighestSymbol = 29999;
}  // namespace yv::style_index

// For the symbol line types (colour kinds 9 to 17) the symbol number h of
// the word's upper half follows the symbols already there: 1 to 29999
// becomes h + symbolOffset, 0 and above 29999 stay. A shifted number beyond
// 29999 names no symbol and leaves the word as it was; so does a negative
// word (a free or hidden record). Every other kind copies the word.
void Renumber_Symbol_Half(int word, int colourKind, int& out, int symbolOffset);
