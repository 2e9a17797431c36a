#include "symbols/symbol_style_index.h"

using namespace yv::style_index;

void Shift_Symbol_Style_Index(int styleWord, int lineType, int& out, int symbolOffset) {
  out = styleWord;
  if (lineType < kFirstSymbolType || lineType > kLastSymbolType || symbolOffset == 0) return;
  const int symbol = (styleWord >> 16) & 0xffff;
  if (symbol < kLowestSymbol || symbol > kHighestSymbol) return;
  const int shifted = symbol + symbolOffset;
  if (shifted > kHighestSymbol) return;  // no symbol number can hold it: the word stays
  out = (styleWord & 0xffff) | (shifted << 16);
}
