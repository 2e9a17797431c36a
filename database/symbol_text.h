#pragma once
// The text of a symbol record in the text store: read back whole, or put
// there for a record about to be written.
#include <string>

namespace yv {
// The longest text a symbol keeps (the length field of its Text_Ref).
inline constexpr int kMaxSymbolText = 511;

// The text of symbol n from the text store ("" when it has none): a
// reference symbol's drawing, a bitmap's file name, a text's characters.
std::string symbolText(int n);
// Puts the text (trailing blanks dropped, at most kMaxSymbolText
// characters) into the text store and gives its Text_Ref; 0 for an empty
// text.
int storeSymbolText(const std::string& text);
}  // namespace yv
