#pragma once
// The thickness question of Set > Terminator Line Thickness.

namespace yv::terminator_thickness {
inline constexpr int kQuestion = 4054;
// Line-style codes a terminator may be drawn with; 0 is the line's own.
inline constexpr int kThinnest = 0, kThickest = 31;
}  // namespace yv::terminator_thickness

// Asks a terminator's line thickness on the prompt line, value (in) the
// default; a cancelled question or a negative answer gives -1: nothing
// given.
void Ask_Terminator_Thickness(int& value);
