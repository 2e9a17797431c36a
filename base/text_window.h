#pragma once
// The line writer of the prompt and message lines: the lines are kept here and
// shown in the text window below the drawing through the text-window hook
// (base/system_hooks.h).
#include <deque>
#include <string>
#include <string_view>

// Writes the used part of a text (at most 512 characters) as the next line of
// the text window.
void Write_Text_Window_Line(std::string_view text, int length);

namespace yv {
// The lines written to the text window so far (kept also while there is no
// window to show them; the oldest go first once the window holds its most).
const std::deque<std::string>& textWindowLines();
void clearTextWindowLines();
}  // namespace yv
