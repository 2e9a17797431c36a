#pragma once
// The construction snaps of the point input: the point that makes a line
// from the last point perpendicular to a line or circle, parallel to a line
// or tangent to a circle.

namespace yv::construction_snap {
inline constexpr int kDone = 0, kFailed = 1;
inline constexpr int kOnEntityMessage = 489, kRaiseQuestion = 764, kSidePrompt = 388;
inline constexpr int kNextPointPrompt = 446, kTangentExtentPrompt = 790;
inline constexpr int kPerpendicularEllipse = 58, kTangentEllipse = 56, kInsideCircle = 167;
}  // namespace yv::construction_snap

// x, y, z out: the point that makes a line from (fromX, fromY, fromZ)
// perpendicular to the entity (class 2 a line, 4 a circle); status 0 done,
// 1 failed.
void Perpendicular_Snap(double& x, double& y, double& z, double fromX, double fromY, double fromZ,
                        int kind, int entity, int& status);
// x, y in: the cursor position (it chooses between two tangents); out: the
// point that makes a line from the last point parallel to the line or
// tangent to the circle. z stays as the caller set it.
void Parallel_Tangent_Snap(double& x, double& y, double& z, double fromX, double fromY,
                           double fromZ, int kind, int entity, int& status);
