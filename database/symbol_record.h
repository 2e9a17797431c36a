#pragma once
// Symbol record (symbols, texts, bitmap and reference symbols): 60 words.
#include "database/word_record.h"

namespace yv::symbol {
inline constexpr int kWords = 60, kBytes = 240, kPerPage = 16;
inline constexpr int kText = 0;  // Text_Ref, 0 none
inline constexpr int kLayer = 1;
inline constexpr int kCode = 2;       // 0 free
inline constexpr int kDirection = 3;  // scale pair cos/sin
inline constexpr int kStyle = 4;
inline constexpr int kSlantSpacing = 5;  // milli pair
inline constexpr int kTie1 = 6;
inline constexpr int kTie2 = 7;
inline constexpr int kHeight = 8;        // double
inline constexpr int kPosition = 10;     // doubles x, y, z (words 10-15)
inline constexpr int kLengthening = 16;  // double
inline constexpr int kWidthRatio = 18;   // double
inline constexpr int kDouble20 = 20;
inline constexpr int kAngles = 22;  // words 22-27
inline constexpr int kDouble28 = 28;
inline constexpr int kKindWords = 30;  // words 30-47
inline constexpr int kExtents = 48;    // words 48-59
inline constexpr int kNewZeroWords = 48;
inline constexpr int kTieNoLengthen = 1600000;  // added to a tie point: no lengthening
inline constexpr int kCircleOtherSense = -9999;
inline constexpr int kBitmapCode = 994;
}  // namespace yv::symbol

using Symbol_Record = yv::Word_Record<yv::symbol::kWords>;

namespace yv::symbol {
inline constexpr int kCurveReferenceBase = 40000000;  // boundary curve n: base + n
inline constexpr int kClipRectangle = 50000000;       // clipped by the frame alone
}  // namespace yv::symbol

// Whether a boundary word (word 7) names a clip: a curve, or the frame.
inline bool Is_Curve_Reference(int word) {
  return word > yv::symbol::kCurveReferenceBase && word <= yv::symbol::kClipRectangle;
}
