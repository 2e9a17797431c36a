#pragma once
// Dimension record: 41 words; further points in its chain (head node
// dimension chain offset + dimension number).
#include "database/word_record.h"

namespace yv::dimension {
inline constexpr int kWords = 41, kBytes = 164, kPerPage = 16;
inline constexpr int kFirstPoint = 0;   // 0 free
inline constexpr int kSecondPoint = 1;  // >= kPointCodeLimit: a code, not a point
inline constexpr int kFurtherCount = 2;
inline constexpr int kReference = 3;  // bands of kReferenceBand
inline constexpr int kTextLengths = 4;
inline constexpr int kWord5 = 5;
inline constexpr int kLayer = 6;
inline constexpr int kKind = 7;  // halves: low = kind code
inline constexpr int kStyle = 8;
inline constexpr int kLengths = 9;  // two doubles, words 9-12
inline constexpr int kReference2 = 13;
inline constexpr int kWord14 = 14;
inline constexpr int kFactors = 15;  // three doubles, 1.0 after a clear
inline constexpr int kText1 = 21;
inline constexpr int kText2 = 22;
inline constexpr int kAngles = 23;   // words 23-28
inline constexpr int kExtents = 29;  // words 29-40
inline constexpr int kNewZeroWords = 29;
inline constexpr int kPointCodeLimit = 3200000;
inline constexpr int kReferenceBand = 1500000;
}  // namespace yv::dimension

using Dimension_Record = yv::Word_Record<yv::dimension::kWords>;
