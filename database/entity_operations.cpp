// The per-kind entity operations: delete (with the before image in the
// journal), erase, highlight, flash and mark, one routine per kind.
#include "database/entity_operations.h"

#include <cstdlib>
#include <cstring>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "graphics/entity_pens.h"
#include "graphics/pen_state.h"
#include "output/picture_handles.h"

using namespace yv;
using namespace yv::entity_mode;

// Applies one operation mode to a stored entity, either directly by class and number or through a
// point whose chain lists the entities resting on it. The per-kind routines share one pattern:
// reject a number out of range or a free record, then either take the entity out of its points'
// chains and perhaps free it, or draw it and update its mark. Curves, circles, symbols, planes and
// dimensions are worked on in the shared Current buffers, so a record is loaded again after calls
// that may have replaced it and then stored. The mark lives in the sign of a record word, which is
// why absolute values are taken before a word is used as a point or code. The point operation
// walks the chain, dispatches each entity by class, and keeps the point's position so that the
// next call can work out how far it has moved.
YV_ENGINE_RECORD(Entity_Operation_State, Entity_Operations, 0, 0.0, 0.0, 0.0);

namespace {

constexpr int kSymbolTieBand = 1600000;
constexpr int kDimensionPointLimit = 3199999;
constexpr int kDimensionLineLimit = 3000000;
constexpr int kDimensionLineBand = 1500000;
// Plane_Operation does not walk the point chain of planes of these kinds when it removes them.
constexpr int kCompoundKinds[2] = {63, 64};

bool isDelete(int mode) { return mode >= kDeleteJournalled; }
// Meaningful only after isDelete has passed, since drawing modes are also below the limit. Mode 90
// still frees the record; from 91 on the entity just leaves its points' chains.
bool frees(int mode) { return mode <= kDeleteLast; }
bool marks(int mode) { return mode == kMark || mode == kMarkOnly || mode == kFlash; }
// Modes that draw once in colour |mode| (not the flash pair, not mark only).
bool drawsOnce(int mode) {
  return mode != kFlash && mode != kFlashNoMark && mode != kMarkOnly &&
         Entity_Operations.drawOff == 0;
}
bool flashes(int mode) { return mode == kFlash || mode == kFlashNoMark; }

// Draws in the colours the mode asks for, then back to colour 0.
template <typename Draw>
void drawForMode(int mode, Draw draw) {
  // The two flash passes run back to back, so the second colour is what stays in effect on the
  // display. Any other drawing mode gives its colour by its size: -1 and 1 both draw in colour 1,
  // and 0 draws in colour 0.
  if (flashes(mode)) {
    draw(colour::kBackground);
    draw(colour::kInverting);
  } else if (drawsOnce(mode)) {
    draw(std::abs(mode));
  }
  Set_Pen_Colour(colour::kOwn);
}

// The before image of a record (its words before the extents block) as the
// pending words of a journal record.
void journalImage(int code, int n, const std::int32_t* words, int count, int markWord) {
  if (Journal_Suspended() != 0) return;
  // The image starts at pending[1], so word i of the record lands in pending[i + 1]; the mark word
  // is found with the same shift.
  std::memcpy(&Journal.pending[1], words, sizeof(std::int32_t) * count);
  std::int32_t& m = Journal.pending[1 + markWord];
  // The journal gets the unmarked value: a style word of -5 is written as 5, and -9998 as 0. The
  // record itself is not changed.
  m = m == kCurveMarkedZero ? 0 : std::abs(m);
  Journal.pendingCount = count;
  Journal_Record(code, n);
}

void lowerCount(int cls) {
  // A count of -1 gives one number back. Both results are dropped, so a failure here goes
  // unnoticed by the caller.
  int failed = 0, number = 0;
  Reserve_Entity_Numbers(-1, cls, failed, number);
}

// The style-word mark of curves and planes: 0 is marked as -9998.
void setStyleMark(std::int32_t& w, bool marked) {
  if (marked)
    w = w == 0 ? kCurveMarkedZero : -std::abs(w);
  else
    w = w == kCurveMarkedZero ? 0 : std::abs(w);
}

void removeRef(int point, int word) {
  // Callers may pass an empty point word; zero and negative numbers are ignored, so a signed word
  // must be made positive first.
  if (point <= 0) return;
  const int p[1] = {point};
  Remove_Point_Refs(1, p, word);
}

// Removes the entity word from the points of a chain of point words.
void removeFromChainPoints(int node, int word, bool outline) {
  int w = 0, next = 0;
  Get_Chain_Node(node, w, next);
  while (w != 0) {
    int following = next;
    // The word -32000 is passed over here even if it counts as a point word, so its size is never
    // used as a point number.
    if (Is_Point_Word(w) && w != -32000) {
      const int p = std::abs(w);
      // Point_Exists returns 0 for a usable point, here and in the point routines below.
      if (Point_Exists(p) == 0) removeRef(p, word);
      // In an outline a negative point word is followed by a node naming an arc, which is consumed
      // together with the point. For the words 12, -15, 7, 20 the entity leaves points 12 and 15,
      // then the centre of circle 7, and the walk goes on at 20. This replaces the circle held in
      // Current.circle.
      if (outline && w < 0 && following != 0) {
        // The arc that leaves this point: the entity is in its centre's chain.
        int arc = 0, after = 0;
        Get_Chain_Node(following, arc, after);
        if (arc != 0) {
          Load_Circle(std::abs(arc));
          removeRef(std::abs(Current.circle.rec.w[circle::kCentre]), word);
        }
        following = after;
      }
    }
    if (following == 0) break;
    Get_Chain_Node(following, w, next);
  }
}

// Checks the range alone; a number that passes may still belong to a freed record, so each routine
// tests its own free value next.
bool live(int cls, int n) { return n >= 1 && n <= Drawing_Counts.highest(cls); }

}  // namespace

void Line_Operation(int n, int mode) {
  if (!live(kLineClass, n)) return;
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 == 0) return;
  if (isDelete(mode)) {
    // Copied before the line is zeroed below, because the journal record still needs both points.
    // The first loses its mark sign here.
    const int points[2] = {std::abs(p1), p2};
    // A line's chain word is its plain number, while the other kinds add a base to theirs.
    Remove_Point_Refs(2, points, n);
    if (!frees(mode)) return;
    Put_Line_Points(n, 0, 0);
    lowerCount(kLineClass);
    Put_NGA_Head(kLineClass, n, nullptr);
    if (Journal_Suspended() == 0) {
      int style = 0, colour = 0, layerWord = 0;
      Get_Line_Attr_Full(n, style, colour, layerWord);
      Journal.pending[1] = points[0];
      Journal.pending[2] = points[1];
      Journal.pending[3] = style;
      Journal.pending[4] = layerWord;
      Journal.pendingCount = 4;
      Journal_Record(kLineClass * journal::kClassFactor + journal::kDeleted, n);
    }
    return;
  }
  if (p1 < 0) return;  // marked lines are left to the selection
  drawForMode(mode, [&](int c) {
    Set_Pen_Colour(c);
    Redraw_Line(n);
    if (!flashes(mode)) Restore_Attributes();
  });
  // This flips the mark instead of setting it. The return above for marked lines keeps a second
  // marking call from undoing the first.
  if (marks(mode)) Flip_Line_Flag(n);
}

void Curve_Operation(int n, int mode) {
  if (!live(kCurveClass, n)) return;
  Load_Curve(n);
  Curve_Record& r = Current.curve.rec;
  if (r.w[curve::kStyle] == curve::kFree) return;
  if (isDelete(mode)) {
    // The image has to be taken while the record is intact, before any chain is touched.
    if (mode == kDeleteJournalled) journalImage(302, n, r.w, curve::kExtents, curve::kStyle);
    removeFromChainPoints(Chains.curveOffset + n, kCurveWordBase + n, false);
    if (!frees(mode)) return;
    // r refers to the shared buffer, so loading again refreshes it; the store below then writes
    // this curve whatever was loaded in between.
    Load_Curve(n);
    r.w[curve::kStyle] = curve::kFree;
    lowerCount(kCurveClass);
    Put_NGA_Head(kCurveClass, n, nullptr);
    Put_Curve(n);
    return;
  }
  if (mode == kShow) {
    r.resetExtents(curve::kExtents);
    // Stored before drawing because the curve is loaded afresh afterwards, which would otherwise
    // lose the reset extents.
    Put_Curve(n);
  }
  drawForMode(mode, [&](int c) { Redraw_Curve(n, c); });
  Load_Curve(n);
  // Marks change even when drawOff has suppressed the draw.
  if (marks(mode)) setStyleMark(r.w[curve::kStyle], true);
  if (mode == kShow) setStyleMark(r.w[curve::kStyle], false);
  Put_Curve(n);
}

void Circle_Operation(int n, int mode) {
  if (!live(kCircleClass, n)) return;
  Load_Circle(n);
  Circle_Record& r = Current.circle.rec;
  if (r.w[circle::kCentre] == 0) return;
  if (isDelete(mode)) {
    if (mode == kDeleteJournalled) journalImage(402, n, r.w, circle::kExtents, circle::kCentre);
    const int word = kCircleWordBase + n;
    const int centre = std::abs(r.w[circle::kCentre]), start = r.w[circle::kStart];
    const int end = r.w[circle::kEnd], axis = r.w[circle::kAxisPoint];
    removeRef(centre, word);
    removeRef(start, word);
    // A closed circle can have the same start and end, and the axis point can equal the start.
    // With start, end and axis all 5, the word is taken out of point 5 once.
    if (end != 0 && end != start) removeRef(end, word);
    if (axis != 0 && axis != start) removeRef(axis, word);
    if (!frees(mode)) return;
    Load_Circle(n);
    r.w[circle::kCentre] = 0;
    lowerCount(kCircleClass);
    Put_NGA_Head(kCircleClass, n, nullptr);
    Put_Circle(n);
    return;
  }
  if (mode == kShow) {
    r.resetExtents(circle::kExtents);
    Put_Circle(n);
  }
  drawForMode(mode, [&](int c) {
    Set_Pen_Colour(c);
    Redraw_Circle(n, 0);
  });
  Load_Circle(n);
  if (marks(mode)) r.w[circle::kCentre] = -std::abs(r.w[circle::kCentre]);
  if (mode == kShow) r.w[circle::kCentre] = std::abs(r.w[circle::kCentre]);
  Put_Circle(n);
}

void Symbol_Operation(int n, int mode) {
  if (!live(kSymbolClass, n)) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  if (r.w[symbol::kCode] == 0) return;
  if (isDelete(mode)) {
    if (mode == kDeleteJournalled || mode == kSymbolImageOnly)
      journalImage(502, n, r.w, symbol::kExtents, symbol::kCode);
    if (mode == kSymbolImageOnly) return;
    const int word = kSymbolWordBase + n;
    // For a bitmap the first tie word holds a picture handle, not a point, so it must not reach
    // removeRef.
    if (std::abs(r.w[symbol::kCode]) == symbol::kBitmapCode) {
      // Taking a bitmap out of the chains (the selection's point count)
      // keeps its picture.
      if (!frees(mode)) return;
      int handle = r.w[symbol::kTie1];
      imgDeleteHandle(handle);
      r.w[symbol::kTie1] = 0;
      Put_Symbol(n);
    } else {
      // The point number is the remainder within the band: a tie of 12, 1600012 or -1600012 means
      // point 12.
      if (r.w[symbol::kTie1] != 0) removeRef(std::abs(r.w[symbol::kTie1]) % kSymbolTieBand, word);
      if (r.w[symbol::kTie2] != 0) removeRef(std::abs(r.w[symbol::kTie2]) % kSymbolTieBand, word);
    }
    if (mode != kDeleteJournalled && mode != 4) return;
    Load_Symbol(n);
    r.w[symbol::kCode] = 0;
    r.resetExtents(symbol::kExtents);
    lowerCount(kSymbolClass);
    Put_NGA_Head(kSymbolClass, n, nullptr);
    Put_Symbol(n);
    return;
  }
  if (mode == kShow) {
    r.resetExtents(symbol::kExtents);
    Put_Symbol(n);
  }
  drawForMode(mode, [&](int c) { Draw_Symbol_Entity(n, c); });
  Load_Symbol(n);
  if (mode == kMark) {
    // Each coordinate is a double spanning two record words, hence the steps of 2.
    Mark_Point(r.dbl(symbol::kPosition), r.dbl(symbol::kPosition + 2), r.dbl(symbol::kPosition + 4),
               colour::kBackground, 1);
  }
  if (marks(mode)) r.w[symbol::kCode] = -std::abs(r.w[symbol::kCode]);
  if (mode == kShow) r.w[symbol::kCode] = std::abs(r.w[symbol::kCode]);
  Put_Symbol(n);
  // The draw leaves the pen at colour 0; this sets the symbol's own line style and the colour from
  // its layer word.
  Set_Pen_Style(r.w[symbol::kStyle], colourOfWord(r.w[symbol::kLayer]));
}

void Plane_Operation(int n, int mode) {
  if (!live(kPlaneClass, n)) return;
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  if (r.w[plane::kStyle] == plane::kFree) return;
  if (isDelete(mode)) {
    if (mode == kDeleteJournalled) journalImage(602, n, r.w, plane::kExtents, plane::kStyle);
    const int word = kPlaneWordBase + n;
    // Read out before the chain walk, which may load other records.
    const int anchor = r.w[plane::kHoleOf];
    const int kind = Plane_Kind(n);
    if (kind != kCompoundKinds[0] && kind != kCompoundKinds[1])
      removeFromChainPoints(Chains.planeOffset + n, word, true);
    if (anchor != 0) removeRef(std::abs(anchor), word);
    if (!frees(mode)) return;
    Load_Plane(n);
    r.w[plane::kStyle] = plane::kFree;
    lowerCount(kPlaneClass);
    Put_NGA_Head(kPlaneClass, n, nullptr);
    Put_Plane(n);
    return;
  }
  if (mode == kShow) {
    r.resetExtents(plane::kExtents);
    Put_Plane(n);
  }
  drawForMode(mode, [&](int c) {
    int status = 0;
    Draw_Plane_Entity(n, c, status);
  });
  Load_Plane(n);
  if (marks(mode)) setStyleMark(r.w[plane::kStyle], true);
  if (mode == kShow) setStyleMark(r.w[plane::kStyle], false);
  Put_Plane(n);
}

void Dimension_Operation(int n, int mode) {
  if (!live(kDimensionClass, n)) return;
  Load_Dimension(n);
  Dimension_Record& r = Current.dimension.rec;
  if (r.w[dimension::kFirstPoint] == 0) return;
  if (isDelete(mode)) {
    if (mode == kDeleteJournalled)
      journalImage(702, n, r.w, dimension::kExtents, dimension::kFirstPoint);
    const int word = kDimensionWordBase + n;
    removeRef(std::abs(r.w[dimension::kFirstPoint]), word);
    const int second = r.w[dimension::kSecondPoint];
    // Larger values are not point numbers and have no reference to remove.
    if (second >= 1 && second <= kDimensionPointLimit) removeRef(second, word);
    int kind = 0, high = 0;
    Split_Halves(r.w[dimension::kKind], kind, high);
    const int reference = r.w[dimension::kReference];
    if (kind % 10 != 8 && kind % 10 != 9 && reference != 0 && reference < kDimensionLineLimit) {
      int a = 0, b = 0;
      Get_Line_Points(reference % kDimensionLineBand, a, b);
      removeRef(std::abs(a), word);
      removeRef(b, word);
    }
    int w = 0, next = 0;
    // Further points of the dimension stand in its own chain; the walk ends at the first word
    // below 1.
    Get_Chain_Node(Chains.dimensionOffset + n, w, next);
    while (w >= 1) {
      removeRef(w, word);
      if (next == 0) break;
      Get_Chain_Node(next, w, next);
    }
    if (!frees(mode)) return;
    Load_Dimension(n);
    r.w[dimension::kFirstPoint] = 0;
    // Every freeing lowers the in-use count, so the count keeps matching
    // the dimensions that are stored.
    lowerCount(kDimensionClass);
    Put_NGA_Head(kDimensionClass, n, nullptr);
    Put_Dimension(n);
    return;
  }
  if (mode == kShow) {
    r.resetExtents(dimension::kExtents);
    Put_Dimension(n);
  }
  drawForMode(mode, [&](int c) { Redraw_Dimension(n, c); });
  Load_Dimension(n);
  if (marks(mode)) r.w[dimension::kFirstPoint] = -std::abs(r.w[dimension::kFirstPoint]);
  if (mode == kShow) r.w[dimension::kFirstPoint] = std::abs(r.w[dimension::kFirstPoint]);
  Put_Dimension(n);
}

void yv::entityOperation(int cls, int n, int mode) {
  switch (cls) {
    case kLineClass: return Line_Operation(n, mode);
    case kCurveClass: return Curve_Operation(n, mode);
    case kCircleClass: return Circle_Operation(n, mode);
    case kSymbolClass: return Symbol_Operation(n, mode);
    case kPlaneClass: return Plane_Operation(n, mode);
    case kDimensionClass: return Dimension_Operation(n, mode);
    // Classes without a routine, points among them, are ignored silently.
    default: return;
  }
}

namespace {

// One entity of a point's chain with the point's working mode.
void applyToEntity(int word, int mode, double dx, double dy, double dz) {
  int cls = 0, n = 0;
  decodeEntityWord(word, cls, n);
  // Marking a point draws its planes in colour 1 but does not mark them.
  if (cls == kPlaneClass && mode == kMark) mode = kErase;
  if (cls != kSymbolClass) return yv::entityOperation(cls, n, mode);
  if (!live(kSymbolClass, n)) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  if (r.w[symbol::kCode] == 0) return;
  if (mode == kErase) {
    // Borrows the marking draw, then clears the sign, so the symbol is drawn as marked yet ends
    // unmarked. The mode check at the end keeps it from being drawn again.
    Symbol_Operation(n, kMark);
    Load_Symbol(n);
    r.w[symbol::kCode] = std::abs(r.w[symbol::kCode]);
  } else if (mode == kShow && r.w[symbol::kTie1] > 0) {
    // A symbol tied to the point follows it: if the point moved from x 10 to x 14, a symbol at x
    // 20 goes to 24. The new position must be stored before Symbol_Operation loads the record.
    r.setDbl(symbol::kPosition, r.dbl(symbol::kPosition) + dx);
    r.setDbl(symbol::kPosition + 2, r.dbl(symbol::kPosition + 2) + dy);
    r.setDbl(symbol::kPosition + 4, r.dbl(symbol::kPosition + 4) + dz);
  }
  Put_Symbol(n);
  if (mode != kErase) Symbol_Operation(n, mode);
}

// One walk over the chain; the first pass of a delete leaves lines and
// circles for the second, so the entities resting on them go first.
void walkChain(int p, int mode, bool skipLinesAndCircles, double dx, double dy, double dz) {
  // A point's chain starts at the node with the point's own number.
  int node = p;
  int previous = 0;
  for (;;) {
    int word = 0, next = 0;
    Get_Chain_Node(node, word, next);
    if (word < 1) return;
    int cls = 0, n = 0;
    decodeEntityWord(word, cls, n);
    const bool skipped =
        word == previous || (skipLinesAndCircles && (cls == kLineClass || cls == kCircleClass));
    if (!skipped) applyToEntity(word, mode, dx, dy, dz);
    previous = word;
    if (isDelete(mode) && !skipped) {
      // The removal moved the next word into this node; stay unless the
      // word is still here (an entity that could not be removed).
      int again = 0, after = 0;
      Get_Chain_Node(node, again, after);
      // Stepping on after a successful removal would miss the word that has just moved in. When
      // the word is unchanged, moving on is what keeps the loop from repeating forever.
      if (again != word) continue;
    }
    if (next == 0) return;
    node = next;
  }
}

}  // namespace

void yv::pointEntitiesOperationFrom(int p, int mode, double oldX, double oldY, double oldZ) {
  if (p < 1 || p > Drawing_Counts.highest(kPointClass) || Point_Exists(p) != 0) return;
  // Entities are redrawn as for kShow, while the tests below still see the original mode and so
  // leave out the point's marker.
  const int m = mode == kRedrawNoMarker ? kShow : mode;
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  const double dx = x - oldX, dy = y - oldY, dz = z - oldZ;
  // With a symbol and a line in the chain, this pass deletes the symbol and the next one deletes
  // the line.
  if (m == kDeleteJournalled) walkChain(p, m, true, dx, dy, dz);
  walkChain(p, m, false, dx, dy, dz);
  if (mode != kShow) {
    if (std::abs(m) == 1) Mark_Point(x, y, z, colour::kBackground, 0);
    // The point record goes last, since the walks above still need the point's chain.
    if (isDelete(m)) Delete_Point_Record(p);
  } else {
    Mark_Point(x, y, z, colour::kOwn, 0);
  }
  // Becomes the old position for the next Point_Entities_Operation. A call that returned early
  // above leaves it unchanged.
  Entity_Operations.lastX = x;
  Entity_Operations.lastY = y;
  Entity_Operations.lastZ = z;
}

void Point_Entities_Operation(int p, int mode) {
  // The shift of tied symbols is measured from the point handled last, so a kShow after a move
  // relies on the preceding call having handled this same point at its old position. When that is
  // not so, pass the old position to pointEntitiesOperationFrom.
  yv::pointEntitiesOperationFrom(p, mode, Entity_Operations.lastX, Entity_Operations.lastY,
                                 Entity_Operations.lastZ);
}

namespace {
bool chainEmpty(int p) {
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  return word == 0;
}
}  // namespace

void Delete_Free_Point(int p) {
  // With an empty chain the calls below affect just the marker and the point record; a point still
  // in use is left untouched.
  if (p < 1 || Point_Exists(p) != 0 || !chainEmpty(p)) return;
  Point_Entities_Operation(p, kMark);
  Point_Entities_Operation(p, kDeleteJournalled);
}

void Delete_Free_Point_Quiet(int p) {
  if (p < 1 || Point_Exists(p) != 0 || !chainEmpty(p)) return;
  Point_Entities_Operation(p, kDeleteJournalled);
}
