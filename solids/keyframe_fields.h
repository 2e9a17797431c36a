#pragma once
// The texts of keyframe rows "(i10,i3,i2,i2,i3,3f10.3,3f8.3)" and trails
// "(5i3,3a12)", written and read field by field with the formatted-read
// rules (blanks ignored, an all-blank field 0).
#include <string>
#include <string_view>

#include "solids/animation_keyframes.h"

namespace yv::animation {
std::string rowText(const Keyframe_Row& row);
// False when a field does not read; scales below 0.001 read as 1.0.
bool readRow(std::string_view text, Keyframe_Row& row);
std::string trailText(const Trail_Row& trail);
bool readTrail(std::string_view text, Trail_Row& trail);
// A count text: a left-justified integer of 1 to 10.
bool readCount(std::string_view text, int& count);
std::string trimmed(std::string_view text);
}  // namespace yv::animation
