#pragma once
// The prompts the circle and arc constructions share.

namespace yv::circle_prompts {
inline constexpr int kRadiusMessage = 936, kArcAngleMessage = 935, kShortArcMessage = 798;
inline constexpr int kSidePointMessage = 596;
}  // namespace yv::circle_prompts

// A point (free or existing) after window message `message`; cancelled 1
// when the user cancelled.
void Ask_Point_Or_Cancel(int message, double& x, double& y, double& z, int& cancelled);
// The radius, offered as the remembered one (mode 1 makes radius the
// remembered one first); status 0 answered: radius and the remembered one
// become the answer.
void Ask_Radius(double& radius, int mode, int& status);
// The arc angle in radians (the remembered degrees offered); 0 when
// cancelled.
void Ask_Arc_Angle(double& angle);
// 1 the short arc (also for a cancelled question), -1 the long arc.
void Ask_Short_Arc(int& choice);
