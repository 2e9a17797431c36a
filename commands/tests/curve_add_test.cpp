// Curve > Add on a fresh drawing, one row per kind: the user's clicks and
// answers as the Curve menu's items ask for them, the curves stored with
// their point words, and the refusals of too few points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/curve_add.h"
#include "commands/curve_commands.h"
#include "commands/tests/line_input_fixture.h"
#include "console/macro_state.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "gui/command_path.h"

namespace {

using constructiontest::LineInput;

struct Point2 {
  double x, y;
};

class CurveAdd : public LineInput {
 protected:
  // Curve > Add with the item's preset, as the menu calls it.
  static void runAdd(int option, int variant = 1) {
    yvSetMenuOption(option, variant);
    int item = yv::curve_group::kAdd, mode = 1;
    Curve_Command_Group(item, mode);
  }
  // The positions of each live curve's point words.
  static std::vector<std::vector<Point2>> curves() {
    std::vector<std::vector<Point2>> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
      Load_Curve(n);
      if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
      int count = 0;
      Get_Curve_Words(n, count);
      std::vector<int> words;
      for (int i = 1; i <= count; ++i) words.push_back(Get_Work_Int_1(i));
      std::vector<Point2> points;
      for (int w : words) {
        double x = 0, y = 0, z = 0;
        Get_Point_Xyz(std::abs(w), x, y, z);
        points.push_back({x, y});
      }
      out.push_back(points);
    }
    return out;
  }
};

// What the user answers before the clicks.
enum class Before { nothing, no, degreeThree };

struct Kind_Case {
  const char* name;
  int option;
  Before before;
  std::vector<Point2> clicks;
  std::vector<Point2> expected;  // empty: no curve is stored
  int message = 0;               // shown on the way
};

constexpr Point2 kA{20, 20}, kB{60, 80}, kC{100, 30}, kD{140, 90}, kE{180, 40};

class CurveAddKinds : public CurveAdd {
 protected:
  void clickAll(const std::vector<Point2>& points) {
    for (const Point2& p : points) click(p.x, p.y);
  }
  // After the clicks a right click ends the curve; the next curve is ended
  // by a right click, or by cancelling its first question.
  void runCase(const Kind_Case& c) {
    SCOPED_TRACE(c.name);
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    if (c.before == Before::no) no();
    if (c.before == Before::degreeThree) type("3");
    clickAll(c.clicks);
    rightClick();
    const bool asksEachCurve = c.option >= 6;
    if (asksEachCurve)
      cancelPrompt();
    else
      rightClick();
    runAdd(c.option);
    const auto got = curves();
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty());
    } else {
      ASSERT_EQ(got.size(), 1u);
      ASSERT_EQ(got[0].size(), c.expected.size());
      for (std::size_t i = 0; i < got[0].size(); ++i) {
        EXPECT_NEAR(got[0][i].x, c.expected[i].x, 1e-6) << "point " << i;
        EXPECT_NEAR(got[0][i].y, c.expected[i].y, 1e-6) << "point " << i;
      }
    }
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1); }
  }
};

TEST_F(CurveAddKinds, OneRowPerKind) {
  constexpr int kTooFew = yv::curve_add::kTooFewMessage;
  const Kind_Case cases[] = {
      {"open, three points", 1, Before::no, {kA, kB, kC}, {kA, kB, kC}},
      {"open, a repeated click counts once", 1, Before::no, {kA, kA, kB, kC}, {kA, kB, kC}},
      {"closed, the last click on the first", 3, Before::no, {kA, kB, kC, kA}, {kA, kB, kC}},
      {"controlled, three points are too few", 2, Before::no, {kA, kB, kC}, {}, kTooFew},
      {"Bezier, a repeated click counts twice",
       4,
       Before::nothing,
       {kA, kA, kB, kC},
       {kA, kA, kB, kC}},
      {"cubic B-spline, four points are too few",
       6,
       Before::degreeThree,
       {kA, kB, kC, kD},
       {},
       kTooFew},
      {"cubic B-spline, five points",
       6,
       Before::degreeThree,
       {kA, kB, kC, kD, kE},
       {kA, kB, kC, kD, kE}},
      {"polyline without arcs", 8, Before::no, {kA, kB}, {kA, kB}},
  };
  for (const Kind_Case& c : cases) runCase(c);
}

TEST_F(CurveAddKinds, EachCurveIsOneUndoStep) {
  no();
  clickAll({kA, kB, kC});
  rightClick();
  clickAll({kC, kD, kE});
  rightClick();
  rightClick();
  runAdd(1);
  ASSERT_EQ(curves().size(), 2u);
  Undo_Steps(1);
  EXPECT_EQ(curves().size(), 1u);
  Undo_Steps(1);
  EXPECT_TRUE(curves().empty());
  Redo_Steps(1);
  Redo_Steps(1);
  EXPECT_EQ(curves().size(), 2u);
}

// Sketched freehand: Yes to the sketch question, the spacing, a click for
// the first point, then a drag with the button down; the release ends the
// curve and a right click the command.
struct Sketch_Case {
  const char* name;
  const char* spacing;
  Point2 first;
  std::vector<Point2> path;      // pressed at the first, released at the last
  std::vector<Point2> expected;  // empty: no curve is stored
};

class CurveSketch : public CurveAdd {
 protected:
  void sketch(const Sketch_Case& c) {
    yes();
    type(c.spacing);
    click(c.first.x, c.first.y);
    std::vector<yv::test::Plane_Clicks::World_Point> path;
    for (const Point2& p : c.path) path.push_back({p.x, p.y});
    clicks_.dragAlong(path);
    rightClick();
    runAdd(1);
  }
  // A straight path from a to b in n equal steps (n + 1 positions).
  static std::vector<Point2> steps(Point2 a, Point2 b, int n) {
    std::vector<Point2> out;
    for (int i = 0; i <= n; ++i)
      out.push_back({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
    return out;
  }
};

TEST_F(CurveSketch, PositionsAreTakenOnceTheyReachTheSpacing) {
  const Sketch_Case cases[] = {
      {"steps of 2 with a spacing of 5: every third step",
       "5",
       kA,
       steps(kA, {44, 20}, 12),
       {kA, {26, 20}, {32, 20}, {38, 20}, {44, 20}}},
      {"steps of exactly the spacing: each one",
       "5",
       kA,
       steps(kA, {40, 20}, 4),
       {kA, {25, 20}, {30, 20}, {35, 20}, {40, 20}}},
      {"the spacing measured along the slant",
       "5",
       kA,
       steps(kA, {29, 32}, 3),
       {kA, {23, 24}, {26, 28}, {29, 32}}},
      {"a path that never reaches the spacing: too few points",
       "10",
       kA,
       steps(kA, {28, 20}, 4),
       {}},
  };
  for (const Sketch_Case& c : cases) {
    SCOPED_TRACE(c.name);
    yv::test::clearDrawingState();
    Message_Window_State.count = 0;
    yv::clearTextWindowLines();
    sketch(c);
    const auto got = curves();
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty());
      EXPECT_GE(timesShown(yv::curve_add::kTooFewMessage), 1);
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), c.expected.size());
    for (std::size_t i = 0; i < got[0].size(); ++i) {
      EXPECT_NEAR(got[0][i].x, c.expected[i].x, 1e-6) << "point " << i;
      EXPECT_NEAR(got[0][i].y, c.expected[i].y, 1e-6) << "point " << i;
    }
  }
}

// Positions passed over are taken back from the recording: replayed, the
// recording gives the same curve.
TEST_F(CurveSketch, TheRecordingKeepsOnlyThePositionsTaken) {
  yv::startRecording();
  sketch({"", "5", kA, steps(kA, {44, 20}, 12), {}});
  std::vector<std::string> points;
  for (const std::string& l : yv::recordedLines())
    if (l.size() > 20 && (l[0] == '1' || l[0] == '3')) points.push_back(l);
  // The first click, the four positions taken and the release.
  EXPECT_EQ(points.size(), 6u);
  ASSERT_EQ(curves().size(), 1u);
  EXPECT_EQ(curves()[0].size(), 5u);
}

TEST_F(CurveAdd, FewestPointsOfEachKind) {
  struct Row {
    int kind, fewest;
  };
  const Row rows[] = {{-1, 3}, {0, 4}, {1, 3}, {2, 3}, {3, 4}, {6, 2}, {7, 2}, {34, 5}, {24, 4}};
  for (const Row& r : rows) EXPECT_EQ(Fewest_Curve_Points(r.kind), r.fewest) << r.kind;
}

// Screw threads and transition spirals: the option dialog, two axis points
// and the start (and for the spiral the end) clicked; the next dialog is
// cancelled. The axis runs up at x = 50, so the turned points
// leave the drawing plane and x, y show the turn and the advance.
class CurveSpirals : public CurveAdd {
 protected:
  void clickAxis() {
    click(50, 20);
    click(50, 100);
  }
  static void cancelDialog() { yv::test::clickInDialog(kDlgCancelId); }
  static void runScrewOrSpiral(int variant) { runAdd(yv::curve_add::kScrewThread, variant); }
};

TEST_F(CurveSpirals, AScrewThreadOfOneTurnIn36StepsHas37Points) {
  yv::test::clickInDialog(kDlgOkId);  // radii from the start point, pitch 50, 360 degrees, 36
  clickAxis();
  click(80, 20);
  cancelDialog();
  runScrewOrSpiral(yv::curve_add::kScrewVariant);
  const auto got = curves();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].size(), 37u);
  EXPECT_NEAR(got[0].front().x, 80.0, 1e-6);
  EXPECT_NEAR(got[0].front().y, 20.0, 1e-6);
  EXPECT_NEAR(got[0][18].x, 20.0, 1e-6);  // half a turn: across the axis, half the pitch up
  EXPECT_NEAR(got[0][18].y, 45.0, 1e-6);
  EXPECT_NEAR(got[0].back().x, 80.0, 1e-6);  // a whole turn, one pitch up
  EXPECT_NEAR(got[0].back().y, 70.0, 1e-6);
}

TEST_F(CurveSpirals, AScrewThreadOfNoStepsIsRefused) {
  yv::test::typeInDialog(4, "0");  // the angle: no step of the thread
  yv::test::clickInDialog(kDlgOkId);
  clickAxis();
  click(80, 20);
  cancelDialog();
  runScrewOrSpiral(yv::curve_add::kScrewVariant);
  EXPECT_TRUE(curves().empty());
  EXPECT_GE(timesShown(yv::curve_add::kTooFewMessage), 1);
}

TEST_F(CurveSpirals, ATransitionSpiralRunsFromTheStartToTheEndRadius) {
  yv::test::clickInDialog(kDlgOkId);  // a quarter turn in 12 steps
  clickAxis();
  click(80, 20);  // radius 30 at the start
  click(60, 80);  // radius 10, 60 further along the axis
  cancelDialog();
  runScrewOrSpiral(1);
  const auto got = curves();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].size(), 13u);
  EXPECT_NEAR(got[0].front().x, 80.0, 1e-6);
  EXPECT_NEAR(got[0].front().y, 20.0, 1e-6);
  EXPECT_NEAR(got[0][6].y, 50.0, 1e-6);      // half way along the axis
  EXPECT_NEAR(got[0].back().x, 50.0, 1e-6);  // a quarter turn: out of the plane
  EXPECT_NEAR(got[0].back().y, 80.0, 1e-6);
}

}  // namespace
