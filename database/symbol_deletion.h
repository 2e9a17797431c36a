#pragma once
// Words of Symbol > Delete.

namespace yv::symbol_delete {
inline constexpr int kPickForm = 1;  // the argument that picks; others step through
inline constexpr int kPickPrompt = 350, kBitmapPickPrompt = 1192;
// The stepping form's dialog: two yes/no items, symbols and texts.
inline constexpr int kYesNoItem = 1;
inline constexpr int kSymbolsItem = 1611, kTextsItem = 1606;
inline constexpr const char* kYesNoLetters = "YN";
}  // namespace yv::symbol_delete
