#pragma once
// The lines of the animation list (.KYM) that Write_Animation_List writes.
#include <string>
#include <vector>

namespace yv::animation {
// Each line without its newline; the frame lines are 259 characters long.
std::vector<std::string> animationListLines(const std::string& base, int frames, int timeTenths);
}  // namespace yv::animation
