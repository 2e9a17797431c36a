#pragma once
// Taking the current settings from an entity the user points at: its layer,
// pen, line style and line type, and by class its text, hatch or dimension
// settings.

#include <string>

namespace yv::entity_settings {
inline constexpr int kPickMessage = 716;
// The pick code that admits every entity class.
inline constexpr int kAnyClass = 99;
}  // namespace yv::entity_settings

// class 0 lets the user pick an entity of any class.
void Take_Settings_From_Entity(int cls);
// The layer number of entity n of class 2 to 7; 0 for other classes.
int Entity_Layer_Number(int cls, int n);
// The kind, format word, style word and its tolerance-mode half, signed
// text-height code, terminator word (start and end kinds and sizes), the two
// tolerance values (kind 10: the bearing format and value 2), word 13 and the
// measurement scale of a dimension, and its prefix and suffix, become the
// current dimension settings.
void Set_Dimension_Settings(int kind, int format, int style, int mode, int heightCode,
                            int terminatorWord, double tolerance1, double tolerance2, int word13,
                            double measurementScale, const std::string& prefix,
                            const std::string& suffix);
// The settings of the dimension the generator drew last (as the pick has
// just redrawn it) become the current dimension settings.
void Take_Dimension_Settings();
