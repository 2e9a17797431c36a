/*
 * Turns a hatch's pattern, angle and percentage into the fill words of the plane held in
 * Current.plane. Only the record in memory changes, so the right plane must be current before the
 * call and be stored after it.
 */
#include "exchange/dxf_hatch_style.h"

#include <array>
#include <cmath>

#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"

namespace {

// The lowest percentage of each density class, densest first.
constexpr std::array<int, 14> kClassFloors = {100, 88, 75, 62, 50, 38, 25, 18, 12, 9, 6, 3, 1, 0};
// The base angle of a program hatch pattern by its number mod 8, degrees.
constexpr std::array<int, 8> kBaseAngles = {0, 30, 45, 60, 90, 120, 135, 150};
constexpr int kSolid = -1, kLastProgramPattern = 1000;
constexpr int kTenthsInCircle = 3600;

}  // namespace

void Dxf_Density_Class(int percent, int& density_class) {
  density_class = 0;
  // The floors fall, so the first one not above percent decides: 60 misses 100, 88, 75 and 62,
  // meets 50 at index 4 and gives class 5. A negative percent meets none and leaves 0.
  for (std::size_t k = 0; k < kClassFloors.size(); ++k) {
    if (kClassFloors[k] <= percent) {
      density_class = static_cast<int>(k) + 1;
      return;
    }
  }
}

void Dxf_Hatch_Style(int pattern, double angle, int percent, int& fill_code) {
  Plane_Record& r = Current.plane.rec;
  int tenths = 0, patternHalf = 0;
  if (pattern == kSolid) {
    Dxf_Density_Class(percent, fill_code);
    r.setDbl(yv::plane::kFactor, 1.0);
  } else if (pattern >= 0 && pattern <= kLastProgramPattern) {
    // Pattern 10 at 22.5 degrees takes base angle 45 (10 mod 8 is 2), so 450 + 225 gives 675
    // tenths.
    tenths = kBaseAngles[static_cast<std::size_t>(pattern % 8)] * 10 +
             static_cast<int>(std::lround(angle * 10));
    fill_code = 0;
    patternHalf = pattern;
  } else {
    fill_code = pattern;  // 1000 + the symbol of a symbol fill
    tenths = static_cast<int>(std::lround(angle * 10));
  }
  while (tenths > kTenthsInCircle) tenths -= kTenthsInCircle;
  r.w[yv::plane::kSurfaceWord] = tenths;
  Join_Halves(r.w[yv::plane::kKindHatch], fill_code, patternHalf);
}
