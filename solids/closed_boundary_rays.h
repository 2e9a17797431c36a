#pragma once
// The rays of the automatic trace: the first visible line a ray in view
// coordinates meets, ties at a junction decided by the largest turn.

namespace yv::closed_boundary {
// Hit places on the line met.
inline constexpr int kBetween = 0, kAtFirst = 1, kAtSecond = 2;
}  // namespace yv::closed_boundary

// The ray runs from (sx, sy) to (ex, ey); line `excluded` is passed over.
// hitLine 0 when nothing was met; hitCount the lines met.
void Ray_First_Line_Hit(int excluded, double sx, double sy, double ex, double ey, double& hx,
                        double& hy, int& hitCount, int& hitLine, int& hitPlace);
