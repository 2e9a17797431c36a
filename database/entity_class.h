#pragma once
// Entity classes and the entity word that names one entity in the reference
// chains, the display dispatch and the group list.

namespace yv {

inline constexpr int kPointClass = 1;
inline constexpr int kLineClass = 2;
inline constexpr int kCurveClass = 3;
inline constexpr int kCircleClass = 4;
inline constexpr int kSymbolClass = 5;
inline constexpr int kPlaneClass = 6;
inline constexpr int kDimensionClass = 7;
inline constexpr int kAttributeClass = 8;  // journal codes only
inline constexpr int kClassCount = 7;

// Entity word bands: line n = n, the others base + n, point n = -n (group
// list only).
inline constexpr int kCurveWordBase = 40000000;
inline constexpr int kCircleWordBase = 50000000;
inline constexpr int kSymbolWordBase = 60000000;
inline constexpr int kPlaneWordBase = 70000000;
inline constexpr int kDimensionWordBase = 80000000;

// The entity word of entity n of a class.
inline int entityWord(int cls, int n) {
  switch (cls) {
    case kPointClass: return -n;
    case kLineClass: return n;
    case kCurveClass: return kCurveWordBase + n;
    case kCircleClass: return kCircleWordBase + n;
    case kSymbolClass: return kSymbolWordBase + n;
    case kPlaneClass: return kPlaneWordBase + n;
    default: return kDimensionWordBase + n;
  }
}

// Decodes a positive entity word into class and number, bands from the top.
inline void decodeEntityWord(int word, int& cls, int& n) {
  if (word > kDimensionWordBase) {
    cls = kDimensionClass;
    n = word - kDimensionWordBase;
  } else if (word > kPlaneWordBase) {
    cls = kPlaneClass;
    n = word - kPlaneWordBase;
  } else if (word > kSymbolWordBase) {
    cls = kSymbolClass;
    n = word - kSymbolWordBase;
  } else if (word > kCircleWordBase) {
    cls = kCircleClass;
    n = word - kCircleWordBase;
  } else if (word > kCurveWordBase) {
    cls = kCurveClass;
    n = word - kCurveWordBase;
  } else if (word > 0) {
    cls = kLineClass;
    n = word;
  } else {
    cls = kPointClass;
    n = -word;
  }
}

}  // namespace yv
