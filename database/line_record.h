#pragma once
// Line: a point pair and an attribute pair, each two words in its own pair
// store, index = line number.

namespace yv::line {
inline constexpr int kFirstPoint = 0;  // 0 free, negative flagged
inline constexpr int kSecondPoint = 1;
inline constexpr int kStyle = 0;  // attribute pair: style word
inline constexpr int kLayer = 1;  // attribute pair: layer word
inline constexpr int kPairBytes = 8, kPerPage = 512;
}  // namespace yv::line
