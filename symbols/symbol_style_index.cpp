#include "symbols/symbol_style_index.h"

using namespace yv::style_index;

void Renumber_Symbol_Half(int word, int colourKind, int& out, int symbolOffset) {
  out = word;
  // A negative word marks a free or hidden record: it stays as it is.
  if (colourKind < kFirstSymbolType || colourKind > kLastSymbolType || word < 0) return;
  const int low = word & 0xffff;
  const int symbol = word >> 16;
  if (symbol == 0 || symbol > kHighestSymbol) return;
  const int shifted = symbol + symbolOffset;
  if (shifted > kHighestSymbol) return;  // no symbol number can hold it: the word stays
  out = low | (shifted << 16);
}
