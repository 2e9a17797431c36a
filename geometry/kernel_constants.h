#pragma once
// Constants of the geometry kernel. Thresholds written as single-precision
// decimals are the single value widened to double and are compared as that
// exact double: stored results of other subsystems depend on them.

namespace yv {

// The engine's degree factor (deliberately not the full-precision pi/180).
inline constexpr double kDegreeFactor = 0.017453292519943;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kHalfPi = 1.5707963267948966;
// A sweep above this collapses to zero: 2 pi - 0.0001.
inline constexpr double kNearFullTurn = 6.2830853071795865;

// The single-precision value of a decimal constant, widened to double.
constexpr double single(float value) { return static_cast<double>(value); }

inline constexpr double kTiny20 = 1e-20;               // double
inline constexpr double kSingle1e24 = single(1e-24f);  // 1.0000000195414814e-24
inline constexpr double kSingle1e16 = single(1e-16f);  // 1.0000000168623835e-16
inline constexpr double kSingle1e10 = single(1e-10f);  // 1.000000013351432e-10
inline constexpr double kSingle1e6 = single(1e-6f);    // 9.99999997475243e-07
inline constexpr double kSingle1e5 = single(1e-5f);    // 9.99999974737875e-06
inline constexpr double kSingle1e4 = single(1e-4f);    // 9.99999974737875e-05
// Start distance of the nearest and farthest point searches.
inline constexpr double kSearchStart = single(1e16f);  // 1.0000000272564224e16

}  // namespace yv
