#pragma once
// The option dialog of the commands that change or select entities by their
// attributes: which attributes count, the kind toggle, and whether to work
// on a range of numbers.

namespace yv::selection_options {
inline constexpr int kKindToggle = 99999, kAll = -1;
inline constexpr int kTitle = -2137, kItems = 9;
}  // namespace yv::selection_options

// result: -1 all, 99999 the kind toggle, or a decimal number of 0 and 1
// digits (items 2 to 6); second: units digit 1 when a number range was
// asked for, then first and last hold the class's range; status 1 when
// cancelled, else 0.
void Selection_Options_Prompt(int& result, int& second, int cls, int& first, int& last,
                              int& status);
// The class-free form: items 1 to 4 and 6 and the button, every item off at
// the start; OK with none of them on shows the dialog again. second is only
// cleared.
void Selection_Options_Prompt_Any(int& result, int& second, int& status);
