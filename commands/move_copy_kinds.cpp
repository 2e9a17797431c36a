// The copies of one entity under the move transformation, through the point
// map of the pass: symbols, curves, planes and dimensions, moved in place or
// copied with a new number.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "attributes/nga_copy.h"
#include "commands/move_copy.h"
#include "commands/move_copy_pass.h"
#include "database/move_transform.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "database/work_arrays.h"
#include "display/curve_words.h"
#include "geometry/view_projection.h"
#include "graphics/attribute_words.h"

using namespace yv::move_pass;
namespace cw = yv::curve_words;

namespace {

// A symbol reference above this value asks for a move in place of symbol reference - 60000000:
// 60000012 moves symbol 12, while 12 copies it. The pass adds the same number before it calls
// Copy_Symbol_Transformed, so the two constants must stay equal.
constexpr int kMoveReference = 60000000;
constexpr int kMarkers = 350000000;
constexpr int kLoopBreak = -32000;
constexpr int kCurveRefLow = -31999;
// A first angle at or below this leaves a plane's angles as they are.
constexpr int kNoFirstAngle = -990;
constexpr int kCompoundKinds[2] = {-963, -964};

// Copies to the current layer stay on their points.
int pointFor(int operation, int p) { return operation == kCopyToLayer ? p : yv::mappedPoint(p); }

// The three angles are doubles that each take two words of the record, hence the step of 2 from
// word at. Copies to the current layer keep their angles, just as they keep their points.
template <typename Rec>
void turnAngles(Rec& r, int at, int flag, int operation) {
  if (operation == kCopyToLayer) return;
  double a[3];
  for (int i = 0; i < 3; ++i) a[i] = r.dbl(at + 2 * i);
  Transform_Entity_Angles(a[0], a[1], a[2], flag);
  for (int i = 0; i < 3; ++i) r.setDbl(at + 2 * i, a[i]);
}

// Stores the text a second time and returns a packed reference to it, so that the copy does not
// share the stored text of its source. An empty reference or a length of zero or less gives 0,
// which means no text.
int copiedText(int ref) {
  if (ref == 0) return 0;
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  if (length <= 0) return 0;
  Get_Stored_Text(length, page, offset);
  int newPage = 0, newOffset = 0;
  Store_Text(length, newPage, newOffset);
  int copy = 0;
  Pack_Text_Ref(copy, length, newPage, newOffset);
  return copy;
}

}  // namespace

constexpr int kKeepingCode = 1000;

// The sign and size of reference choose the work: above kMoveReference the symbol moves in place
// to at; a positive number copies it to at; a negative one copies it with at added to its stored
// position. An orientation of 1 means a copy to the current layer, and a negative one leaves the
// angles alone. newNumber stays 0 when nothing was done, which callers test.
void Copy_Symbol_Transformed(int reference, const double* at, int& newNumber, int orientation) {
  newNumber = 0;
  const bool inPlace = reference > kMoveReference;
  const int source = inPlace ? reference - kMoveReference : std::abs(reference);
  if (source < 1 || source > Drawing_Counts.highest(yv::kSymbolClass)) return;
  int target = source;
  if (!inPlace) {
    int failed = 0;
    New_Symbol_Numbers(1, failed, target);
    if (failed != 0) return;
  }
  Load_Symbol(source);
  Symbol_Record r = Current.symbol.rec;
  // A move makes the journalled put twice: mode 2 here, while the stored symbol is still the old
  // one, and mode 3 after the change. A new symbol gets a single put with mode 0. The other kinds
  // follow the same pattern.
  if (inPlace) Put_Symbol_J(source, 2);
  const int code = std::abs(r.w[yv::symbol::kCode]);
  if (!inPlace) r.w[yv::symbol::kText] = copiedText(r.w[yv::symbol::kText]);
  if (orientation == 1) Set_Layer_Field(r.w[yv::symbol::kLayer], Current_Layer());
  const int operation = orientation == 1 ? kCopyToLayer : (inPlace ? kMove : kCopy);
  if (code != yv::symbol::kBitmapCode) {
    for (int k : {yv::symbol::kTie1, yv::symbol::kTie2}) {
      const int w = r.w[k];
      if (w == 0 || (k == yv::symbol::kTie2 && w < 0)) continue;
      // A tie word packs a sign, an optional kTieNoLengthen offset and a point number. Both extras
      // are taken off before the map is asked and put back afterwards: with point 7 mapped to 20,
      // -(kTieNoLengthen + 7) becomes -(kTieNoLengthen + 20).
      int p = std::abs(w), extra = 0;
      if (p > yv::symbol::kTieNoLengthen)
        p -= yv::symbol::kTieNoLengthen, extra = yv::symbol::kTieNoLengthen;
      const int q = pointFor(operation, p);
      r.w[k] = (w < 0 ? -1 : 1) * (q + extra);
      // A copy has a new number, so its tie point needs a reference to it even where the point
      // itself did not change.
      if (q != p || !inPlace) Add_Symbol_Ref_To_Point(q, target);
    }
  }
  for (int i = 0; i < 3; ++i) {
    const double v = reference < 0 ? r.dbl(yv::symbol::kPosition + 2 * i) + at[i] : at[i];
    r.setDbl(yv::symbol::kPosition + 2 * i, v);
  }
  r.resetExtents(yv::symbol::kExtents);
  // Symbols of code 1000 and up keep their orientation when asked to.
  const bool keeps = orientation == yv::move_pass::kKeepMarkedSymbols && code >= kKeepingCode;
  if (orientation >= 0 && orientation != 1 && !keeps) {
    // Kept before turnAngles overwrites it, because two mirror modes take the third angle from the
    // original value: 30 becomes -30 for kYAxis and stays 30 for kXAxis.
    const double third = r.dbl(yv::symbol::kAngles + 4);
    turnAngles(r, yv::symbol::kAngles, 0, operation);
    const int mirror = Move_Transform_State.mirrorMode;
    if (mirror == yv::move_mirror::kYAxis) r.setDbl(yv::symbol::kAngles + 4, -third);
    if (mirror == yv::move_mirror::kXAxis) r.setDbl(yv::symbol::kAngles + 4, third);
  }
  Current.symbol.rec = r;
  if (inPlace) {
    Put_Symbol_J(source, 3);
  } else {
    Put_Symbol_J(target, 0);
    Copy_Entity_NGA(yv::kSymbolClass, source, target);
  }
  newNumber = target;
}

// Rewrites the curve's word chain through the point map and stores it under n for a move or under
// a new number for a copy. The points must be mapped beforehand, since an unmapped one stays as it
// is. newNumber is 0 for a number out of range, a free curve or when no new number is left.
void Copy_Curve_Transformed(int n, int operation, int& newNumber, int reverse) {
  newNumber = 0;
  if (n < 1 || n > Drawing_Counts.highest(yv::kCurveClass)) return;
  Load_Curve(n);
  if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) return;
  // Taken out as a vector first, because a move stores the new chain under the same number and
  // still needs the old words to remove the point references.
  const std::vector<int> words = yv::chainWords(n + Chains.curveOffset);
  int target = n;
  int count = 0;
  if (operation == kMove) {
    Put_Curve_Words_J(n, count, 2);
  } else {
    int failed = 0;
    New_Curve_Numbers(1, failed, target);
    if (failed != 0) return;
  }
  // Loaded again so that r does not depend on what the calls above left in Current.
  Load_Curve(n);
  Curve_Record r = Current.curve.rec;
  if (operation == kCopyToLayer) Set_Layer_Field(r.w[yv::curve::kLayer], Current_Layer());
  std::vector<int> mapped;
  mapped.reserve(words.size());
  for (int w : words) {
    // Points and arc ends change number but keep their form: with point 7 mapped to 20, -7 becomes
    // -20 and kArcEndBase + 7 becomes kArcEndBase + 20. Markers change only under reverse, and
    // other words pass through.
    if (cw::isPoint(w)) {
      const int p = std::abs(w);
      mapped.push_back((w < 0 ? -1 : 1) * pointFor(operation, p));
    } else if (cw::isArcEnd(w)) {
      mapped.push_back(cw::kArcEndBase + pointFor(operation, w - cw::kArcEndBase));
    } else if (w >= kMarkers) {
      mapped.push_back(reverse != 0 ? Reverse_Curve_Marker(w) : w);
    } else {
      mapped.push_back(w);
    }
  }
  // The references come off the old points, as listed in the old words. A copy skips this, since
  // its source still stands on them.
  if (operation == kMove) {
    std::vector<int> points;
    for (int w : words) {
      if (cw::isPoint(w)) points.push_back(std::abs(w));
      if (cw::isArcEnd(w)) points.push_back(w - cw::kArcEndBase);
    }
    Remove_Point_Refs(static_cast<int>(points.size()), points.data(), yv::kCurveWordBase + n);
  }
  r.resetExtents(yv::curve::kExtents);
  turnAngles(r, yv::curve::kAngles, 1, operation);
  Current.curve.rec = r;
  Put_Curve(target);
  Store_Curve_Words(target, mapped.data(), static_cast<int>(mapped.size()));
  Load_Curve(target);
  if (operation == kMove) {
    Put_Curve_Words_J(n, count, 3);
  } else {
    Put_Curve_J(target, 0);
    Copy_Entity_NGA(yv::kCurveClass, n, target);
  }
  newNumber = target;
}

// Walks the plane's words, in which a negative point is followed by one more word for the piece
// that leaves it, and maps both. Edge curves and circles should have been handled earlier in the
// pass, so that their map entries already name the copies.
void Copy_Plane_Transformed(int n, int operation, int& newNumber, double firstAngle, int reverse) {
  newNumber = 0;
  if (n < 1 || n > Drawing_Counts.highest(yv::kPlaneClass)) return;
  Load_Plane(n);
  Plane_Record r = Current.plane.rec;
  if (r.w[yv::plane::kStyle] == yv::plane::kFree) return;
  const int code = r.w[yv::plane::kKindHatch];
  // Compound planes are rewritten by the surface commands.
  if (code == kCompoundKinds[0] || code == kCompoundKinds[1]) return;
  const std::vector<int> words = yv::chainWords(n + Chains.planeOffset);
  int target = n, count = 0;
  if (operation == kMove) {
    Put_Plane_Words_J(n, count, 2);
  } else {
    int failed = 0;
    New_Plane_Numbers(1, failed, target);
    if (failed != 0) return;
    if (operation == kCopyToLayer) Set_Layer_Field(r.w[yv::plane::kLayer], Current_Layer());
  }
  std::vector<int> mapped;
  std::vector<int> oldPoints;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    if (w <= kLoopBreak || w >= kMarkers || w == 0) {
      mapped.push_back(w >= kMarkers && reverse != 0 ? Reverse_Curve_Marker(w) : w);
      continue;
    }
    const int p = std::abs(w);
    oldPoints.push_back(p);
    mapped.push_back((w < 0 ? -1 : 1) * pointFor(operation, p));
    // A positive point stands alone; a negative one takes the next word with it, unless the chain
    // ends there.
    if (w > 0 || i + 1 >= words.size()) continue;
    // The piece that leaves a negative point: a marker, an edge curve or a
    // circle.
    const int ref = words[++i];
    if (ref >= kMarkers) {
      mapped.push_back(reverse != 0 ? Reverse_Curve_Marker(ref) : ref);
    } else if (ref <= 0 && ref >= kCurveRefLow) {
      // Zero or a negative word down to -31999 names an edge curve, with 0 for none. With point 5
      // mapped to 40 and curve 12 to 30, the pair -5, -12 becomes -40, -30.
      const int c = -ref;
      int m = c > 0 ? yv::moveCopyEntry(yv::kCurveClass, c) : 0;
      if (c > 0 && m <= 0 && operation != kCopyToLayer) {
        // An edge curve that was not selected goes with its plane, its
        // points outside the selection copied with it.
        if (operation != kMove)
          for (const int word : yv::chainWords(c + Chains.curveOffset)) {
            // The points must enter the map before the curve is copied, because the curve copy
            // only reads the map and would otherwise stay on the old points. A point already
            // mapped keeps its entry.
            if (cw::isPoint(word)) yv::mapPointForCopy(std::abs(word));
            if (cw::isArcEnd(word)) yv::mapPointForCopy(word - cw::kArcEndBase);
          }
        Copy_Curve_Transformed(c, operation == kMove ? kMove : kCopy, m, reverse);
        // Noted in the map so that another plane with the same edge uses this curve instead of
        // making or moving it again.
        if (m > 0) yv::moveCopyEntry(yv::kCurveClass, c) = m;
      }
      mapped.push_back(m > 0 ? -m : ref);
    } else {
      const int e = ref > 0 ? yv::moveCopyEntry(yv::kCircleClass, ref) : 0;
      mapped.push_back(e > 0 && operation != kCopyToLayer ? e : ref);
    }
  }
  if (operation == kMove)
    Remove_Point_Refs(static_cast<int>(oldPoints.size()), oldPoints.data(), yv::kPlaneWordBase + n);
  r.resetExtents(yv::plane::kExtents);
  // In 3D the transformation turns all three angles; otherwise the pass's first angle is simply
  // added to the plane's, so 30 with 45 gives 75.
  if (firstAngle > kNoFirstAngle && operation != kCopyToLayer) {
    if (Is_3D_Active() != 0)
      turnAngles(r, yv::plane::kAngles, 0, operation);
    else
      r.setDbl(yv::plane::kAngles, r.dbl(yv::plane::kAngles) + firstAngle);
  }
  Current.plane.rec = r;
  Put_Plane(target);
  // Store_Plane_Words gets just a count and takes the words from the work array, which is filled
  // from index 1.
  for (std::size_t i = 0; i < mapped.size(); ++i)
    Set_Work_Int_1(static_cast<int>(i) + 1, mapped[i]);
  Store_Plane_Words(target, static_cast<int>(mapped.size()));
  Load_Plane(target);
  if (operation == kMove) {
    Put_Plane_Words_J(n, count, 3);
  } else {
    Put_Plane_J(target, 0);
    Copy_Entity_NGA(yv::kPlaneClass, n, target);
  }
  newNumber = target;
}

// Maps all the points before it writes anything, so a copy that lacks one of them returns with
// newNumber 0, no number taken and nothing stored. Symbols and lines must already be handled, as
// the references below look up their copies.
void Copy_Dimension_Transformed(int n, int operation, int& newNumber, int mirror) {
  newNumber = 0;
  if (n < 1 || n > Drawing_Counts.highest(yv::kDimensionClass)) return;
  Load_Dimension(n);
  Dimension_Record r = Current.dimension.rec;
  const int first = std::abs(r.w[yv::dimension::kFirstPoint]);
  if (first == 0) return;
  // Unlike yv::mappedPoint, this gives 0 for a point without a new number, marked ones with a
  // negative entry included, so that the caller can tell it from a point mapped to itself.
  const auto mapped = [operation](int p) {
    if (operation == kCopyToLayer) return p;
    const int e = yv::moveCopyEntry(yv::kPointClass, p);
    return e > 0 ? e : 0;
  };
  // A copy needs every point it stands on mapped; a move keeps unmapped
  // points where they are.
  const auto mapOrKeep = [&](int p, bool& lost) {
    const int q = mapped(p);
    if (q > 0) return q;
    if (operation != kMove) lost = true;
    return p;
  };
  bool lost = false;
  // This word is a point only from 1 up to kPointCodeLimit; other values are codes and are carried
  // over unchanged. The chain words follow the same rule.
  const int second = r.w[yv::dimension::kSecondPoint];
  const int first2 = mapOrKeep(first, lost);
  const int second2 =
      second > 0 && second < yv::dimension::kPointCodeLimit ? mapOrKeep(second, lost) : second;
  const std::vector<int> chain = yv::chainWords(n + Chains.dimensionOffset);
  std::vector<int> further;
  for (int w : chain)
    further.push_back(w > 0 && w < yv::dimension::kPointCodeLimit ? mapOrKeep(w, lost) : w);
  if (lost) return;
  int target = n;
  if (operation == kMove) {
    Put_Dimension_J(n, 2);
  } else {
    int failed = 0;
    New_Dimension_Numbers(1, failed, target);
    if (failed != 0) return;
    if (operation == kCopyToLayer) Set_Layer_Field(r.w[yv::dimension::kLayer], Current_Layer());
  }
  r.w[yv::dimension::kFirstPoint] = first2;
  r.w[yv::dimension::kSecondPoint] = second2;
  if (operation != kCopyToLayer) {
    for (int k : {yv::dimension::kReference, yv::dimension::kReference2}) {
      const int w = r.w[k];
      if (w == 0 || std::abs(w) >= 2 * yv::dimension::kReferenceBand) continue;
      if (w < 0) {
        const int e = yv::moveCopyEntry(yv::kSymbolClass, -w);
        if (e > 0) r.w[k] = -e;
      } else {
        const int band = w - w % yv::dimension::kReferenceBand;
        const int e = yv::moveCopyEntry(yv::kLineClass, w % yv::dimension::kReferenceBand);
        if (e > 0) r.w[k] = band + e;
      }
    }
  }
  double a[3];
  for (int i = 0; i < 3; ++i) a[i] = r.dbl(yv::dimension::kAngles + 2 * i);
  if (operation != kCopyToLayer) Transform_Entity_Angles(a[0], a[1], a[2], mirror);
  for (int i = 0; i < 3; ++i) r.setDbl(yv::dimension::kAngles + 2 * i, a[i]);
  r.resetExtents(yv::dimension::kExtents);
  const int word = yv::kDimensionWordBase + target;
  if (operation == kMove) {
    for (int p : {first, second}) {
      if (p <= 0 || p >= yv::dimension::kPointCodeLimit) continue;
      // For a move mapOrKeep does not set lost, so an unmapped point returns itself and its
      // reference stays untouched.
      const int q = mapOrKeep(p, lost);
      if (q != p) {
        Remove_Point_Refs(1, &p, word);
        Add_Dimension_Ref_To_Point(q, target);
      }
    }
  } else {
    Add_Dimension_Ref_To_Point(first2, target);
    if (second2 > 0 && second2 < yv::dimension::kPointCodeLimit)
      Add_Dimension_Ref_To_Point(second2, target);
  }
  Current.dimension.rec = r;
  Put_Dimension(target);
  // The chain is written again from its head node, which for a move is the old chain's own head;
  // its words were read into a vector above for that reason. node carries the place for the next
  // word, and the zero node closes the chain.
  int node = target + Chains.dimensionOffset;
  for (int w : further) {
    Append_Chain_Word(w, node);
    if (w > 0 && w < yv::dimension::kPointCodeLimit && operation != kMove)
      Add_Dimension_Ref_To_Point(w, target);
  }
  Put_Chain_Node(node, 0, 0);
  Load_Dimension(target);
  if (operation == kMove) {
    Put_Dimension_J(n, 3);
  } else {
    Put_Dimension_J(target, 0);
    Copy_Entity_NGA(yv::kDimensionClass, n, target);
  }
  newNumber = target;
}
