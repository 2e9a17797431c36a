#pragma once
// Curve record: 21 words; its point words lie in its chain (head node
// curve chain offset + curve number).
#include "database/word_record.h"

namespace yv::curve {
inline constexpr int kWords = 21, kBytes = 84, kPerPage = 32;
inline constexpr int kStyle = 0;  // -9999 free, negative hidden
inline constexpr int kLayer = 1;
// Low half the kind: 0, 1 and negative smooth curves through the points, 2
// and 3 Bezier curves, 6 and 7 polylines with arc pieces, 11 and up
// B-splines of order kind / 10 + 1; high half the first record of the
// curve's saved points (0 none).
inline constexpr int kKind = 2;
inline constexpr int kAngles = 3;   // words 3-8
inline constexpr int kExtents = 9;  // words 9-20
inline constexpr int kFree = -9999;
// Straight pieces from point to point: a polyline.
inline constexpr int kPointToPoint = 6;
}  // namespace yv::curve

using Curve_Record = yv::Word_Record<yv::curve::kWords>;
