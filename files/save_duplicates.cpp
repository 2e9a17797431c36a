// Keys of the duplicate search of a save.
#include "files/save_duplicates.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/chains.h"
#include "database/entity_class.h"
#include "files/drawing_chain.h"
#include "files/save_numbering.h"
#include "files/stored_records.h"

namespace yv::drawing {

namespace {

template <typename R>
void realsOf(const R& r, int at, int count, Entity_Key& k) {
  for (int i = 0; i < count; ++i) k.reals.push_back(r.dbl(at + 2 * i));
}

// Extents are kept apart from the other reals because they alone are compared with a tolerance.
template <typename R>
void extentsOf(const R& r, int at, Entity_Key& k) {
  for (int i = 0; i < 6; ++i) k.extents[i] = r.dbl(at + 2 * i);
}

// The sign is carried around the lookup, since newNumber gives 0 for a negative number. If point
// 12 was merged into a point whose new number is 9, 12 gives 9 and -12 gives -9, so entities on
// either point get the same key.
int point(int p) { return newNumber(kPointClass, std::abs(p)) * (p < 0 ? -1 : 1); }

void text(int ref, Entity_Key& k) {
  const std::string t = storedText(ref);
  // The length goes in first, so that two texts in a row cannot run together: "AB" and "C" differ
  // from "A" and "BC".
  k.words.push_back(static_cast<std::int64_t>(t.size()));
  for (char c : t) k.words.push_back(static_cast<unsigned char>(c));
}

// A line reference m x 1500000 + line below 3000000; other values stay.
int lineRef(int w) {
  if (w < 1 || w >= kLineRefLimit) return w;
  return (w / kLineBand) * kLineBand + newNumber(kLineClass, w % kLineBand);
}

Entity_Key curveKey(int n) {
  const Curve_Record r = storedCurve(n);
  Entity_Key k;
  // The kind word is not compared.
  k.words = {r.w[curve::kStyle], r.w[curve::kLayer]};
  realsOf(r, curve::kAngles, 3, k);
  extentsOf(r, curve::kExtents, k);
  for (int w : chainWords(Chains.curveOffset + n)) {
    const int m = std::abs(w);
    // Far words hold no point and stay as they are. For an offset word the base is taken off, the
    // point renumbered, and base and sign put back: -(base + 12) becomes -(base + 9) when point 12
    // is now 9.
    if (m >= kFarWord)
      k.words.push_back(w);
    else if (m > kOffsetPointBase)
      k.words.push_back((w < 0 ? -1 : 1) * (kOffsetPointBase + point(m - kOffsetPointBase)));
    else
      k.words.push_back(point(w));
  }
  return k;
}

Entity_Key circleKey(int n) {
  const Circle_Record r = storedCircle(n);
  Entity_Key k;
  k.words = {point(r.w[circle::kCentre]), point(r.w[circle::kStart]),     point(r.w[circle::kEnd]),
             r.w[circle::kRatio],         point(r.w[circle::kAxisPoint]), r.w[circle::kStyle],
             r.w[circle::kLayer],         r.w[circle::kResolution]};
  realsOf(r, circle::kAngles, 3, k);
  extentsOf(r, circle::kExtents, k);
  return k;
}

Entity_Key planeKey(int n) {
  const Plane_Record r = storedPlane(n);
  Entity_Key k;
  int kindWord = r.w[plane::kKindHatch];
  // The low half is read as a signed 16-bit number, so 0xffff counts as -1 and not as 65535. Above
  // the symbol base it names a symbol, which is renumbered while the high half stays.
  const int low = static_cast<std::int16_t>(kindWord & 0xffff);
  if (kindWord >= -799 && low > kPlaneSymbolBase)
    kindWord = (kindWord & ~0xffff) |
               ((kPlaneSymbolBase + newNumber(kSymbolClass, low - kPlaneSymbolBase)) & 0xffff);
  k.words = {r.w[plane::kStyle], r.w[plane::kLayer], kindWord, point(r.w[plane::kHoleOf]),
             r.w[plane::kSurfaceWord]};
  realsOf(r, plane::kAngles, 4, k);
  extentsOf(r, plane::kExtents, k);
  // Surfaces and point lists hold structure words besides points: their
  // chains must be equal word for word.
  const int kind = r.w[plane::kKindHatch] < -799 ? -r.w[plane::kKindHatch] - 900 : 1;
  // A word below -799 holds the kind as -900 - kind, so -963 gives 63; other words count as kind
  // 1.
  if (kind == kSurfaceKind63 || kind == kSurfaceKind64 || kind == kPointListKind) {
    for (int w : chainWords(Chains.planeOffset + n)) k.words.push_back(w);
    return k;
  }
  // Corners through the new point numbers; an edge word after a negative
  // corner through the new curve or circle number.
  bool edge = false;
  // In the words 5, -6, 20, 7 the 20 follows a negative corner and is a circle, while 5, -6 and 7
  // are corners; -20 in its place would be a curve.
  for (int w : chainWords(Chains.planeOffset + n)) {
    if (edge) {
      // Cleared before the next word, so that a negative edge word is not taken for a negative
      // corner.
      edge = false;
      if (std::abs(w) < kFarWord && w != kEdgeStop && w != kEdgeStop2 && w != kEdgeLost)
        w = w < 0 ? -newNumber(kCurveClass, -w) : newNumber(kCircleClass, w);
      k.words.push_back(w);
      continue;
    }
    k.words.push_back(point(w));
    edge = w < 0;
  }
  return k;
}

Entity_Key dimensionKey(int n) {
  const Dimension_Record r = storedDimension(n);
  Entity_Key k;
  const int w1 = r.w[dimension::kSecondPoint];
  // The last decimal digit groups the kinds: 9, 19 and 29 refer to a plane. The circle test takes
  // the whole kind, so 18 goes through lineRef and only 8 names a circle.
  const int kind = r.w[dimension::kKind] & 0xffff, digit = kind % 10 == 0 ? 10 : kind % 10;
  int w3 = r.w[dimension::kReference];
  if (kind == 8)
    w3 = newNumber(kCircleClass, w3);
  else if (digit == 9)
    w3 = newNumber(kPlaneClass, w3);
  else
    w3 = lineRef(w3);
  int w13 = r.w[dimension::kReference2];
  // A negative second reference names a symbol and keeps its sign; the others are line references.
  w13 = w13 < 0 ? -newNumber(kSymbolClass, -w13) : lineRef(w13);
  k.words = {point(r.w[dimension::kFirstPoint]),
             w1 >= 1 && w1 < kPointCodeLimit ? point(w1) : w1,
             r.w[dimension::kFurtherCount],
             w3,
             r.w[dimension::kTextLengths],
             r.w[dimension::kWord5],
             r.w[dimension::kLayer],
             r.w[dimension::kKind],
             r.w[dimension::kStyle],
             w13,
             r.w[dimension::kWord14]};
  // The texts are compared by their characters, so equal texts stored in different places still
  // match.
  text(r.w[dimension::kText1], k);
  text(r.w[dimension::kText2], k);
  realsOf(r, dimension::kLengths, 2, k);
  realsOf(r, dimension::kFactors, 3, k);
  realsOf(r, dimension::kAngles, 3, k);
  extentsOf(r, dimension::kExtents, k);
  for (int w : chainWords(Chains.dimensionOffset + n)) k.words.push_back(point(w));
  return k;
}

}  // namespace

// The keys read the numbers given so far: planes need points, curves, circles and symbols numbered
// first, and dimensions need lines and planes as well. Other classes get an empty key, and all
// empty keys are equal.
Entity_Key entityKey(int cls, int n) {
  switch (cls) {
    case kCurveClass: return curveKey(n);
    case kCircleClass: return circleKey(n);
    case kPlaneClass: return planeKey(n);
    case kDimensionClass: return dimensionKey(n);
    default: return {};
  }
}

bool sameEntity(const Entity_Key& a, const Entity_Key& b, double tolerance) {
  if (a.words != b.words || a.reals != b.reals) return false;
  for (int i = 0; i < 6; ++i) {
    const double d = a.extents[i] - b.extents[i];
    // A difference of exactly the tolerance still counts as equal. Equality does not carry over:
    // with tolerance 1, extents 0 and 0.8 match, as do 0.8 and 1.6, but 0 and 1.6 do not.
    if (tolerance > 0 ? std::fabs(d) > tolerance : d != 0) return false;
  }
  return true;
}

}  // namespace yv::drawing
