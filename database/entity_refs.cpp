/*
 * Translates signed references into a class and a number, and reads or writes the flag bit in the
 * layer word of the entity they name. Access goes through the shared Current record: an entity is
 * loaded there, its layer word is tested or changed, and a change is stored back under the same
 * number. The setters for one entity of a known class first check that the slot is in use, and the
 * whole-class setters run them over the number range of the class. Negative values given to the
 * setter by kind drive the layer filter mode instead of any flag.
 */
#include "database/entity_refs.h"

#include <cstdint>
#include <cstdlib>

#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"

using namespace yv;

namespace {
// Goes to Flash_Pen_Mask only; it shares the number 64 with kMaskDimensions, but the two belong to
// different masks.
constexpr int kFlashAllZeroMask = 64;
// Class masks of Set_Entity_Flags_By_Kind.
constexpr int kMaskLines = 2, kMaskCircles = 4, kMaskCurves = 8, kMaskPlanes = 16,
              kMaskSymbols = 32, kMaskDimensions = 64;
}  // namespace

void yv::decodeSignedReference(int reference, int& cls, int& n) {
  cls = 0;
  n = 0;
  if (reference == 0) return;
  const long a = std::labs(static_cast<long>(reference));
  if (a < kCurveWordBase) {
    cls = reference > 0 ? kPointClass : kLineClass;
    n = static_cast<int>(a);
  } else if (a < kCircleWordBase) {
    cls = kCurveClass;
    n = static_cast<int>(a - kCurveWordBase);
  } else if (a < kSymbolWordBase) {
    cls = kCircleClass;
    n = static_cast<int>(a - kCircleWordBase);
  } else if (a < kPlaneWordBase) {
    cls = kSymbolClass;
    n = static_cast<int>(a - kSymbolWordBase);
  } else if (a < kDimensionWordBase) {
    cls = kPlaneClass;
    n = static_cast<int>(a - kPlaneWordBase);
  } else {
    cls = kDimensionClass;
    n = static_cast<int>(a - kDimensionWordBase);
  }
}

// A point sets none of the six outputs, so only the returned class tells it from a reference of 0.
int Entity_Word_Class(int reference, int& line, int& circle, int& curve, int& plane, int& symbol,
                      int& dimension) {
  line = circle = curve = plane = symbol = dimension = 0;
  int cls = 0, n = 0;
  decodeSignedReference(reference, cls, n);
  switch (cls) {
    case kLineClass: line = 1; break;
    case kCurveClass: curve = 1; break;
    case kCircleClass: circle = 1; break;
    case kSymbolClass: symbol = 1; break;
    case kPlaneClass: plane = 1; break;
    case kDimensionClass: dimension = 1; break;
    default: break;
  }
  return cls;
}

int Flag_Bit_Of(int layerWord) { return bitOfWord(layerWord, layer_word::kFlagBit); }

// Only a value of exactly 1 sets the bit; 0, 2 or any other number clears it. The other bits of
// the word are kept.
void Put_Flag_Bit(int& layerWord, int value) {
  if (value == 1)
    layerWord |= layer_word::kFlagValue;
  else
    layerWord &= ~layer_word::kFlagValue;
}

// Reading has a side effect: the entity's record, or for a line its attributes, is loaded into
// Current, so a caller in the middle of editing a record of that class must expect it to be
// replaced. Points and unknown classes give 0.
int Get_Entity_Flag_Of(int cls, int n) {
  switch (cls) {
    case kLineClass: Get_Line_Attr(n); return Flag_Bit_Of(Current.attrLayerWord);
    case kCurveClass: Load_Curve(n); return Flag_Bit_Of(Current.curve.rec.w[curve::kLayer]);
    case kCircleClass: Load_Circle(n); return Flag_Bit_Of(Current.circle.rec.w[circle::kLayer]);
    case kSymbolClass: Load_Symbol(n); return Flag_Bit_Of(Current.symbol.rec.w[symbol::kLayer]);
    case kPlaneClass: Load_Plane(n); return Flag_Bit_Of(Current.plane.rec.w[plane::kLayer]);
    case kDimensionClass:
      Load_Dimension(n);
      return Flag_Bit_Of(Current.dimension.rec.w[dimension::kLayer]);
    default: return 0;
  }
}

int Get_Entity_Flag(int reference) {
  int cls = 0, n = 0;
  decodeSignedReference(reference, cls, n);
  return Get_Entity_Flag_Of(cls, n);
}

namespace {
// Get_Line_Attr returns the style and leaves the layer word in Current.attrLayerWord. The bit is
// changed there between the read and the write, and the style is handed back so that it survives.
void flagLine(int n, int value) {
  const int style = Get_Line_Attr(n);
  Put_Flag_Bit(Current.attrLayerWord, value);
  Set_Line_Attr(n, style);
}
}  // namespace

// Unlike the Set_Flag_ functions below, this makes no check that the slot is in use; the caller
// must pass a reference to an existing entity. A point or 0 changes nothing.
void Set_Entity_Flag(int reference, int value) {
  int cls = 0, n = 0;
  decodeSignedReference(reference, cls, n);
  switch (cls) {
    case kLineClass: flagLine(n, value); break;
    case kCurveClass:
      Load_Curve(n);
      Put_Flag_Bit(Current.curve.rec.w[curve::kLayer], value);
      Put_Curve(n);
      break;
    case kCircleClass:
      Load_Circle(n);
      Put_Flag_Bit(Current.circle.rec.w[circle::kLayer], value);
      Put_Circle(n);
      break;
    case kSymbolClass:
      Load_Symbol(n);
      Put_Flag_Bit(Current.symbol.rec.w[symbol::kLayer], value);
      Put_Symbol(n);
      break;
    case kPlaneClass:
      Load_Plane(n);
      Put_Flag_Bit(Current.plane.rec.w[plane::kLayer], value);
      Put_Plane(n);
      break;
    case kDimensionClass:
      Load_Dimension(n);
      Put_Flag_Bit(Current.dimension.rec.w[dimension::kLayer], value);
      Put_Dimension(n);
      break;
    default: break;
  }
}

// A first point of 0 or less marks a number without a line, which the loops over a whole class can
// meet.
void Set_Flag_Line(int n, int value) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 > 0) flagLine(n, value);
}

void Set_Flag_Circle(int n, int value) {
  Load_Circle(n);
  if (Current.circle.rec.w[circle::kCentre] <= 0) return;
  Put_Flag_Bit(Current.circle.rec.w[circle::kLayer], value);
  Put_Circle(n);
}

void Set_Flag_Curve(int n, int value) {
  Load_Curve(n);
  // Only a negative style skips a curve, so style 0 is still flagged, whereas a plane is skipped
  // at style 0 as well.
  if (Current.curve.rec.w[curve::kStyle] < 0) return;
  Put_Flag_Bit(Current.curve.rec.w[curve::kLayer], value);
  Put_Curve(n);
}

void Set_Flag_Plane(int n, int value) {
  Load_Plane(n);
  if (Current.plane.rec.w[plane::kStyle] <= 0) return;
  Put_Flag_Bit(Current.plane.rec.w[plane::kLayer], value);
  Put_Plane(n);
}

void Set_Flag_Symbol(int n, int value) {
  Load_Symbol(n);
  if (Current.symbol.rec.w[symbol::kCode] <= 0) return;
  Put_Flag_Bit(Current.symbol.rec.w[symbol::kLayer], value);
  Put_Symbol(n);
}

void Set_Flag_Dimension(int n, int value) {
  Load_Dimension(n);
  if (Current.dimension.rec.w[dimension::kFirstPoint] <= 0) return;
  Put_Flag_Bit(Current.dimension.rec.w[dimension::kLayer], value);
  Put_Dimension(n);
}

namespace {
// Visits both ends of the range and nothing when first exceeds highest. Unused numbers are visited
// too, so the callee has to skip them.
template <typename F>
void forClass(int cls, F each) {
  for (int n = Drawing_Counts.first(cls); n <= Drawing_Counts.highest(cls); ++n) each(n);
}
}  // namespace

void Set_Flag_All_Lines(int value) {
  forClass(kLineClass, [value](int n) { Set_Flag_Line(n, value); });
}
void Set_Flag_All_Circles(int value) {
  forClass(kCircleClass, [value](int n) { Set_Flag_Circle(n, value); });
}
void Set_Flag_All_Curves(int value) {
  forClass(kCurveClass, [value](int n) { Set_Flag_Curve(n, value); });
}
void Set_Flag_All_Planes(int value) {
  forClass(kPlaneClass, [value](int n) { Set_Flag_Plane(n, value); });
}
void Set_Flag_All_Symbols(int value) {
  forClass(kSymbolClass, [value](int n) { Set_Flag_Symbol(n, value); });
}
void Set_Flag_All_Dimensions(int value) {
  forClass(kDimensionClass, [value](int n) { Set_Flag_Dimension(n, value); });
}

// The class mask matters only for values of 0 and up, where classes combine: 6 is lines (2) plus
// circles (4). A negative value touches no flag.
void Set_Entity_Flags_By_Kind(int classMask, int value) {
  if (value >= 0) {
    if (classMask & kMaskLines) Set_Flag_All_Lines(value);
    if (classMask & kMaskCircles) Set_Flag_All_Circles(value);
    if (classMask & kMaskCurves) Set_Flag_All_Curves(value);
    if (classMask & kMaskPlanes) Set_Flag_All_Planes(value);
    if (classMask & kMaskSymbols) Set_Flag_All_Symbols(value);
    if (classMask & kMaskDimensions) Set_Flag_All_Dimensions(value);
    return;
  }
  // The mode is set before the flash so that it is in force during the drawing, then goes back to
  // 0. A negative value matched by neither branch stays in force.
  Current.layerFilterMode = value;
  if (value == -1) {
    Current.layerFilterMode = 0;
  } else if (value == visibility::kFilterDrawFlagged) {
    Flash_Pen_Mask(kFlashAllZeroMask);
    Current.layerFilterMode = 0;
  }
}

// Stores the value as given: -1 stays -1 here, while Set_Entity_Flags_By_Kind turns it into 0.
void Set_Flag_Filter(int value) { Current.layerFilterMode = value; }
