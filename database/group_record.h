#pragma once
// Group record: 19 words, record n of the group store (name in the group
// name store, record n).
#include "database/word_record.h"

namespace yv::group {
inline constexpr int kWords = 19, kBytes = 76, kPerPage = 32;
inline constexpr int kLowPoint = 0, kHighPoint = 1, kLowSymbol = 2, kHighSymbol = 3;
inline constexpr int kExtents2D = 7;  // x max, x min, y max, y min (words 7-14)
inline constexpr int kNewLow = 3200000;
inline constexpr int kNameBytes = 8, kNamesPerPage = 512;
}  // namespace yv::group

using Group_Record = yv::Word_Record<yv::group::kWords>;
