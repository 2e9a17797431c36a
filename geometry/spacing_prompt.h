#pragma once
// The choice and spacing prompt of the point series: one of three choices
// and a count in the option dialog, then (unless the first choice is taken)
// the spacing values one by one, repeated to fill the 101 slots.

namespace yv::spacing {
inline constexpr int kSlots = 101;
inline constexpr int kTitle = 2188;
inline constexpr int kFirstPrompt = 1038;  // 1038 .. 1041: three choices, the count
inline constexpr int kSpacingQuestion = 1033;
inline constexpr int kListMessage = 536;
inline constexpr int kTooManyMessage = 72;
inline constexpr int kCancelled = 1;
}  // namespace yv::spacing

// s holds the 101 spacings (slot 1 at s[0]). mode on entry 0: only the first
// two choices, the dialog ending at the first answer; otherwise all three
// and the count, shown again until confirmed, and mode 2 on return when the
// third choice is taken. count: the count typed, below limit. status 0, 1
// when the dialog is cancelled, or the status of the spacing question that
// was broken off (the values entered so far kept).
void Ask_Spacing_Options(double* s, int limit, int& mode, int& count, int& status);
// Forgets the choice and count kept between calls.
void resetSpacingOptions();
