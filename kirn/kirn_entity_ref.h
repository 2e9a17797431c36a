#pragma once
// Entities as KIRN programs name them: one integer, +n for point n, -n for
// line n and -(band + n) for the other kinds, and the seven-bit kind masks
// the selection and pick built-ins take (1 point, 2 line, 4 circle, 8 curve,
// 16 plane, 32 symbol, 64 dimension).

namespace yv::kirn {

enum Kind_Bit {
  kPointBit = 1,
  kLineBit = 2,
  kCircleBit = 4,
  kCurveBit = 8,
  kPlaneBit = 16,
  kSymbolBit = 32,
  kDimensionBit = 64,
};

inline constexpr int kCurveBand = 40000000;
inline constexpr int kCircleBand = 50000000;
inline constexpr int kSymbolBand = 60000000;
inline constexpr int kPlaneBand = 70000000;
inline constexpr int kDimensionBand = 80000000;
inline constexpr int kBandWidth = 10000000;

struct Entity_Ref {
  int kind = 0;    // one Kind_Bit, 0 for a reference that names nothing
  int number = 0;  // the record number of that kind
};

// The band of a kind other than point and line.
constexpr int bandOf(int kind) {
  switch (kind) {
    case kCurveBit: return kCurveBand;
    case kCircleBit: return kCircleBand;
    case kSymbolBit: return kSymbolBand;
    case kPlaneBit: return kPlaneBand;
    case kDimensionBit: return kDimensionBand;
    default: return 0;
  }
}

constexpr int encodeEntityRef(int kind, int number) {
  if (kind == kPointBit) return number;
  if (kind == kLineBit) return -number;
  return -(bandOf(kind) + number);
}

constexpr Entity_Ref decodeEntityRef(int ref) {
  if (ref > 0) return {kPointBit, ref};
  if (ref == 0) return {};
  const long long m = -static_cast<long long>(ref);
  if (m < kCurveBand) return {kLineBit, static_cast<int>(m)};
  constexpr int kinds[] = {kCurveBit, kCircleBit, kSymbolBit, kPlaneBit, kDimensionBit};
  for (int kind : kinds)
    if (m > bandOf(kind) && m < bandOf(kind) + kBandWidth)
      return {kind, static_cast<int>(m - bandOf(kind))};
  return {};
}

}  // namespace yv::kirn
