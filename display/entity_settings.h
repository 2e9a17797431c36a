#pragma once
// Taking the current settings from an entity the user points at: its layer,
// pen, line style and line type, and by class its text, hatch or dimension
// settings.

namespace yv::entity_settings {
inline constexpr int kPickMessage = 716;
// The pick code that admits every entity class.
inline constexpr int kAnyClass = 99;
}  // namespace yv::entity_settings

// class 0 lets the user pick an entity of any class.
void Take_Settings_From_Entity(int cls);
// The layer number of entity n of class 2 to 7; 0 for other classes.
int Entity_Layer_Number(int cls, int n);
// The loaded dimension's kind, format, style and text words, tolerances and
// measurement scale become the current dimension settings.
void Take_Dimension_Settings();
