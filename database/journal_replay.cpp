// Undo and redo: the journal read backwards and forwards, and each record's
// change reversed or applied again with journalling suspended.
#include <cstring>

#include "base/units.h"
#include "console/typed_input.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/command_hooks.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/plane_exchange.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_exchange.h"
#include "database/symbol_record.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/style_words.h"
#include "database/work_arrays.h"
#include "attributes/nga.h"
#include "database/move_transform.h"
#include "files/whole_drawing.h"
#include "graphics/world_coordinates.h"
#include "console/output_areas.h"
#include "console/text_buffers.h"
#include "display/entity_drawing.h"
#include "graphics/device_output.h"
#include "graphics/entity_pens.h"
#include "graphics/pen_state.h"
#include "solids/facet_cache.h"
#include "output/picture_handles.h"
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace yv::journal;
using yv::kCurveClass, yv::kCircleClass, yv::kSymbolClass, yv::kPlaneClass, yv::kDimensionClass,
    yv::kLineClass, yv::kAttributeClass, yv::kPointClass;

namespace {

struct Replay_Record {
  std::int32_t w[kRecordWords];
  int count() const { return w[0]; }
  int code() const { return w[1]; }
  int entity() const { return w[2]; }
  // Data word i, counted from 1.
  std::int32_t data(int i) const { return w[kHeadWords + i - 1]; }
  const std::int32_t* dataFrom(int i) const { return &w[kHeadWords + i - 1]; }
  int sequence() const { return w[kHeadWords + count()]; }
};
Replay_Record current;

// The entity records kept in a current-record area: how to load and store
// them and where their image, style, layer word and extents lie.
struct Record_Kind {
  int cls;
  void (*load)(int);
  void (*put)(int);
  std::int32_t* words;
  int imageWords, styleWord, layerWord, extentsWord;
};
const Record_Kind kKinds[] = {
    {kCurveClass, Load_Curve, Put_Curve, Current.curve.rec.w, yv::curve::kExtents,
     yv::curve::kStyle, yv::curve::kLayer, yv::curve::kExtents},
    {kCircleClass, Load_Circle, Put_Circle, Current.circle.rec.w, yv::circle::kExtents,
     yv::circle::kStyle, yv::circle::kLayer, yv::circle::kExtents},
    {kSymbolClass, Load_Symbol, Put_Symbol, Current.symbol.rec.w, yv::symbol::kExtents,
     yv::symbol::kStyle, yv::symbol::kLayer, yv::symbol::kExtents},
    {kPlaneClass, Load_Plane, Put_Plane, Current.plane.rec.w, yv::plane::kExtents,
     yv::plane::kStyle, yv::plane::kLayer, yv::plane::kExtents},
    {kDimensionClass, Load_Dimension, Put_Dimension, Current.dimension.rec.w,
     yv::dimension::kExtents, yv::dimension::kStyle, yv::dimension::kLayer,
     yv::dimension::kExtents},
};
const Record_Kind* kindOf(int cls) {
  for (const Record_Kind& k : kKinds)
    if (k.cls == cls) return &k;
  return nullptr;
}

void resetExtents(const Record_Kind& k) {
  const double empty[6] = {yv::kEmptyMax, yv::kEmptyMin, yv::kEmptyMax,
                           yv::kEmptyMin, yv::kEmptyMax, yv::kEmptyMin};
  std::memcpy(&k.words[k.extentsWord], empty, sizeof empty);
}

// Set once a record needs the whole picture redrawn: per-entity drawing
// stops for the rest of the call.
bool redrawAll = false;

// The current-record area of a kind, made to hold entity n.
template <typename Area>
void holdNumber(Area& area, int n) {
  area.numberLoaded = n;
  if (n > area.highestSeen) area.highestSeen = n;
}
void holdNumber(int cls, int n) {
  switch (cls) {
    case kCurveClass: return holdNumber(Current.curve, n);
    case kCircleClass: return holdNumber(Current.circle, n);
    case kSymbolClass: return holdNumber(Current.symbol, n);
    case kPlaneClass: return holdNumber(Current.plane, n);
    default: return holdNumber(Current.dimension, n);
  }
}

// An image put into the kind's current-record area with its extents reset.
void putImageWords(const Record_Kind& k, int n, const std::int32_t* image) {
  k.load(n);
  holdNumber(k.cls, n);
  std::memcpy(k.words, image, sizeof(std::int32_t) * k.imageWords);
  resetExtents(k);
}

void operation(int cls, int n, int mode) {
  if (cls == kPointClass)
    Point_Entities_Operation(n, mode);
  else
    yv::entityOperation(cls, n, mode);
}

// Erase-delete: unless the picture is redrawn at the end, erased and marked
// first, then deleted.
void eraseDelete(int cls, int n) {
  if (!redrawAll) operation(cls, n, yv::entity_mode::kMark);
  operation(cls, n, yv::entity_mode::kDeleteJournalled);
}

void drawEntity(int cls, int n) {
  if (redrawAll) return;
  switch (cls) {
    case kCurveClass: return Redraw_Curve(n, 0);
    case kCircleClass: return Redraw_Circle(n, 0);
    case kSymbolClass: return Draw_Symbol_Entity(n, 0);
    case kPlaneClass: {
      int status = 0;
      return Draw_Plane_Entity(n, 0, status);
    }
    default: return Redraw_Dimension(n, 0);
  }
}

// A created or deleted entity put back from its image under its own number,
// re-registered with its points.
void restoreImage(const Record_Kind& k, int n, const std::int32_t* image) {
  putImageWords(k, n, image);
  switch (k.cls) {
    case kCurveClass:
      Put_Curve_J(n, 1);
      Register_Curve_Points(n);
      break;
    case kCircleClass: Put_Circle_J(n, 1); break;
    case kSymbolClass:
      Put_Symbol_J(n, 1);
      // The symbol's tie points lost it when it was deleted.
      Register_Symbol_Points(n);
      Load_Symbol(n);
      if (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) == yv::symbol::kBitmapCode)
        redrawAll = true;
      break;
    case kPlaneClass:
      Put_Plane_J(n, 1);
      Register_Plane_Points(n);
      break;
    default: Put_Dimension_J(n, 1); break;
  }
  drawEntity(k.cls, n);
}

// A point created again under its own number, with an empty chain.
void newPointUnder(int n, const Replay_Record& r, bool marker) {
  double xyz[3];
  std::memcpy(xyz, r.dataFrom(1), sizeof xyz);
  int number = n, status = 0;
  New_Point_Record(xyz[0], xyz[1], xyz[2], number, status);
  if (marker && !redrawAll) Mark_Point(xyz[0], xyz[1], xyz[2], 0, 0);
}

void movePoint(int n, const Replay_Record& r, bool after, bool quiet) {
  double xyz[3];
  std::memcpy(xyz, r.dataFrom(after ? 7 : 1), sizeof xyz);
  if (quiet) {
    Move_Point_Record(xyz[0], xyz[1], xyz[2], n);
    redrawAll = true;
  } else {
    int number = n;
    Set_Point_Position(xyz[0], xyz[1], xyz[2], number, 0.0);
  }
}

void newLine(int n, const Replay_Record& r) {
  Current.attrLayerWord = r.data(4);
  const int points[2] = {r.data(1), r.data(2)};
  int line = n, status = 0;
  New_Line_Record(line, points, r.data(3), redrawAll ? 0 : 1, 0, status);
}

// Style and layer words (x04): old pair in words 1-2, new pair in 3-4.
void putAttributePair(int cls, int n, const Replay_Record& r, bool after) {
  if (!redrawAll) operation(cls, n, yv::entity_mode::kErase);
  const int pair[2] = {r.data(after ? 3 : 1), r.data(after ? 4 : 2)};
  Put_Attribute_Pair(cls, n, pair);
  if (!redrawAll) operation(cls, n, yv::entity_mode::kShow);
}

// The layer word of an entity (x19): old in word 1, new in word 2.
void putLayerWord(int cls, const Record_Kind* k, int n, const Replay_Record& r, bool after) {
  const int word = r.data(after ? 2 : 1);
  if (cls == kLineClass) {
    const int style = Get_Line_Attr(n);
    Current.attrLayerWord = word;
    Set_Line_Attr(n, style);
    return;
  }
  k->load(n);
  k->words[k->layerWord] = word;
  k->put(n);
}

// Images before and after (x05): before in the first half, after in the second.
void putBeforeAfter(const Record_Kind& k, int n, const Replay_Record& r, bool after) {
  const std::int32_t* image = r.dataFrom(after ? k.imageWords + 1 : 1);
  switch (k.cls) {
    case kCurveClass:
      if (!redrawAll) Curve_Operation(n, yv::entity_mode::kErase);
      putImageWords(k, n, image);
      Put_Curve(n);
      if (!redrawAll) Curve_Operation(n, yv::entity_mode::kShow);
      return;
    case kCircleClass:
      if (!redrawAll) Circle_Operation(n, yv::entity_mode::kErase);
      Circle_Operation(n, yv::entity_mode::kDeleteJournalled);
      putImageWords(k, n, image);
      Put_Circle_J(n, 1);
      if (!redrawAll) Circle_Operation(n, yv::entity_mode::kShow);
      return;
    case kSymbolClass: {
      if (after) redrawAll = true;
      if (!redrawAll) Symbol_Operation(n, yv::entity_mode::kErase);
      Load_Symbol(n);
      // The tie points of the image being replaced let go of the symbol
      // (a bitmap's word 6 is its picture, which the image keeps).
      if (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) != yv::symbol::kBitmapCode)
        Symbol_Operation(n, yv::entity_mode::kChainsOnly);
      putImageWords(k, n, image);
      Put_Symbol(n);
      Register_Symbol_Points(n);
      if (!redrawAll) Symbol_Operation(n, yv::entity_mode::kShow);
      return;
    }
    case kPlaneClass:
      if (!redrawAll) Plane_Operation(n, yv::entity_mode::kMark);
      Plane_Anchor_Ref(n, 1);
      putImageWords(k, n, image);
      Put_Plane(n);
      Plane_Anchor_Ref(n, 2);
      drawEntity(kPlaneClass, n);
      return;
    default:
      if (!redrawAll) Dimension_Operation(n, yv::entity_mode::kErase);
      // The points of the image being replaced let go of the dimension.
      Dimension_Operation(n, yv::entity_mode::kChainsOnly);
      putImageWords(k, n, image);
      Put_Dimension(n);
      Register_Dimension_Points(n);
      drawEntity(kDimensionClass, n);
      return;
  }
}

// Images saved by the undo of 307 / 607 and the redo of 306 for the record
// of the pair that follows.
std::int32_t savedCurve[yv::curve::kExtents];
std::int32_t savedPlane[yv::plane::kExtents];

void saveAndDelete(const Record_Kind& k, int n, std::int32_t* saved) {
  k.load(n);
  std::memcpy(saved, k.words, sizeof(std::int32_t) * k.imageWords);
  eraseDelete(k.cls, n);
}

void curveWithWords(const Record_Kind& k, int n, const Replay_Record& r) {
  putImageWords(k, n, savedCurve);
  Put_Curve_J(n, 1);
  Store_Curve_Words(n, r.dataFrom(1), r.count());
  if (!redrawAll) Curve_Operation(n, yv::entity_mode::kShow);
}

void planeWithWords(const Record_Kind& k, int n, const Replay_Record& r) {
  putImageWords(k, n, savedPlane);
  for (int i = 1; i <= r.count(); ++i) Set_Work_Int_1(i, r.data(i));
  Put_Plane_J(n, 1);
  Store_Plane_Words(n, r.count());
  drawEntity(kPlaneClass, n);
}

// The points after a change, from the 613 record undo met first.
std::vector<int> chainPointsAfter;

// A 612 / 613 record: {word count, the words, point count, the points,
// the points before (613 only)}.
struct Chain_Record {
  std::vector<int> words, points, before;
};
Chain_Record chainRecord(const Replay_Record& r) {
  Chain_Record c;
  int i = 1;
  auto take = [&](std::vector<int>& into, int count) {
    for (int k = 0; k < count && i <= r.count(); ++k) into.push_back(r.data(i++));
  };
  take(c.words, i <= r.count() ? r.data(i++) : 0);
  take(c.points, i <= r.count() ? r.data(i++) : 0);
  take(c.before, r.count());
  return c;
}

bool holds(const std::vector<int>& list, int p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// Points that lose (add false) or gain the plane's reference: those of from
// that other does not hold, while they exist.
void shiftPlaneRefs(int n, const std::vector<int>& from, const std::vector<int>& other, bool add) {
  for (int p : from) {
    if (p <= 0 || holds(other, p) || Point_Exists(p) != 0) continue;
    if (add)
      Add_Plane_Ref_To_Point(p, n);
    else
      Remove_Point_Refs(1, &p, yv::kPlaneWordBase + n);
  }
}

// The journalled words written back over the chain of compound plane n,
// ended with its 0 word (nodes after it keep their links).
void putPlaneChain(int n, const std::vector<int>& words) {
  int node = n + Chains.planeOffset;
  for (int w : words) Append_Chain_Word(w, node);
  int old = 0, next = 0;
  Get_Chain_Node(node, old, next);
  Put_Chain_Node(node, 0, next);
  redrawAll = true;
}

// Undo meets 613 first: the points the change added let go of the plane (so
// that undoing their creation leaves the plane alone); at 612 the chain before
// comes back and the points the change took away get the plane again. Redo
// meets 612 first (nothing to do) and at 613 puts the chain after back.
void applyPlaneChain(int action, int n, const Replay_Record& r, bool redo) {
  const Chain_Record c = chainRecord(r);
  if (action == kChainAfter) {
    if (redo) {
      putPlaneChain(n, c.words);
      shiftPlaneRefs(n, c.points, c.before, true);
      shiftPlaneRefs(n, c.before, c.points, false);
    } else {
      shiftPlaneRefs(n, c.points, c.before, false);
      chainPointsAfter = c.points;
    }
    return;
  }
  if (redo) return;
  putPlaneChain(n, c.words);
  shiftPlaneRefs(n, c.points, chainPointsAfter, true);
  chainPointsAfter.clear();
}

// The text of a 508 / 509 record back into symbol n.
void putText(int n, const Replay_Record& r) {
  if (!redrawAll) Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  if (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) == yv::symbol::kBitmapCode) {
    int handle = Current.symbol.rec.w[yv::symbol::kTie1];
    imgDeleteHandle(handle);
    Current.symbol.rec.w[yv::symbol::kTie1] = 0;
    Put_Symbol(n);
  }
  const int length = std::max(0, std::min(r.data(1), yv::kTextBufferChars));
  std::string text(static_cast<std::size_t>(yv::kTextBufferChars), ' ');
  for (int i = 0; i < length; ++i) {
    const std::uint32_t w = static_cast<std::uint32_t>(r.data(2 + i / 4));
    text[static_cast<std::size_t>(i)] = static_cast<char>((w >> (8 * (i % 4))) & 0xFFu);
  }
  Store_Text_J(n, 0, text, length);
  if (!redrawAll) Symbol_Operation(n, yv::entity_mode::kShow);
}

void placeSymbol(int n, const Replay_Record& r, bool after) {
  const int base = after ? 15 : 1;
  double xyz[3], angles[3];
  std::memcpy(xyz, r.dataFrom(base), sizeof xyz);
  std::memcpy(angles, r.dataFrom(base + 8), sizeof angles);
  Set_Symbol_Placement(n, xyz[0], xyz[1], xyz[2], r.data(base + 6), 0, angles[0], angles[1],
                       angles[2]);
}

void dimensionWords(const Record_Kind& k, int n, const Replay_Record& r, bool after) {
  constexpr int kImage = yv::dimension::kExtents;
  if (!redrawAll) Dimension_Operation(n, yv::entity_mode::kErase);
  Load_Dimension(n);
  const int word = yv::kDimensionWordBase + n;
  const int stored[2] = {std::abs(Current.dimension.rec.w[yv::dimension::kFirstPoint]),
                         Current.dimension.rec.w[yv::dimension::kSecondPoint]};
  Remove_Point_Refs(stored[1] != 0 ? 2 : 1, stored, word);
  putImageWords(k, n, r.dataFrom(after ? kImage + 1 : 1));
  Put_Dimension_Words_J(n, after ? 2 : 1, r.count() - 2 * kImage, r.dataFrom(2 * kImage + 1));
  resetExtents(k);
  Put_Dimension(n);
  Register_Dimension_Points(n);
  drawEntity(kDimensionClass, n);
}

void applyPoint(int action, int n, const Replay_Record& r, bool redo) {
  switch (action) {
    case kCreated:
    case kCreatedMarked:
      if (redo)
        newPointUnder(n, r, action == kCreatedMarked);
      else
        eraseDelete(kPointClass, n);
      return;
    case kDeleted:
      if (redo)
        eraseDelete(kPointClass, n);
      else
        newPointUnder(n, r, true);
      return;
    case kChanged: return movePoint(n, r, redo, false);
    case kAttributes: return movePoint(n, r, redo, true);
    default: return;  // no point record of this action is written
  }
}

void applyLine(int action, int n, const Replay_Record& r, bool redo) {
  switch (action) {
    case kCreated:
      if (redo)
        newLine(n, r);
      else
        eraseDelete(kLineClass, n);
      return;
    case kDeleted:
      if (redo)
        eraseDelete(kLineClass, n);
      else
        newLine(n, r);
      return;
    case kAttributes: return putAttributePair(kLineClass, n, r, redo);
    case kBeforeAfter:
    case kPointsBefore: {
      const int points[2] = {r.data(redo ? 3 : 1), r.data(redo ? 4 : 2)};
      if (action == kBeforeAfter) {
        Set_Line_End_Points(n, points);
      } else {
        Replace_Line_Points(n, points);
        redrawAll = true;
      }
      return;
    }
    case kLayerChanged: return putLayerWord(kLineClass, nullptr, n, r, redo);
    default: return;  // no line record of this action is written
  }
}

// Actions of the drawing-wide class 8.
namespace wide {
constexpr int kViewShift = 1, kCurrentPoint = 2, kWholeDrawing = 3, kAttributeText = 7,
              kAttributeHead = 8, kAttributeNumber = 9, kMoveTransform = 11, kMoveInverse = 12;
}

// 801: the views shifted by a vector; undo shifts them back.
void shiftViews(const Replay_Record& r, bool redo) {
  double v[3];
  std::memcpy(v, r.dataFrom(1), sizeof v);
  const double sign = redo ? 1.0 : -1.0;
  Shift_Views_By_Vector(sign * v[0], sign * v[1], sign * v[2]);
  redrawAll = true;
}

// 803: the whole drawing moved and turned. Undo turns back first and then
// adds the translation back; redo subtracts it first and then turns, as the
// recorded move did (a turn and a translation do not commute).
void moveWholeDrawing(const Replay_Record& r, bool redo) {
  double v[6];
  std::memcpy(v, r.dataFrom(1), sizeof v);
  if (!redo)
    for (double& x : v) x = -x;
  Transform_Whole_Drawing(v[0], v[1], v[2], v[3], v[4], v[5], redo ? 1 : -1);
  redrawAll = true;
}

// 807: words 5 on hold the old text directly followed by the new one.
// Undo writes the old text with the old length, redo the text from just
// after it with the new length (blank-padded where the record is shorter).
void putAttributeText(int n, const Replay_Record& r, bool redo) {
  const int oldLength = std::max(0, r.data(3)), newLength = std::max(0, r.data(4));
  const int available = 4 * std::max(0, r.count() - 4);
  std::string both(static_cast<std::size_t>(available), ' ');
  for (int i = 0; i < available; ++i) {
    const std::uint32_t w = static_cast<std::uint32_t>(r.data(5 + i / 4));
    both[static_cast<std::size_t>(i)] = static_cast<char>((w >> (8 * (i % 4))) & 0xFFu);
  }
  const std::size_t from = static_cast<std::size_t>(redo ? std::min(oldLength, available) : 0);
  Put_NGA(r.data(1), n, r.data(2), both.substr(from), redo ? newLength : oldLength);
}

// 811 / 812: the move transformation and its reference point.
void setMoveTransform(const Replay_Record& r) {
  double v[12];
  std::memcpy(v, r.dataFrom(1), sizeof v);
  for (int i = 0; i < 3; ++i) Move_Transform_State.centre[i] = v[9 + i];
  Set_Move_Transform(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

void applyDrawingWide(int action, int n, const Replay_Record& r, bool redo) {
  switch (action) {
    case wide::kViewShift: return shiftViews(r, redo);
    case wide::kCurrentPoint: {
      double xyz[3];
      std::memcpy(xyz, r.dataFrom(redo ? 7 : 1), sizeof xyz);
      Current.pointX = xyz[0];
      Current.pointY = xyz[1];
      Current.pointZ = xyz[2];
      redrawAll = true;
      return;
    }
    case wide::kWholeDrawing: return moveWholeDrawing(r, redo);
    case wide::kAttributeText: return putAttributeText(n, r, redo);
    case wide::kAttributeHead: {
      const int zeros[3] = {0, 0, 0};
      Put_NGA_Head(r.data(1), n, redo ? zeros : r.dataFrom(2));
      return;
    }
    case wide::kAttributeNumber:
      Put_NGA_Number(r.data(1), n, r.data(2), redo ? r.data(4) : r.data(3));
      return;
    case wide::kMoveTransform:
      if (redo) setMoveTransform(r);
      return;
    case wide::kMoveInverse:
      if (!redo) setMoveTransform(r);
      return;
    default: return;  // no drawing-wide record of this action is written
  }
}

// 308: generated points fixed (word 1) or restored (2); 309: transformed.
void applyCurveFixing(int action, int n, const Replay_Record& r, bool redo) {
  const int word = r.data(1);
  if (action == kTextBefore) {
    yv::commands_above::fixOrRestoreCurve(n, redo ? word : (word == 1 ? 2 : 1));
    return;
  }
  if (redo)
    yv::commands_above::transformCurveScratchPoints(word, n);
  else if (word == 1)
    yv::commands_above::transformCurveScratchPoints(1, n);
}

void applyRecord(const Replay_Record& r, bool redo) {
  int cls = r.code() / kClassFactor;
  const int action = r.code() % kClassFactor;
  if (cls < kLineClass || cls > kAttributeClass) cls = kPointClass;
  const int n = r.entity();
  if (cls == kPointClass) return applyPoint(action, n, r, redo);
  if (cls == kLineClass) return applyLine(action, n, r, redo);
  if (cls == kAttributeClass) return applyDrawingWide(action, n, r, redo);
  const Record_Kind& k = *kindOf(cls);
  if (cls == kSymbolClass && action == kExchanged) {
    // An exchange of two symbols' places is its own reverse.
    Exchange_Symbols(n, r.data(1));
    redrawAll = true;
    return;
  }
  if (cls == kPlaneClass && action == kPlanesExchanged) {
    // So is an exchange of two planes' numbers.
    Exchange_Plane_Numbers(n, r.data(1));
    redrawAll = true;
    return;
  }
  if (cls == kSymbolClass) {
    Load_Symbol(n);
    if (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) == yv::symbol::kBitmapCode)
      redrawAll = true;
  }
  switch (action) {
    case kCreated:
      if (redo)
        restoreImage(k, n, r.dataFrom(1));
      else
        eraseDelete(cls, n);
      return;
    case kDeleted:
      if (redo)
        eraseDelete(cls, n);
      else
        restoreImage(k, n, r.dataFrom(1));
      return;
    case kChanged:
      if (cls == kSymbolClass) return placeSymbol(n, r, redo);
      return drawEntity(cls, n);
    case kAttributes: return putAttributePair(cls, n, r, redo);
    case kBeforeAfter: return putBeforeAfter(k, n, r, redo);
    case kLayerChanged: return putLayerWord(cls, &k, n, r, redo);
    default: break;
  }
  if (cls == kCurveClass && (action == kPointsBefore || action == kPointsAfter)) {
    // 306 before and 307 after a change of the curve's point words.
    if (action == kPointsAfter && !redo) return saveAndDelete(k, n, savedCurve);
    if (action == kPointsBefore && redo) return saveAndDelete(k, n, savedCurve);
    return curveWithWords(k, n, r);
  }
  if (cls == kPlaneClass && (action == kPointsBefore || action == kPointsAfter)) {
    if (action == kPointsBefore) {
      if (!redo) planeWithWords(k, n, r);
      return;
    }
    saveAndDelete(k, n, savedPlane);
    if (redo) planeWithWords(k, n, r);
    return;
  }
  if (cls == kPlaneClass && (action == kChainBefore || action == kChainAfter)) {
    return applyPlaneChain(action, n, r, redo);
  }
  if (cls == kSymbolClass && (action == kTextBefore || action == kTextAfter)) {
    if ((action == kTextBefore) != redo) putText(n, r);
    return;
  }
  if (cls == kDimensionClass && action == kPointsAfter) return dimensionWords(k, n, r, redo);
  if (cls == kCurveClass && (action == kTextBefore || action == kTextAfter))
    return applyCurveFixing(action, n, r, redo);
}

// Reads the record at the current position; 0 when done.
int readRecord() {
  int bytes = 0, status = 0;
  Unit_Read_Record(kUnit, current.w, static_cast<int>(sizeof current.w), bytes, status);
  if (status != 0) return status;
  const int minimum = static_cast<int>(sizeof(std::int32_t)) * (kHeadWords + 1);
  if (bytes < minimum || current.count() < 0 || current.count() > kMaxWords ||
      bytes != static_cast<int>(sizeof(std::int32_t)) * (kHeadWords + current.count() + 1))
    return 1;
  return 0;
}

// Preparation shared by undo and redo: the step count (mode 2 asks for it).
// 0 when the replay may run.
int prepare(int mode, int& steps) {
  Restore_Attributes();
  Journal.replaying = 1;
  redrawAll = false;
  steps = 1;
  if (mode != 2) return 0;
  int answer = Journal.stepCount, status = 0;
  Ask_Int(kStepsPrompt, Journal.stepCount, answer, 1, kMaxSteps, status);
  if (status != 0) {
    Journal.replaying = 0;
    return 1;
  }
  steps = answer;
  Journal.stepCount = answer;
  return 0;
}

// The end of undo and redo: the whole picture redrawn when a record asked
// for it or redrawing is fast.
void finish() {
  Journal.replaying = 0;
  if (redrawAll || redraw_is_fast()) Redraw_Picture();
  Rubber_Band_On(0);
  flushg();
}

}  // namespace

void Undo_Steps(int mode) {
  int steps = 1;
  if (prepare(mode, steps) != 0) return;
  if (Journal.broken != 0) {
    noteMessage(kNothingToUndo);
    Journal.replaying = 0;
    return;
  }
  if (Journal.position == kWritten) {
    // The records behind the current position (steps undone earlier) go.
    // Our unit files have no end-of-file record to step back over.
    Journal.position = kAtEnd;
    Endfile_Unit(kUnit);
  }
  for (int step = 0; step < steps; ++step) {
    // Layers and pens are switched on once a step, not for each record: a
    // step of many records would otherwise redraw the picture as often.
    bool first = true;
    for (;;) {
      int error = 0;
      Backspace_Unit(kUnit, error);
      if (error != 0 || readRecord() != 0 || current.sequence() == kStartSequence) {
        noteMessage(kNothingToUndo);
        finish();
        return;
      }
      Mark_3D_Facets_Stale();
      if (first) Show_All_On_Replay();
      first = false;
      Journal.position = kInside;
      applyRecord(current, false);
      Backspace_Unit(kUnit);
      if (current.sequence() <= 1) break;
    }
  }
  finish();
}

void Redo_Steps(int mode) {
  int steps = 1;
  if (prepare(mode, steps) != 0) return;
  for (int step = 0; step < steps; ++step) {
    bool first = true;
    for (;;) {
      if (Journal.position != kInside) {
        noteMessage(kNothingToRedo);
        finish();
        return;
      }
      const int status = readRecord();
      if (status != 0) {
        // At the end of the file the position stays behind the last record.
        if (status == -1) Journal.position = kAtEnd;
        noteMessage(kNothingToRedo);
        finish();
        return;
      }
      if (current.sequence() == kStartSequence) continue;
      if (current.sequence() == 1 && !first) {
        Backspace_Unit(kUnit);
        break;
      }
      Mark_3D_Facets_Stale();
      if (first) Show_All_On_Replay();
      first = false;
      applyRecord(current, true);
    }
  }
  finish();
}
