// The whole-drawing move: entity extents shifted by a translation and
// emptied by a turn, the reference points moved like points, the frame of
// the defined area left out of the view window of a journalled move but kept.
#include <gtest/gtest.h>

#include <cmath>

#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "display/draw_switches.h"
#include "files/whole_drawing.h"
#include "graphics/view_window.h"

namespace {

using namespace yv;
using namespace yv::test;

// The extents block at word w of a record: {x max, x min, y max, y min, z max, z min}.
template <typename Record>
void setBlock(Record& r, int w, const double (&b)[6]) {
  // Each real takes two words of the record, so the six values sit at w, w + 2, up to w + 10.
  for (int k = 0; k < 6; ++k) r.setDbl(w + 2 * k, b[k]);
}
template <typename Record>
void expectBlock(const Record& r, int w, const double (&b)[6]) {
  // The tolerance of 1e-12 absorbs the rounding of a shift or a quarter turn, and k in the message
  // tells which of the six reals differs.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(r.dbl(w + 2 * k), b[k], 1e-12) << "real " << k;
}

// Maximum comes before minimum on each axis. The values differ from each other, so a swapped axis
// or a max/min mix-up shows up in the comparison.
constexpr double kBlock[6] = {10, 2, 8, 1, 3, -1};
constexpr double kShifted[6] = {8, 0, 7, 0, 2.5, -1.5};  // by minus (2, 1, 0.5)
// What a reset block holds, with the same pair repeated for x, y and z. It is the expected state
// of an entity's extents after any turn.
constexpr double kEmpty[6] = {extents::kEmptyMax, extents::kEmptyMin, extents::kEmptyMax,
                              extents::kEmptyMin, extents::kEmptyMax, extents::kEmptyMin};

class Whole_Drawing : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    Journal.off = 0;  // the drawing-file tests leave it off
    // The points come first because the circle, curve, plane and symbol are made from their
    // numbers.
    const int a = makePoint(0, 0), b = makePoint(5, 0), c = makePoint(5, 5);
    circle_ = makeCircle(a, b);
    curve_ = makeCurve({a, b, c});
    plane_ = makePlane({a, b, c});
    symbol_ = makeSymbol(a);
    Load_Circle(circle_);
    // The same known block is forced into the current record of each class and put back, so one
    // expected block serves all four entities whatever extents their makers gave them.
    setBlock(Current.circle.rec, circle::kExtents, kBlock);
    Put_Circle(circle_);
    Load_Curve(curve_);
    setBlock(Current.curve.rec, curve::kExtents, kBlock);
    Put_Curve(curve_);
    Load_Plane(plane_);
    setBlock(Current.plane.rec, plane::kExtents, kBlock);
    Put_Plane(plane_);
    Load_Symbol(symbol_);
    setBlock(Current.symbol.rec, symbol::kExtents, kBlock);
    Put_Symbol(symbol_);
    // The two reference points.
    const double refs[6] = {10, 0, 1, -3, 4, 0};
    // Two points laid out one after the other: (10, 0, 1) in the first three reals and (-3, 4, 0)
    // in the next three.
    for (int k = 0; k < 6; ++k) Drawing_Counts.setReal(counts::kRealReferencePoints + k, refs[k]);
  }
  // The defined area and the frozen switch are globals that single tests change. They are put back
  // here so that no later test starts with them set.
  void TearDown() override {
    Defined_Area = Defined_Area_Record{};
    Draw_Switches.frozen = 0;
    FreshJournal::TearDown();
  }
  // Loads each entity again before comparing, so the values come from the stored record and not
  // from what the move left in Current.
  void expectAllBlocks(const double (&b)[6]) {
    Load_Circle(circle_);
    expectBlock(Current.circle.rec, circle::kExtents, b);
    Load_Curve(curve_);
    expectBlock(Current.curve.rec, curve::kExtents, b);
    Load_Plane(plane_);
    expectBlock(Current.plane.rec, plane::kExtents, b);
    Load_Symbol(symbol_);
    expectBlock(Current.symbol.rec, symbol::kExtents, b);
  }
  // k counts from 0, so point 1 starts three reals after point 0.
  static void expectReference(int k, double x, double y, double z) {
    const int r = counts::kRealReferencePoints + 3 * k;
    EXPECT_NEAR(Drawing_Counts.real(r), x, 1e-12);
    EXPECT_NEAR(Drawing_Counts.real(r + 1), y, 1e-12);
    EXPECT_NEAR(Drawing_Counts.real(r + 2), z, 1e-12);
  }
  int circle_ = 0, curve_ = 0, plane_ = 0, symbol_ = 0;
};

TEST_F(Whole_Drawing, ATranslationShiftsEveryExtentsAndReferencePoint) {
  // Counted before the move so that the last check compares against the entries the fixture itself
  // may have made.
  const std::size_t records = journalEntries(path_).size();
  Transform_Whole_Drawing(2.0, 1.0, 0.5, 0.0, 0.0, 0.0, 0);
  expectAllBlocks(kShifted);
  expectReference(0, 8, -1, 0.5);
  expectReference(1, -5, 3, -0.5);
  EXPECT_EQ(journalEntries(path_).size(), records) << "mode 0 is not journalled";
}

TEST_F(Whole_Drawing, ATurnEmptiesTheExtentsAndTurnsTheReferencePoints) {
  const double a = std::acos(-1.0) / 2;
  Journal_Step(0);
  // With mode 1 the translation is subtracted before the quarter turn, and the record written is
  // the one the undo below reads.
  Transform_Whole_Drawing(2.0, 1.0, 0.5, 0.0, 0.0, a, 1);
  expectAllBlocks(kEmpty);
  expectReference(0, 1, 8, 0.5);  // (10 - 2, 0 - 1) turned a quarter
  // (-3, 4, 0) less (2, 1, 0.5) is (-5, 3, -0.5). A quarter turn takes (x, y) to (-y, x), which
  // gives (-3, -5).
  expectReference(1, -3, -5, -0.5);
  // Undo turns back first, then adds the translation back.
  Undo_Steps(1);
  expectReference(0, 10, 0, 1);
  expectReference(1, -3, 4, 0);
}

TEST_F(Whole_Drawing, FrozenModelExtentsAreShiftedInstead) {
  double block[6] = {10, 2, 8, 1, 3, -1};
  setModelExtents(block);
  // With the switch set, the expected result is the given block moved by the translation, not a
  // box rebuilt from the fixture's points.
  Draw_Switches.frozen = 1;
  Transform_Whole_Drawing(2.0, 1.0, 0.5, 0.0, 0.0, 0.0, 0);
  getModelExtents(block);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(block[k], kShifted[k], 1e-12) << k;
}

TEST_F(Whole_Drawing, AJournalledMoveLeavesTheFrameOutOfTheViewButKeepsIt) {
  Defined_Area.kind = defined_area::kRectangle;
  Defined_Area.xMax = 100;
  Defined_Area.xMin = 20;
  Defined_Area.yMax = 80;
  Defined_Area.yMin = 10;
  Defined_Area.changed = 1;
  Define_Area(defined_area::kApplyWithoutAsking);
  // Without a frame in the view at this stage, finding none after the move would prove nothing, so
  // the test stops here if the setup did not take.
  ASSERT_NE(View_Window_State.areaKind, area_kind::kNone);
  // Only x moves, by minus 1. A frame that travelled with the drawing would end with xMax at 99.
  Transform_Whole_Drawing(1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1);
  EXPECT_EQ(View_Window_State.areaKind, area_kind::kNone);
  EXPECT_EQ(Defined_Area.kind, defined_area::kRectangle);
  EXPECT_EQ(Defined_Area.xMax, 100.0) << "the stored frame is not moved";
  // The flag is cleared while the view is computed, so finding 1 here shows that it was put back
  // together with the kind.
  EXPECT_EQ(Defined_Area.changed, 1);
}

}  // namespace
