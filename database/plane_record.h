#pragma once
// Plane (surface) record: 25 words; outline point words in its chain (head
// node plane chain offset + plane number).
#include "database/word_record.h"

namespace yv::plane {
inline constexpr int kWords = 25, kBytes = 100, kPerPage = 32;
inline constexpr int kStyle = 0;  // -9999 free, negative hidden
inline constexpr int kLayer = 1;
inline constexpr int kKindHatch = 2;  // -999 plain, -900-k generated kind k, else hatch halves
inline constexpr int kHoleOf = 3;
inline constexpr int kSurfaceWord = 4;
inline constexpr int kAngles = 5;    // words 5-10
inline constexpr int kFactor = 11;   // double, 1.0 unless set
inline constexpr int kExtents = 13;  // words 13-24
inline constexpr int kNewZeroWords = 13;
inline constexpr int kFree = -9999;
inline constexpr int kPlain = -999;
inline constexpr int kGeneratedBase = -900;
}  // namespace yv::plane

using Plane_Record = yv::Word_Record<yv::plane::kWords>;
