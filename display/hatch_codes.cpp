// Hatch codes decoded into the line families of the hatch being drawn, the
// hatch settings new planes take, and the spacing table.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/engine_reset.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "geometry/drawing_scale.h"

YV_ENGINE_RECORD(Hatch_State_Common_Record, Hatch_State_Common);

using namespace yv::hatch;

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kNearMinusOne = 1e-6;

// Per group: lines per pattern cycle and the first spacing entry.
struct Group {
  int lines, firstEntry;
};
constexpr Group kGroupTable[kGroups + 1] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 6}};

// Per angle index 1..8: degrees, cosine and sine as tabled.
struct Angle {
  double degrees, cosine, sine;
};
constexpr Angle kAngleTable[kCrossings + 1] = {{0, 1, 0},
                                               {0, 1, 0},
                                               {30, 0.866025403784443, 0.5},
                                               {45, 0.7071067811865569, 0.7071067811865569},
                                               {60, 0.5, 0.866025403784443},
                                               {-90, 0, -1},
                                               {120, -0.5, 0.866025403784443},
                                               {135, -0.7071067811865569, 0.7071067811865569},
                                               {150, -0.866025403784443, 0.5}};

constexpr double kDefaultSpacings[kSpacingEntries] = {2, 4, 6, 2, 4, 2, 4, 6};

// Pattern P (1..40) and crossing variant X (0 none, else 1..8) of a code.
void splitCode(int m, int& pattern, int& crossing) {
  crossing = 0;
  if (m <= kPatterns) {
    pattern = m;
    return;
  }
  pattern = m % kPatterns == 0 ? kPatterns : m % kPatterns;
  crossing = (m - pattern) / kPatterns + 1;
  if (crossing > kCrossings) crossing = 1;
}

void clearFamilies(Hatch_State_Common_Record& h) {
  h.lineCount = 0;
  h.crossingCount = 0;
  for (auto& family : h.spacing) std::fill(std::begin(family), std::end(family), 0.0);
  h.cosine = h.crossCosine = 1.0;
  h.sine = h.crossSine = 0.0;
  h.solidExtentsSet = 0;
}

// The spacing of the lines of a solid fill.
double solidSpacing(const Hatch_State_Common_Record& h) {
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  if (d.fastDraw != 0) return h.fastDrawFillSpacing * d.baseScale;
  return h.fillLineSpacing * 0.999 * std::max(d.baseScale, d.drawingScale);
}

}  // namespace

void Decode_Hatch_Code(int hatchCode, int fillKind, int referencePoint, int angleWord) {
  Hatch_State_Common_Record& h = Hatch_State_Common;
  h.hatchCode = hatchCode;
  h.fillKind = fillKind;
  h.referencePoint = referencePoint;
  h.angleWord = angleWord;
  const int m = hatchCode & kCodeBits;
  if (m == 0) {
    h.hatchCode = 0;
    // Nothing of an earlier plane's families may carry over to this one.
    clearFamilies(h);
    if (fillKind != kSolidFill) return;
    h.lineCount = 1;
    h.spacing[0][0] = solidSpacing(h);
    h.cosine = kSolidMarker;
    h.sine = 0.0;
    return;
  }
  int pattern = 0, crossing = 0;
  splitCode(m, pattern, crossing);
  const int angleIndex = pattern % kCrossings + 1;
  const int group = (pattern - 1) / kCrossings + 1;
  const Group& g = kGroupTable[group];
  const double scale = Drawing_Scale_Common.baseScale * Hatch_Scale_Factor();
  h.lineCount = g.lines;
  for (int k = 0; k < kMaxLines; ++k) {
    const double s = k < g.lines ? scale * h.spacingTable[g.firstEntry - 1 + k] : 0.0;
    h.spacing[0][k] = h.spacing[1][k] = s;
  }
  double degrees = kAngleTable[angleIndex].degrees;
  if (angleWord != 0) {
    degrees = angleWord / 10.0;
    h.cosine = std::cos(degrees * kDegree);
    h.sine = std::sin(degrees * kDegree);
  } else {
    h.cosine = kAngleTable[angleIndex].cosine;
    h.sine = kAngleTable[angleIndex].sine;
  }
  h.crossingCount = 0;
  if (crossing != 0) {
    h.crossingCount = h.lineCount;
    const double cross = (degrees + kAngleTable[crossing].degrees) * kDegree;
    h.crossCosine = std::cos(cross);
    h.crossSine = std::sin(cross);
    if (std::abs(h.crossCosine + 1.0) < kNearMinusOne) h.crossCosine = 1.0;
    if (std::abs(h.crossSine + 1.0) < kNearMinusOne) h.crossSine = 1.0;
  }
  if (fillKind == kSolidFill) {
    const double s = group * solidSpacing(h);
    for (auto& family : h.spacing)
      for (int k = 0; k < h.lineCount; ++k) family[k] = s;
  }
}

void Load_Current_Hatch_State() {
  const Hatch_State_Common_Record& h = Hatch_State_Common;
  Decode_Hatch_Code(h.currentHatchCode, h.currentFillKind, h.currentReferencePoint,
                    h.currentAngleWord);
}

void Get_Current_Hatch(int& hatchCode, int& fillKind, int& referencePoint, int& angleWord,
                       double& scale) {
  const Hatch_State_Common_Record& h = Hatch_State_Common;
  hatchCode = h.currentHatchCode;
  fillKind = h.currentFillKind;
  referencePoint = h.currentReferencePoint;
  angleWord = h.currentAngleWord;
  scale = h.currentScale;
}

void Set_Current_Hatch(int hatchCode, int referencePoint, double scale) {
  Hatch_State_Common.currentHatchCode = hatchCode;
  Hatch_State_Common.currentReferencePoint = referencePoint;
  Hatch_State_Common.currentScale = scale;
}

void Set_Hatch_Angle_Setting(double degrees) {
  Hatch_State_Common.currentAngleWord = static_cast<int>(std::lround(degrees * 10.0));
}

void Set_Fill_Kind_Setting(int kind) {
  Hatch_State_Common.currentFillKind = kind;
  Hatch_State_Common.fillKind = kind;
}

void Set_Hatch_Spacings(const int* words) {
  double* table = Hatch_State_Common.spacingTable;
  std::copy(std::begin(kDefaultSpacings), std::end(kDefaultSpacings), table);
  for (int g = 1; g <= kGroups; ++g) {
    int w = words[g - 1];
    if (w <= 0) continue;
    for (int l = 0; l < kGroupTable[g].lines; ++l) {
      table[kGroupTable[g].firstEntry - 1 + l] = (w % kSpacingBase) * kSpacingUnit;
      w /= kSpacingBase;
    }
  }
}

double Hatch_Scale_Factor() {
  const double f = Current.plane.rec.dbl(yv::plane::kFactor);
  return f == 0.0 ? 1.0 : f;
}

void Hatch_Angle_For_Direction(int hatchCode, int& angleWord, double c, double s) {
  const int m = hatchCode & kCodeBits;
  if (m == 0 || angleWord != 0) return;
  int pattern = 0, crossing = 0;
  splitCode(m, pattern, crossing);
  const double direction = std::copysign(std::acos(std::clamp(c, -1.0, 1.0)), s) / kDegree;
  angleWord =
      static_cast<int>(std::lround(10.0 * (direction + kAngleTable[pattern % 8 + 1].degrees)));
  if (angleWord == 0) angleWord = 1;
}

void Decode_Hatch_Pattern_Words() {
  Set_Hatch_Spacings(&Drawing_Counts.w[yv::counts::kHatchPatternBase + 1]);
}
