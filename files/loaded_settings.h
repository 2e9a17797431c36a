#pragma once
// The settings block of the drawing being read (its 80 words, its 100
// reals and its stored origin), kept at the positions the drawing's own
// counts block uses, and the positions of the settings the merge takes over.
#include <cstdint>

namespace yv::settings {
inline constexpr int kWords = 80, kReals = 100;
inline constexpr int kFileUnitWord = 32;       // the unit index the drawing was saved in (1-5)
inline constexpr int kUnitFollowerWord = 33;   // the drawing-state word after the unit index
inline constexpr int kUnitStateWord = 110, kUnitFollowerStateWord = 111;
inline constexpr int kReferenceCountWord = 41; // number of reference points (0-2)
inline constexpr int kReferenceNameWords = 42; // 2 words (8 characters) per reference point
inline constexpr int kReferencePoints = 2, kNameWordsPerPoint = 2;
inline constexpr int kRealReferencePoints = 1; // reals 1-3 the first point, 4-6 the second
inline constexpr int kRealDrawingScale = 9;
inline constexpr int kRealDisplayFactor = 10;
inline constexpr int kRealDashLengths = 16, kDashLengths = 18;
inline constexpr int kRealGridX = 46, kRealGridY = 47;
inline constexpr double kDefaultDash = 5.0;
}  // namespace yv::settings

struct Drawing_Settings_Common {
  int version = 0;
  std::int32_t w[yv::settings::kWords + 1] = {};
  double r[yv::settings::kReals + 1] = {};
  double origin[3] = {0, 0, 0};
  int held = 0;  // 1 once a read filled the block
};
extern Drawing_Settings_Common Drawing_Settings;
