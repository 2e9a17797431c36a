#pragma once
// Search modes and messages of the circle search (Find_Nearest_Circle) and
// of the circle picks around it.

namespace yv::nearest_circle {
// 1368: -2 when exactly two circles lie under the pick; -9 and -998 only
// count (minus the count); 999 asks even for a single circle.
inline constexpr int kTwoOrNot = 1368, kExactlyTwo = -2;
inline constexpr int kCountOnly = -9, kCountOnlyToo = -998;
inline constexpr int kAlwaysAsk = 999;
inline constexpr int kCountMessage = 712;
inline constexpr int kSnapPrompt = 784;  // the prompt of Pick_Circle_Snap
}  // namespace yv::nearest_circle
