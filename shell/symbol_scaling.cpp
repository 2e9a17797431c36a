#include "shell/symbol_scaling.h"

#include <cmath>
#include <cstdlib>

#include "database/bitmap_symbol_record.h"
#include "database/packed_pairs.h"
#include "symbols/symbol_services.h"

namespace {

namespace sym = yv::symbol;
using yv::scaling::Alignment;

constexpr double kAlignedPercent = 100.0;
constexpr double kNoFactor = 1e-40;

double position(const Symbol_Record& r, int axis) { return r.dbl(sym::kPosition + 2 * axis); }
void setPosition(Symbol_Record& r, int axis, double v) { r.setDbl(sym::kPosition + 2 * axis, v); }

void multiply(Symbol_Record& r, int word, double factor) {
  if (factor != 1.0) r.setDbl(word, r.dbl(word) * factor);
}

// a / b, or a when b is too near 0 to divide by (a program may scale an
// axis by 0): the ratio then keeps only what a gives it.
double quotient(double a, double b) { return std::fabs(b) < kNoFactor ? a : a / b; }

// The factors of the first size (a text's height, a bitmap's width) and
// the second (a text's width ratio, a bitmap's height). A text's width
// ratio is relative to its height, so a change of height across the text
// is taken out of it again: a text keeps its length when it is scaled
// across only, whichever axis it lies along.
void sizeFactors(int kind, Alignment along, const yv::scaling::Axis_Factors& f, double& first,
                 double& second) {
  first = second = 1.0;
  const bool text = kind == yv::symbol_kind::kString;
  if (kind == yv::symbol_kind::kBitmap) {
    first = f.x, second = f.y;
  } else if (along == Alignment::kAlongX) {
    first = f.y;
    second = text ? quotient(f.x, f.y) : f.x;
  } else if (along == Alignment::kAlongY) {
    first = f.x;
    second = text ? quotient(f.y, f.x) : f.y;
  }
}

}  // namespace

Alignment yv::scaling::symbolAlignment(const Symbol_Record& r) {
  double cosine = 0, sine = 0;
  Unpack_Scale_Pair(r.w[sym::kDirection], cosine, sine);
  if (std::lround(std::fabs(cosine) * kAlignedPercent) == kAlignedPercent)
    return Alignment::kAlongX;
  if (std::lround(std::fabs(sine) * kAlignedPercent) == kAlignedPercent) return Alignment::kAlongY;
  return Alignment::kNeither;
}

void Scale_Symbol_Record(Symbol_Record& r, const double* base, const yv::scaling::Axis_Factors& f) {
  const double factors[3] = {f.x, f.y, f.z};
  for (int axis = 0; axis < 3; ++axis)
    if (factors[axis] != 1.0)
      setPosition(r, axis, (position(r, axis) - base[axis]) * factors[axis] + base[axis]);
  const int kind = Symbol_Code_Kind(std::abs(r.w[sym::kCode]));
  double first = 1.0, second = 1.0;
  sizeFactors(kind, yv::scaling::symbolAlignment(r), f, first, second);
  multiply(r, sym::kHeight, first);
  multiply(r, sym::kWidthRatio, second);
  // The stored extents no longer hold: a bitmap's are its box, the others'
  // are found again when the symbol is drawn.
  if (kind == yv::symbol_kind::kBitmap)
    yv::setBitmapBoxExtents(r);
  else
    r.resetExtents(sym::kExtents);
}

void Shear_Symbol_Record(Symbol_Record& r, double baseY, double shear) {
  setPosition(r, 0, position(r, 0) + (position(r, 1) - baseY) * shear);
  if (std::abs(r.w[sym::kCode]) == sym::kBitmapCode)
    yv::setBitmapBoxExtents(r);
  else
    r.resetExtents(sym::kExtents);
}
