#pragma once
// Words of the symbol search and the symbol pick.

namespace yv::nearest_symbol {
// Sub-kinds (the symbol filter codes): 1 ordinary symbols, 2 texts, 3 both,
// 4 bitmaps, 5 ordinary symbols and bitmaps, 7 all, 64 link symbols, 88
// texts of the rich-text editor.
inline constexpr int kSymbols = 1, kTexts = 2, kSymbolsAndTexts = 3, kBitmaps = 4,
                     kOrdinaryAndBitmaps = 5, kAll = 7, kLinkSymbols = 64, kEditorTexts = 88;
// Search modes: 99 only counts, 9999 takes the best without asking, modes
// from 990 up say nothing when nothing is found.
inline constexpr int kCountOnly = 99, kBestAtOnce = 9999, kQuietFrom = 990;
inline constexpr int kStatusCancelled = 4;
inline constexpr int kCountMessage = 706, kNamedTextMessage = 2513;
inline constexpr int kNoSymbolMessage = 210, kNoBitmapMessage = 1037;
// The pick: prompts, the search mode of status -19, the ends.
inline constexpr int kSymbolPrompt = 516, kBitmapPrompt = 1083;
inline constexpr int kSearchSilently = -19, kSilentMode = 998;
inline constexpr int kPickCancelled = 8, kNoneOfTheCategory = 9;
}  // namespace yv::nearest_symbol
