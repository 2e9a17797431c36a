#pragma once
// The Draw menu's display-group commands.

namespace yv::display_group {
inline constexpr int kAxesAndDrawing = 13;  // item 13: 1 the drawing, 2 the axes
}  // namespace yv::display_group

// Runs the display command of the group item and its variant.
void Display_Command_Group(int& item, int& variant);
