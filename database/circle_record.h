#pragma once
// Circle record (circles, arcs, ellipses): 26 words.
#include "database/word_record.h"

namespace yv::circle {
inline constexpr int kWords = 26, kBytes = 104, kPerPage = 32;
inline constexpr int kCentre = 0;  // 0 free, negative while flagged
inline constexpr int kStart = 1;
inline constexpr int kEnd = 2;        // 0 full circle
inline constexpr int kRatio = 3;      // axis ratio x kRatioScale; 0 circular
inline constexpr int kAxisPoint = 4;  // 0 = the start point
inline constexpr int kStyle = 5;
inline constexpr int kLayer = 6;
inline constexpr int kResolution = 7;  // halves: low = chord resolution 3..128
inline constexpr int kAngles = 8;      // three doubles, words 8-13
inline constexpr int kExtents = 14;    // words 14-25
inline constexpr int kNewZeroWords = 14;
inline constexpr int kRatioScale = 10000;
inline constexpr int kDefaultResolution = 32;
}  // namespace yv::circle

using Circle_Record = yv::Word_Record<yv::circle::kWords>;
