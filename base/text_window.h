#pragma once
// The text window below the drawing and the on-screen panel: the line writer
// of the prompt and message lines.
#include <string>
#include <string_view>
#include <vector>

// Writes the used part of a text (at most 512 characters) as the next line of
// the text window.
void Write_Text_Window_Line(std::string_view text, int length);

// Closes the on-screen panel with the given handle.
void Close_Panel(int handle);

namespace yv {
// The lines written to the text window so far (kept also while there is no
// window to show them).
const std::vector<std::string>& textWindowLines();
void clearTextWindowLines();
}  // namespace yv
