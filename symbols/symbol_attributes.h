#pragma once
// The attributes a symbol's definition carries: fixed texts stored on the
// placed symbol, and prompt fields ("##" or "#?" names) asked of the user.

namespace yv::symbol_attributes {
inline constexpr int kAskMessage = 1290;
inline constexpr int kAnswerChars = 128;
inline constexpr int kNameLine = 80;
inline constexpr int kAttributeNameChars = 12;
}  // namespace yv::symbol_attributes

// The attributes of the symbol whose character is the first of the text work
// buffer go onto symbol n: mode 0 asks every prompt field (a cancel ends the
// asking), any other mode stores the fixed texts only.
void Ask_Symbol_Attributes(int n, int mode);
