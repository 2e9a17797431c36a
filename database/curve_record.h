#pragma once
// Curve record: 21 words; its point words lie in its chain (head node
// curve chain offset + curve number).
#include "database/word_record.h"

namespace yv::curve {
inline constexpr int kWords = 21, kBytes = 84, kPerPage = 32;
inline constexpr int kStyle = 0;  // -9999 free, negative hidden
inline constexpr int kLayer = 1;
inline constexpr int kKind = 2;     // low half: 2 point-to-point, 10 x order + 4 spline
inline constexpr int kAngles = 3;   // words 3-8
inline constexpr int kExtents = 9;  // words 9-20
inline constexpr int kFree = -9999;
inline constexpr int kPointToPoint = 2;
}  // namespace yv::curve

using Curve_Record = yv::Word_Record<yv::curve::kWords>;
