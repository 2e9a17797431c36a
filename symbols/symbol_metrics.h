#pragma once
// The reference lengths of single symbols and the symbol count of a new
// symbol file.

namespace yv::symbol_metrics {
inline constexpr double kNoReference = -999.0;
inline constexpr int kCountPrompt = 975, kFewestSymbols = 8, kMostSymbols = 96;
}  // namespace yv::symbol_metrics

// The reference lengths of symbol index (1-96) of the symbol file held in
// memory: rx -999 when it has none. A negative metrics entry gives, from
// the low half L of its magnitude, rx = L (ry 0) for L up to 10000 and
// rx = 0, ry = L - 10000 above; a positive one takes the two halves of the
// symbol's offset entry times 100 when that entry is not 0.
void Char_Metrics_Pair(int index, double& rx, double& ry);
// A symbol count rounded up to 8, 16, 32, 64 or 96 (at most 96).
int Rounded_Symbol_Count(int count);
// Asks the number of symbols (8 to 96, the given count as the default) and
// rounds it up; a cancelled question leaves the count.
void Ask_Symbol_Count(int& count);
