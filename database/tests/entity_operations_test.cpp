/*
 * Runs the same operations on one entity of each kind and checks record, count in use, point
 * chains and journal together. The fixture builds three points and an entity on them, and the
 * parameter table supplies the journal code, image length and chain word base for its kind.
 * Deletion has to change all four places, and undo has to bring back record, count and chains.
 * Rules that hold for one kind alone, or for points and their entities, follow in a second
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace {

using namespace yv::test;
using namespace yv;

// One entity of each kind resting on points a, b, c.
struct Kind_Case {
  int cls;
  int deleteCode, imageWords;
  int entityWordBase;  // 0 for lines
};

class Entity_Kinds : public FreshJournal, public ::testing::WithParamInterface<Kind_Case> {
 protected:
  // The base setup must come first, since the points and the entity are made in the fresh drawing
  // and journal it provides. The entity is the first of its kind, so its number is 1.
  void SetUp() override {
    FreshJournal::SetUp();
    a = makePoint(0, 0);
    b = makePoint(4, 0);
    c = makePoint(4, 4);
    n = make(GetParam().cls);
  }
  int make(int cls) {
    switch (cls) {
      case kLineClass: return makeLine(a, b);
      case kCurveClass: return makeCurve({a, b, c});
      case kCircleClass: return makeCircle(a, b);
      case kSymbolClass: return makeSymbol(a, b);
      case kPlaneClass: {
        const int p = makePlane({a, b, c});
        Load_Plane(p);
        Current.plane.rec.w[plane::kStyle] = 5;  // a style word that marks by its sign
        Put_Plane(p);
        return p;
      }
      default: return makeDimension(a, b, {c});
    }
  }
  // The word that stands for the entity in a point's chain: the kind's base plus the number. Lines
  // have base 0 and appear as their bare number.
  int word() const { return GetParam().entityWordBase + n; }
  // The entity's record words (lines: the point pair and attribute pair).
  std::vector<int> image() {
    std::vector<int> w;
    switch (GetParam().cls) {
      case kLineClass: {
        int p1 = 0, p2 = 0;
        Get_Line_Points(n, p1, p2);
        // The style is the return value, while the layer word is read from the current attribute
        // area, so the call has to come before that read.
        const int s = Get_Line_Attr(n);
        return {p1, p2, s, Current.attrLayerWord};
      }
      case kCurveClass:
        Load_Curve(n);
        // The image stops before the extents, so a difference in them alone does not make two
        // images unequal.
        return {Current.curve.rec.w, Current.curve.rec.w + curve::kExtents};
      case kCircleClass:
        Load_Circle(n);
        return {Current.circle.rec.w, Current.circle.rec.w + circle::kExtents};
      case kSymbolClass:
        Load_Symbol(n);
        return {Current.symbol.rec.w, Current.symbol.rec.w + symbol::kExtents};
      case kPlaneClass:
        Load_Plane(n);
        return {Current.plane.rec.w, Current.plane.rec.w + plane::kExtents};
      default:
        Load_Dimension(n);
        return {Current.dimension.rec.w, Current.dimension.rec.w + dimension::kExtents};
    }
  }
  // The word that marks the entity (negative while marked).
  int markWord() { return image()[markIndex()]; }
  // Symbols carry the mark in their code word, the other kinds in the first word of the image. For
  // a line that is its first point number.
  int markIndex() const {
    switch (GetParam().cls) {
      case kSymbolClass: return symbol::kCode;
      default: return 0;
    }
  }
  // One hit is enough, because not every kind rests on all three points: a line, circle or symbol
  // here uses just a and b.
  bool inAnyChain() { return chainHas(a, word()) || chainHas(b, word()) || chainHas(c, word()); }
  int a = 0, b = 0, c = 0, n = 0;
};

TEST_P(Entity_Kinds, DeleteJournalsTheImageAndUndoBringsItBack) {
  const Kind_Case k = GetParam();
  ASSERT_EQ(n, 1);
  ASSERT_TRUE(inAnyChain());
  const std::vector<int> before = image();
  const int inUse = Drawing_Counts.inUse(k.cls);
  // Opens a new step for the deletion, so that Undo_Steps(1) takes back the deletion and leaves
  // the entity made during setup in place.
  Journal_Step(0);
  entityOperation(k.cls, n, entity_mode::kDeleteJournalled);
  const auto e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), k.deleteCode);
  EXPECT_EQ(e.count(), k.imageWords);
  EXPECT_EQ(e.sequence(), 1);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), inUse - 1);
  EXPECT_FALSE(inAnyChain());
  // A deleted curve or plane holds -9999 in its mark word, the other kinds hold 0.
  EXPECT_EQ(markWord(), k.cls == kCurveClass || k.cls == kPlaneClass ? -9999 : 0);

  Undo_Steps(1);
  EXPECT_EQ(image(), before);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), inUse);
  EXPECT_TRUE(inAnyChain());
  Redo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), inUse - 1);
  EXPECT_FALSE(inAnyChain());
}

TEST_P(Entity_Kinds, MarkAndClearTheMarkWord) {
  const Kind_Case k = GetParam();
  const int unmarked = markWord();
  // Marking turns the sign, which a zero could not show, so the word must start above zero.
  ASSERT_GT(unmarked, 0);
  entityOperation(k.cls, n, entity_mode::kMark);
  EXPECT_EQ(markWord(), -unmarked);
  entityOperation(k.cls, n, entity_mode::kErase);  // no change of the mark
  EXPECT_EQ(markWord(), -unmarked);
  entityOperation(k.cls, n, entity_mode::kShow);
  // Lines: mode 0 leaves a marked line to the selection.
  EXPECT_EQ(markWord(), k.cls == kLineClass ? -unmarked : unmarked);
}

TEST_P(Entity_Kinds, ChainsOnlyModeKeepsRecordAndCount) {
  const Kind_Case k = GetParam();
  const std::vector<int> before = image();
  const int inUse = Drawing_Counts.inUse(k.cls);
  const std::size_t records = journalEntries(path_).size();
  // Mode 95 takes the entity out of its points' chains and does nothing else visible here: image
  // and count stay, and the journal gains no record.
  entityOperation(k.cls, n, 95);
  EXPECT_EQ(image(), before);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), inUse);
  EXPECT_FALSE(inAnyChain());
  EXPECT_EQ(journalEntries(path_).size(), records);
}

TEST_P(Entity_Kinds, DeleteModeFourFreesAndLowersTheCount) {
  const Kind_Case k = GetParam();
  const int inUse = Drawing_Counts.inUse(k.cls);
  // Unlike mode 95, mode 4 also lowers the count in use along with clearing the chains.
  entityOperation(k.cls, n, 4);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), inUse - 1);
  EXPECT_FALSE(inAnyChain());
}

TEST_P(Entity_Kinds, DeletingThePointTakesTheEntityAlong) {
  const Kind_Case k = GetParam();
  Journal_Step(0);
  Point_Entities_Operation(a, entity_mode::kDeleteJournalled);
  EXPECT_NE(Point_Exists(a), 0);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), 0);
  // The point's own record, code 102, is written last, after those of the entities resting on it.
  // One undo step brings back the point, the entity and the link between them.
  EXPECT_EQ(journalCodes(path_).back(), 102);
  Undo_Steps(1);
  EXPECT_EQ(Point_Exists(a), 0);
  EXPECT_EQ(Drawing_Counts.inUse(k.cls), 1);
  EXPECT_TRUE(chainHas(a, word()));
}

// The image lengths differ by kind. A line's 4 words are its two points and two attribute words,
// while a symbol's image takes 48.
INSTANTIATE_TEST_SUITE_P(Table, Entity_Kinds,
                         ::testing::Values(Kind_Case{kLineClass, 202, 4, 0},
                                           Kind_Case{kCurveClass, 302, 9, kCurveWordBase},
                                           Kind_Case{kCircleClass, 402, 14, kCircleWordBase},
                                           Kind_Case{kSymbolClass, 502, 48, kSymbolWordBase},
                                           Kind_Case{kPlaneClass, 602, 13, kPlaneWordBase},
                                           Kind_Case{kDimensionClass, 702, 29,
                                                     kDimensionWordBase}));

class Entity_Operations_Rules : public FreshJournal {};

TEST_F(Entity_Operations_Rules, CurveStyleZeroIsMarkedAsMinus9998) {
  const int a = makePoint(0, 0), b = makePoint(1, 0);
  const int n = makeCurve({a, b}, 0);
  Curve_Operation(n, entity_mode::kMark);
  Load_Curve(n);
  // Style 0 has no sign to turn, so a marked curve of that style gets the reserved value -9998. It
  // stays distinct from the -9999 of a deleted curve, and show turns it back into 0.
  EXPECT_EQ(Current.curve.rec.w[curve::kStyle], entity_mode::kCurveMarkedZero);
  Curve_Operation(n, entity_mode::kShow);
  Load_Curve(n);
  EXPECT_EQ(Current.curve.rec.w[curve::kStyle], 0);
}

TEST_F(Entity_Operations_Rules, SymbolModeThreeOnlyJournalsTheImage) {
  const int a = makePoint(0, 0);
  const int n = makeSymbol(a);
  const int inUse = Drawing_Counts.inUse(kSymbolClass);
  // Writes the same entry as a deletion, code 502 with 48 words, but the symbol stays counted and
  // stays in its point's chain.
  Symbol_Operation(n, entity_mode::kSymbolImageOnly);
  const auto e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), 502);
  EXPECT_EQ(e.count(), 48);
  EXPECT_EQ(Drawing_Counts.inUse(kSymbolClass), inUse);
  EXPECT_TRUE(chainHas(a, kSymbolWordBase + n));
}

TEST_F(Entity_Operations_Rules, PointDeletionTakesThePlaneBeforeItsBorderLines) {
  const int a = makePoint(0, 0), b = makePoint(4, 0), c = makePoint(4, 4);
  makeLine(a, b);
  makeLine(c, a);
  makePlane({a, b, c});
  Journal_Step(0);
  Point_Entities_Operation(a, entity_mode::kDeleteJournalled);
  // Three points, two lines and one plane make 6 records, and the deletion adds 4: the plane, its
  // two border lines at a, and the point.
  EXPECT_EQ(journalCodes(path_).size(), 10u);
  const std::vector<int> codes = journalCodes(path_);
  EXPECT_EQ(std::vector<int>(codes.end() - 4, codes.end()), (std::vector<int>{602, 202, 202, 102}));
  // Points b and c survive the deletion of a, but nothing may be left in their chains that names
  // the plane or the lines.
  EXPECT_TRUE(chainOf(b).empty());
  EXPECT_TRUE(chainOf(c).empty());
}

TEST_F(Entity_Operations_Rules, MovingAPointMovesItsAttachedText) {
  const int a = makePoint(1, 1);
  // The text lies 1 above its point. Moving the point from (1, 1) to (4, 5) keeps that offset and
  // puts the text at (4, 6).
  const int s = makeSymbol(a);  // insertion point (1, 2)
  double x = 4, y = 5, z = 0;
  int n = a;
  Set_Point_Position(x, y, z, n, 0.5);
  Load_Symbol(s);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition), 4.0);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition + 2), 6.0);
}

TEST_F(Entity_Operations_Rules, SymbolPlacementIsJournalledAndUndone) {
  const int n = makeSymbol(0);
  Journal_Step(0);
  // The first three values are a displacement and not a position: x goes from 1 to 1 + 10 = 11.
  // The journal entry has 28 words, fewer than the 48 of a full image, yet undo and redo restore
  // the placement from it.
  Set_Symbol_Placement(-n, 10.0, 0.0, 0.0, -999, 0, 30.0, 0.0, 0.0);
  const auto e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), 503);
  EXPECT_EQ(e.count(), 28);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.dbl(symbol::kPosition), 11.0);
  EXPECT_EQ(Current.symbol.rec.dbl(symbol::kAngles), 30.0);
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.dbl(symbol::kPosition), 1.0);
  EXPECT_EQ(Current.symbol.rec.dbl(symbol::kAngles), 0.0);
  Redo_Steps(1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.dbl(symbol::kPosition), 11.0);
}

TEST_F(Entity_Operations_Rules, FreePointsAreDeletedOnlyWhenUnused) {
  const int a = makePoint(0, 0), b = makePoint(1, 0), c = makePoint(2, 0);
  makeLine(a, b);
  // Point a carries a line, so the call leaves it in place. Point c carries nothing and is
  // deleted.
  Delete_Free_Point(a);
  EXPECT_EQ(Point_Exists(a), 0);
  Delete_Free_Point_Quiet(c);
  EXPECT_NE(Point_Exists(c), 0);
}

}  // namespace
