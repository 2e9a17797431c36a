#pragma once
// The line-type choice command: the line type new entities get, the repeat
// length of a line type, or the settings of a picked entity.

namespace yv::line_choice {
inline constexpr int kChoose = 1, kChooseForCaller = -1, kRepeatLength = 2, kTakeSettings = 9;
inline constexpr int kChooseMessage = 285, kNotValidMessage = 130, kSymbolMessage = 393;
inline constexpr int kLengthMessage = 1005, kNotFoundMessage = 2586;
inline constexpr double kShortestLength = 0.001, kLongestLength = 10000.0;
}  // namespace yv::line_choice

// mode: 1 choose, -1 choose for a caller (no symbol pick, no pattern set-up
// afterwards, a cancel leaves the current line type at -1), 2 (or any other)
// change a line type's repeat length, 9 take the settings of a picked entity.
void Choose_Line_Type(int mode);
// The symbol a symbol line type repeats (its alternate auxiliary code): the
// status above 2 when the user gave none.
void Choose_Line_Type_Symbol(int mode, int& reference, int& status);
