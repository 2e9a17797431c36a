// The keyframe editor's motion choices as the user answers them in the
// drawing window: the followed symbol picked, points clicked, the follow
// switches ticked; the record written is what the choice's kind stores, and
// a cancel writes nothing.
#include <gtest/gtest.h>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "solids/motion_records.h"

namespace {

using namespace yv;
using namespace yv::test;

// Picks and dialog answers are queued first; Edit_Motion_Choice then uses them up. The choice
// number is not the record's kind: choice 7 stores kind 6, but choice 5 stores kind 2.
class MotionEditor : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
  }
  void TearDown() override {
    clearDialogScript();
    ScriptedPickTest::TearDown();
  }
  // A symbol over the box around (x, y), inserted at its centre.
  static int symbolAround(double x, double y) {
    const int n = symbolOver(x - 5, y - 5, x + 5, y + 5);
    Load_Symbol(n);
    // The coordinates stand two places apart in the record. Put_Symbol must follow, since these
    // calls change just the copy loaded in Current.
    Current.symbol.rec.setDbl(symbol::kPosition, x);
    Current.symbol.rec.setDbl(symbol::kPosition + 2, y);
    Current.symbol.rec.setDbl(symbol::kPosition + 4, 0.0);
    Put_Symbol(n);
    return n;
  }
  // Hands back the kind through the reference, 0 when the symbol has no record. What the fields
  // mean depends on it.
  static Motion_Record record(int s, int& kind) {
    Motion_Record r;
    Read_Motion_Kind(kind, s, r);
    return r;
  }
};

TEST_F(MotionEditor, AttachedWithTheFirstSwitchStoresCodeMinusOne) {
  const int s = symbolAround(40, 40), f = symbolAround(100, 40);
  script({clickStep(100, 40)});
  clickInDialog(1);
  clickInDialog(kDlgOkId);
  Edit_Motion_Choice(7, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  EXPECT_EQ(kind, 6);
  EXPECT_EQ(r.follow, f);
  // With code -1 the follower's place is still carried by the followed symbol, but it keeps its
  // own angle.
  EXPECT_EQ(r.code, -1);
}

TEST_F(MotionEditor, TwoCirclesStoreTheMarkedOffsetAndTheFixedPoint) {
  const int s = symbolAround(40, 40), f = symbolAround(100, 40);
  // Picked in order: followed symbol, marked point, fixed point. t1 is the marked point less the
  // insertion point of s, (60 - 40, 45 - 40) = (20, 5); t2 keeps the fixed point in drawing
  // coordinates.
  script({clickStep(100, 40), clickStep(60, 45), clickStep(150, 80)});
  Edit_Motion_Choice(10, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  ASSERT_EQ(kind, 9);
  EXPECT_EQ(r.follow, f);
  EXPECT_NEAR(r.t1[0], 20.0, 1.0);
  EXPECT_NEAR(r.t1[1], 5.0, 1.0);
  EXPECT_NEAR(r.t2[0], 150.0, 1.0);
  EXPECT_NEAR(r.t2[1], 80.0, 1.0);
}

TEST_F(MotionEditor, ACancelledPointWritesNoRecord) {
  const int s = symbolAround(40, 40);
  // This symbol must exist so that the first pick succeeds and the right click answers the point
  // asked for next.
  symbolAround(100, 40);
  script({clickStep(100, 40), clickStep(0, 0, kRight)});
  Edit_Motion_Choice(11, s);
  int kind = 0;
  record(s, kind);
  EXPECT_EQ(kind, 0);
}

TEST_F(MotionEditor, ALineLinkStoresTheMarkedOffsetAndTheLineAsTheCode) {
  const int s = symbolAround(40, 40), f = symbolAround(100, 40);
  const int line = makeLine(makePoint(20, 90), makePoint(180, 90));
  // The marked offset goes to t2 here, (60 - 40, 40 - 40) = (20, 0), and the number of the line
  // clicked at (120, 90) to code.
  script({clickStep(100, 40), clickStep(60, 40), clickStep(120, 90)});
  Edit_Motion_Choice(9, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  ASSERT_EQ(kind, 8);
  EXPECT_EQ(r.follow, f);
  EXPECT_EQ(r.code, line);
  EXPECT_NEAR(r.t2[0], 20.0, 1.0);
  EXPECT_NEAR(r.t2[1], 0.0, 1.0);
}

TEST_F(MotionEditor, APivotCarriedByTheFollowedSymbolIsStoredFromItsInsertionPoint) {
  const int s = symbolAround(40, 40), f = symbolAround(100, 40);
  // The pivot is stored twice: in t1 from the insertion point of f, (90 - 100, 70 - 40) = (-10,
  // 30), and in t2 as clicked.
  script({clickStep(100, 40), clickStep(90, 70)});
  Edit_Motion_Choice(12, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  ASSERT_EQ(kind, 11);
  EXPECT_EQ(r.follow, f);
  EXPECT_NEAR(r.t1[0], -10.0, 1.0);
  EXPECT_NEAR(r.t1[1], 30.0, 1.0);
  EXPECT_NEAR(r.t2[0], 90.0, 1.0);
  EXPECT_NEAR(r.t2[1], 70.0, 1.0);
}

TEST_F(MotionEditor, AMarkedPointOnACurveStoresItsOffsetAndTheCurve) {
  const int s = symbolAround(40, 40);
  const int curve = makeCurve({makePoint(20, 90), makePoint(180, 90)});
  // No symbol is followed, so the first click is already the marked point: (40, 70) less (40, 40)
  // gives (0, 30).
  script({clickStep(40, 70), clickStep(120, 90)});
  Edit_Motion_Choice(5, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  ASSERT_EQ(kind, 2);
  EXPECT_EQ(r.curve, curve);
  EXPECT_NEAR(r.t1[0], 0.0, 1.0);
  EXPECT_NEAR(r.t1[1], 30.0, 1.0);
}

TEST_F(MotionEditor, ADrawingAlongALineStoresTheLineTheSymbolAndTheTypedCurveNumber) {
  const int s = symbolAround(40, 40), shown = symbolAround(100, 40);
  const int line = makeLine(makePoint(20, 90), makePoint(180, 90));
  script({clickStep(120, 90), clickStep(100, 40)});
  answerInDialog("3");
  Edit_Motion_Choice(4, s);
  EXPECT_TRUE(scriptUsedUp());
  int kind = 0;
  const Motion_Record r = record(s, kind);
  ASSERT_EQ(kind, 1);
  // Kind 1 puts the line in follow, the shown symbol in curve and the typed number in code.
  EXPECT_EQ(r.follow, line);
  EXPECT_EQ(r.curve, shown);
  EXPECT_EQ(r.code, 3);
}

}  // namespace
