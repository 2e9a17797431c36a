#pragma once
// The repeat option of the text command: a composed text repeated between
// two points, its width ratio (or its spacing) fitted so that the copies
// fill the distance.
#include <string>

namespace yv::text_repeat {
inline constexpr int kSpacingMessage = 367, kCentredMessage = 477, kPointsMessage = 496;
inline constexpr int kCentreFirst = 767, kCentreLast = 775, kCountPrompt = 1004;
inline constexpr int kCountShown = 649, kPlacedShown = 650, kOneString = 840;
inline constexpr int kRatioShown = 618, kLengthShown = 698, kNewRatioShown = 697;
inline constexpr int kChangeRatio = 726, kMoveEnd = 817, kIntoSpacing = 811;
inline constexpr int kSpacingShown = 660, kNewSpacingShown = 699;
inline constexpr int kMostRepetitions = 999, kLongestString = 512, kTooLong = 62;
inline constexpr double kRatioTolerance = 0.01;
}  // namespace yv::text_repeat

// How the copies fill a length L: count given (0 or less: L over the text
// width, rounded, at least 1) and the width ratio that makes count texts of
// the given width at ratio r as long as L.
struct Repeat_Fit {
  int count = 1;
  double ratio = 1.0;
};
Repeat_Fit Fit_Repeated_Text(double length, double textWidth, double ratio, int count);
// The spacing that takes up the same difference instead (new ratio / old - 1).
double Repeat_Spacing(double oldRatio, double newRatio);
// The repeat option: composes texts and repeats each between two points
// until the composition comes back empty or a question is cancelled.
void Repeat_Texts();
