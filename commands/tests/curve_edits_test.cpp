// The Curve menu's edits on a fresh drawing: fixing and restoring the
// generated points, reversing the chain, removing and inserting points,
// breaking, merging and unpacking, each with the refusals the user sees,
// and undo of each edit giving the curve back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commands/curve_edit_support.h"
#include "commands/curve_edits.h"
#include "commands/curve_fixing.h"
#include "commands/tests/line_input_fixture.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/curve_words.h"
#include "geometry/drawing_scale.h"

namespace {

using constructiontest::LineInput;
namespace ce = yv::curve_edit;
namespace cw = yv::curve_words;

struct XY {
  double x, y;
};

class CurveEdits : public LineInput {
 protected:
  // A curve of the kind through new points at the positions.
  static int curveOf(const std::vector<XY>& at, int kind = yv::curve::kPointToPoint) {
    std::vector<int> words;
    for (const XY& p : at) words.push_back(yv::test::makePoint(p.x, p.y));
    const int n = yv::test::makeCurve(words);
    Load_Curve(n);
    Current.curve.rec.w[yv::curve::kKind] = kind;
    Put_Curve(n);
    return n;
  }
  static std::vector<int> wordsOf(int n) { return yv::chainWords(n + Chains.curveOffset); }
  static bool live(int n) {
    if (n < 1 || n > Drawing_Counts.highest(yv::kCurveClass)) return false;
    Load_Curve(n);
    return Current.curve.rec.w[yv::curve::kStyle] != yv::curve::kFree;
  }
  static int curvesInUse() {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) count += live(n) ? 1 : 0;
    return count;
  }
  static int scratchOf(int n) {
    int kind = 0, scratch = 0;
    ce::curveKindHalves(n, kind, scratch);
    return scratch;
  }
  static std::vector<XY> positionsOf(int n) {
    std::vector<XY> out;
    for (int w : wordsOf(n)) {
      if (!cw::isPoint(w)) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(std::abs(w), x, y, z);
      out.push_back({x, y});
    }
    return out;
  }
};

std::vector<XY> zigzag(int count) {
  std::vector<XY> at;
  for (int i = 0; i < count; ++i) at.push_back({20.0 + 20.0 * i, i % 2 == 0 ? 20.0 : 40.0});
  return at;
}

TEST_F(CurveEdits, FixingAndRestoringAnswerForTheCurvesState) {
  struct Case {
    const char* what;
    int points;
    bool fixedFirst;
    int mode;    // 1 fix, 2 restore
    int prompt;  // the refusal shown, 0 none
    bool fixedAfter;
    std::size_t stored;  // the points of its chain afterwards
  } cases[] = {
      {"six generated points are too few", 6, false, 1, ce::kTooFewToFix, false, 6},
      // A fixed curve keeps six spaced points of its generated ones.
      {"seven are fixed", 7, false, 1, 0, true, 6},
      {"a fixed curve is not fixed again", 7, true, 1, ce::kFixedAlready, true, 6},
      {"a curve that is not fixed is not restored", 7, false, 2, ce::kNotFixed, false, 7},
      {"a fixed curve is restored", 7, true, 2, 0, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int n = curveOf(zigzag(c.points));
    if (c.fixedFirst) Fix_Or_Restore_Curve(n, 1);
    ASSERT_EQ(scratchOf(n) != 0, c.fixedFirst);
    const int shown = c.prompt != 0 ? timesShown(c.prompt) : 0;
    Fix_Or_Restore_Curve(n, c.mode);
    if (c.prompt != 0) { EXPECT_EQ(timesShown(c.prompt), shown + 1); }
    EXPECT_EQ(scratchOf(n) != 0, c.fixedAfter);
    EXPECT_EQ(positionsOf(n).size(), c.stored);
  }
}

TEST(CurveChainReversal, ArcPiecesKeepTheirCentreLastAndTheFlagMovesToTheNewEnd) {
  constexpr int B = cw::kArcEndBase;
  const int marker = cw::kBulgeBase + 2500000;
  struct Case {
    const char* what;
    std::vector<int> words, reversed;
  } cases[] = {
      {"plain points", {1, 2, 3, 4}, {4, 3, 2, 1}},
      {"a blanked stretch keeps its signs", {1, -2, -3, 4}, {4, -3, -2, 1}},
      // The arc from 1 to 2 about 9: w1, w2, w3 becomes w2 - flag, w1 + flag, w3.
      {"an arc piece about a centre point", {1, 2 + B, 9}, {2, 1 + B, 9}},
      {"an arc piece inside a chain", {5, 1, 2 + B, 9, 3}, {3, 2, 1 + B, 9, 5}},
      {"a bulge marker is turned over",
       {1, 2 + B, marker},
       {2, 1 + B, Reverse_Curve_Marker(marker)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> got(c.words.size());
    Reverse_Chain_Words(c.words.data(), static_cast<int>(c.words.size()), got.data());
    EXPECT_EQ(got, c.reversed);
    std::vector<int> back(got.size());
    Reverse_Chain_Words(got.data(), static_cast<int>(got.size()), back.data());
    EXPECT_EQ(back, c.words) << "reversing twice gives the chain back";
  }
}

TEST_F(CurveEdits, SwappingTheDirectionIsOneUndoStep) {
  const int n = curveOf(zigzag(4));
  const std::vector<int> before = wordsOf(n);
  Reverse_Curve_Chain(n);
  const std::vector<int> after = wordsOf(n);
  EXPECT_EQ(after, std::vector<int>(before.rbegin(), before.rend()));
  Undo_Steps(1);
  EXPECT_EQ(wordsOf(n), before);
  Redo_Steps(1);
  EXPECT_EQ(wordsOf(n), after);
}

TEST_F(CurveEdits, RemovingAPointOfAThreePointCurveDeletesTheCurve) {
  struct Case {
    int points;
    bool curveLeft;
  } cases[] = {{3, false}, {4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    yv::test::clearDrawingState();
    const std::vector<XY> at = zigzag(c.points);
    const int n = curveOf(at);
    const std::vector<int> before = wordsOf(n);
    click(30, 30);  // the curve, on its first chord
    click(at[1].x, at[1].y);
    rightClick();
    Curve_Point_Command(2);
    EXPECT_EQ(live(n), c.curveLeft);
    if (c.curveLeft) { EXPECT_EQ(wordsOf(n), (std::vector<int>{before[0], before[2], before[3]})); }
    Undo_Steps(1);
    ASSERT_TRUE(live(n));
    EXPECT_EQ(wordsOf(n), before);
  }
}

TEST_F(CurveEdits, APointIsInsertedOnlyBetweenNeighbours) {
  struct Case {
    const char* what;
    int kind;
    int first, second;  // indices of the points picked
    bool inserted;
  } cases[] = {
      {"between neighbours", yv::curve::kPointToPoint, 1, 2, true},
      {"neighbours picked the other way about", yv::curve::kPointToPoint, 2, 1, true},
      {"not neighbours", yv::curve::kPointToPoint, 0, 2, false},
      {"the last and the first of a closed curve", 1, 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const std::vector<XY> at = zigzag(4);
    const int n = curveOf(at, c.kind);
    const std::vector<int> before = wordsOf(n);
    const int refused = timesShown(ce::kNotNeighbours);
    click(at[1].x, at[1].y);  // the curve, where it passes through a point
    click(at[static_cast<std::size_t>(c.first)].x, at[static_cast<std::size_t>(c.first)].y);
    click(at[static_cast<std::size_t>(c.second)].x, at[static_cast<std::size_t>(c.second)].y);
    click(50, 60);  // the new point
    rightClick();
    Curve_Point_Command(1);
    const std::vector<int> after = wordsOf(n);
    EXPECT_EQ(after.size(), before.size() + (c.inserted ? 1 : 0));
    EXPECT_EQ(timesShown(ce::kNotNeighbours), refused + (c.inserted ? 0 : 1));
    if (c.inserted) {
      Undo_Steps(1);
      EXPECT_EQ(wordsOf(n), before);
    }
  }
}

TEST_F(CurveEdits, BlankingAPortionMarksItsPointsAndUnblankingRestoresThem) {
  struct Case {
    const char* what;
    int first, second;  // indices of the points picked
  } cases[] = {{"in chain order", 1, 3}, {"picked the other way about", 3, 1}};
  constexpr int kBlankMode = 1, kUnblankMode = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const std::vector<XY> at = zigzag(5);
    const int n = curveOf(at);
    const std::vector<int> before = wordsOf(n);
    const auto pick = [&] {
      click(30, 30);  // the curve, on its first chord
      click(at[static_cast<std::size_t>(c.first)].x, at[static_cast<std::size_t>(c.first)].y);
      click(at[static_cast<std::size_t>(c.second)].x, at[static_cast<std::size_t>(c.second)].y);
      rightClick();
    };
    pick();
    Blank_Curve_Portion_Command(kBlankMode);
    // The points from the first picked up to the second start blank chords.
    std::vector<int> blanked = before;
    blanked[1] = -before[1];
    blanked[2] = -before[2];
    EXPECT_EQ(wordsOf(n), blanked);
    Undo_Steps(1);
    EXPECT_EQ(wordsOf(n), before);
    Redo_Steps(1);
    EXPECT_EQ(wordsOf(n), blanked);
    pick();
    Blank_Curve_Portion_Command(kUnblankMode);
    EXPECT_EQ(wordsOf(n), before);
  }
}

TEST_F(CurveEdits, BreakingAtAnEndOrFarAwayIsRefusedAndInsideMakesTwoCurves) {
  struct Case {
    const char* what;
    XY at;
    bool broken;
  } cases[] = {
      {"at the first point", {20, 20}, false},
      {"at the last point", {80, 40}, false},
      {"farther than 1.9 display sizes", {50, 60}, false},
      {"at an inner point", {40, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int n = curveOf(zigzag(4));
    Drawing_Scale_Common.displaySize = 5.0;
    const std::vector<int> before = wordsOf(n);
    const int refused = timesShown(ce::kNotOnCurve);
    click(30, 30);  // the curve
    click(c.at.x, c.at.y);
    rightClick();
    Break_Curve_Command();
    EXPECT_EQ(curvesInUse(), c.broken ? 2 : 1);
    EXPECT_EQ(timesShown(ce::kNotOnCurve), refused + (c.broken ? 0 : 1));
    if (!c.broken) {
      EXPECT_EQ(wordsOf(n), before);
      continue;
    }
    EXPECT_EQ(positionsOf(n).size(), 2u);
    EXPECT_EQ(positionsOf(Drawing_Counts.highest(yv::kCurveClass)).size(), 3u);
  }
}

TEST_F(CurveEdits, MergingNeedsTheSamePlaneWithinTheAngleTolerance) {
  struct Case {
    double difference;
    bool merged;
  } cases[] = {{0.0002, false}, {0.00005, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difference);
    yv::test::clearDrawingState();
    const int a = curveOf({{20, 20}, {40, 40}, {60, 20}});
    const int b = curveOf({{80, 20}, {100, 40}, {120, 20}});
    Load_Curve(b);
    Current.curve.rec.setDbl(yv::curve::kAngles, c.difference);
    Put_Curve(b);
    const int refused = timesShown(ce::kAnglesDiffer);
    click(30, 30);  // curve a
    click(90, 30);  // curve b
    rightClick();
    Merge_Curves_Command();
    EXPECT_EQ(curvesInUse(), c.merged ? 1 : 2);
    EXPECT_EQ(timesShown(ce::kAnglesDiffer), refused + (c.merged ? 0 : 1));
    EXPECT_EQ(positionsOf(a).size(), c.merged ? 6u : 3u);
  }
}

// Edit > Change (Partial/Global) with only the curve-kind item on: the kind
// list offers the Curve > Add items, a B-spline asks its degree and needs
// degree + 1 generated points.
TEST_F(CurveEdits, AKindChangeTakesTheAddItemAndRefusesADegreeTheCurveCannotCarry) {
  struct Case {
    const char* what;
    int points;
    int item;            // of the kind list
    const char* degree;  // typed for the B-spline items
    int kind;            // afterwards
    bool refused;
  } cases[] = {
      {"closed", 4, 3, nullptr, 1, false},
      {"a cubic B-spline through four points", 4, 6, "3", 34, false},
      {"a cubic B-spline needs four points", 3, 6, "3", yv::curve::kPointToPoint, true},
      {"a controlled B-spline of degree 2", 3, 7, "2", 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int n = curveOf(zigzag(c.points));
    // The options dialog with the curve-kind item alone on, then the kind.
    for (int id : {1, 5, kDlgOkId}) yv::test::clickInDialog(id);
    yv::test::answerDialogBox(c.item);
    if (c.degree != nullptr) type(c.degree);
    click(30, 30);  // the curve
    rightClick();
    const int shown = timesShown(ce::kDegreeTooHigh);
    Change_Curve_Command(2);
    EXPECT_EQ(timesShown(ce::kDegreeTooHigh), shown + (c.refused ? 1 : 0));
    int kind = 0, scratch = 0;
    ce::curveKindHalves(n, kind, scratch);
    EXPECT_EQ(kind, c.kind);
    if (!c.refused) {
      Undo_Steps(1);
      ce::curveKindHalves(n, kind, scratch);
      EXPECT_EQ(kind, yv::curve::kPointToPoint);
    }
  }
}

TEST_F(CurveEdits, UnpackingStoresTheChordsAsLines) {
  const int n = curveOf(zigzag(4));
  type("1");      // the resolution factor
  click(30, 30);  // the curve
  rightClick();
  Unpack_Curve_Command(1);
  EXPECT_FALSE(live(n));
  EXPECT_EQ(linesInUse(), 3);
  Undo_Steps(1);
  EXPECT_TRUE(live(n));
  EXPECT_EQ(linesInUse(), 0);
}

// A polyline with a quarter arc of radius 20 from (60, 20) to (80, 40)
// about (60, 40) between a straight piece along y = 20 and one along x = 80.
TEST_F(CurveEdits, APolylineArcTakesItsNewRadiusAndKeepsItsTangents) {
  const int p1 = yv::test::makePoint(20, 20), start = yv::test::makePoint(60, 20);
  const int end = yv::test::makePoint(80, 40), centre = yv::test::makePoint(60, 40);
  const int p4 = yv::test::makePoint(80, 80);
  const int n = yv::test::makeCurve({p1, start, end + cw::kArcEndBase, centre, p4});
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kKind] = 7;
  Put_Curve(n);
  click(40, 20);  // the curve, on its first straight piece
  click(60, 40);  // the arc's centre
  type("10");     // the new radius
  rightClick();
  Edit_Polyline_Arc_Radius();
  const auto at = [](int p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    return XY{x, y};
  };
  const XY s = at(start), e = at(end), c = at(centre);
  EXPECT_NEAR(c.x, 70, 1e-9);
  EXPECT_NEAR(c.y, 30, 1e-9);
  // On the straight pieces still, square to the radius: tangent.
  EXPECT_NEAR(s.y, 20, 1e-9);
  EXPECT_NEAR(s.x, 70, 1e-9);
  EXPECT_NEAR(e.x, 80, 1e-9);
  EXPECT_NEAR(e.y, 30, 1e-9);
  Undo_Steps(1);
  EXPECT_NEAR(at(centre).x, 60, 1e-9);
  EXPECT_NEAR(at(start).x, 60, 1e-9);
}

}  // namespace
