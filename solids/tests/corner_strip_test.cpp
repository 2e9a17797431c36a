// The corner strip along two lines: its outline for plain and bevelled
// corners, picks near the corner, distances from the lines and nearly
// parallel lines; then the command as the user runs it from two line picks,
// typed values and a side position, with the base scale, the kept values,
// the hatch it takes and Edit > Undo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/utilities.h"
#include "display/hatch_state.h"
#include "geometry/drawing_scale.h"
#include "gui/dialog_script.h"
#include "solids/corner_strip.h"
#include "solids/plane_tools.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::corner_strip;

// Line 1 along +x and line 2 along +y from the corner at the origin,
// picked at (80, 0) and (0, 70), the strip on the side of (30, 30).
Strip_Input rightAngle(double width, double bevel, double d1, double d2) {
  Strip_Input in;
  in.ends[0][0] = {0, 0};
  in.ends[0][1] = {100, 0};
  in.ends[1][0] = {0, 0};
  in.ends[1][1] = {0, 100};
  in.picks[0] = {80, 0};
  in.picks[1] = {0, 70};
  in.reference = {30, 30};
  in.width = width;
  in.bevel = bevel;
  in.distance[0] = d1;
  in.distance[1] = d2;
  return in;
}

void expectPoints(const std::vector<Point2>& got, const std::vector<Point2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
  }
}

const double kDiagonal = 0.5 / std::sqrt(2.0);

TEST(CornerStripOutline, CornersPicksAndDistances) {
  struct Case {
    const char* name;
    Strip_Input in;
    std::vector<Point2> points;  // without the closing repetition
    int through;
  };
  Strip_Input nearCorner = rightAngle(2, 0, 0, 0);
  nearCorner.picks[0] = {1, 0};  // nearer than where the other edge crosses
  const Case cases[] = {
      {"bevelled: eight points",
       rightAngle(2, 0.5, 0, 0),
       {{0, 0.5}, {kDiagonal, kDiagonal}, {0.5, 0}, {80, 0}, {80, 2}, {2, 2}, {2, 70}, {0, 70}},
       1},
      {"plain corner",
       rightAngle(2, 0, 0, 0),
       {{0, 0}, {80, 0}, {80, 2}, {2, 2}, {2, 70}, {0, 70}},
       0},
      {"a distance keeps the corner plain",
       rightAngle(2, 0.5, 1, 3),
       {{3, 1}, {80, 1}, {80, 3}, {5, 3}, {5, 70}, {3, 70}},
       0},
      {"pick near the corner", nearCorner, {{0, 0}, {2, 0}, {2, 2}, {2, 70}, {0, 70}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip_Outline out;
    ASSERT_TRUE(Strip_Outline_Of(c.in, out, 0));
    std::vector<Point2> want = c.points;
    want.push_back(want.front());
    expectPoints(out.points, want);
    EXPECT_EQ(out.throughIndex, c.through);
    EXPECT_EQ(out.angleWord, 450);
  }
}

TEST(CornerStripOutline, NearlyParallelLinesDoNotMeet) {
  Strip_Input in = rightAngle(2, 0.5, 0, 0);
  in.ends[1][1] = {100, 1};  // half a degree off line 1
  EXPECT_FALSE(Strip_Lines_Meet(in, 0));
  Strip_Outline out;
  EXPECT_FALSE(Strip_Outline_Of(in, out, 0));
  EXPECT_TRUE(out.points.empty());
}

class CornerStrip : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    Corner_Strip_Values = Corner_Strip_Values_Record{};
    Hatch_State_Common = Hatch_State_Common_Record{};
    const int corner = makePoint(20, 20);
    makeLine(corner, makePoint(180, 20));
    makeLine(corner, makePoint(20, 110));
    Journal_Step(0);
  }
  void TearDown() override {
    clearDialogScript();
    Corner_Strip_Values = Corner_Strip_Values_Record{};
    Hatch_State_Common = Hatch_State_Common_Record{};
    Drawing_Scale_Common.baseScale = 1.0;
    ScriptedPickTest::TearDown();
  }
  // The lines picked far from the corner, the side given inside it, then
  // the next pick cancelled.
  void runStrip(std::vector<std::string> answers) {
    for (const std::string& a : answers) answerInDialog(a);
    script({clickStep(150, 20), clickStep(20, 90), clickStep(60, 60), clickStep(180, 100, kRight)});
    Corner_Strip_Command();
  }
  static std::vector<Point2> outlineOf(int n) {
    std::vector<Point2> points;
    for (int w : chainWords(n + Chains.planeOffset)) {
      if (w <= 0 || w >= kOutlineStopWord) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(w, x, y, z);
      points.push_back({x, y});
    }
    return points;
  }
  static constexpr int kOutlineStopWord = 30000000;
};

TEST_F(CornerStrip, ABevelledStripIsAHatchedPlaneOfEightPoints) {
  runStrip({"10", "3", "0", "0"});
  EXPECT_TRUE(scriptUsedUp());
  ASSERT_EQ(Drawing_Counts.inUse(kPlaneClass), 1);
  const int strip = Drawing_Counts.highest(kPlaneClass);
  const std::vector<Point2> points = outlineOf(strip);
  ASSERT_GE(points.size(), 8u);
  EXPECT_NEAR(points[3].x, 150, 1e-9);
  EXPECT_NEAR(points[4].y, 30, 1e-9);
  Load_Plane(strip);
  int fill = 0, hatch = 0;
  Split_Halves(Current.plane.rec.w[plane::kKindHatch], fill, hatch);
  EXPECT_EQ(hatch, 3);
  EXPECT_EQ(Current.plane.rec.w[plane::kSurfaceWord], 450);
  // The user's own hatch settings stay for the next plane.
  EXPECT_EQ(Hatch_State_Common.currentHatchCode, 0);
  // The values are kept as the next defaults.
  EXPECT_DOUBLE_EQ(Corner_Strip_Values.width, 10);
  EXPECT_DOUBLE_EQ(Corner_Strip_Values.bevel, 3);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 0);
}

TEST_F(CornerStrip, TheBaseScaleMultipliesTheValues) {
  Drawing_Scale_Common.baseScale = 10.0;
  runStrip({"2", "0", "0", "0.5"});
  const int strip = Drawing_Counts.highest(kPlaneClass);
  ASSERT_EQ(Drawing_Counts.inUse(kPlaneClass), 1);
  const std::vector<Point2> points = outlineOf(strip);
  ASSERT_FALSE(points.empty());
  // Five units from line 2, twenty wide.
  EXPECT_NEAR(points[0].x, 25, 1e-9);
  EXPECT_NEAR(points[2].y, 40, 1e-9);
  EXPECT_DOUBLE_EQ(Corner_Strip_Values.width, 2);
  // The distance from line 2 gave the strip an edge line along it.
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 3);
}

TEST_F(CornerStrip, NearlyParallelLinesStoreNothing) {
  makeLine(makePoint(30, 60), makePoint(180, 61));
  answerInDialog("2");
  answerInDialog("0.5");
  answerInDialog("0");
  answerInDialog("0");
  script({clickStep(150, 20), clickStep(100, 60.5), clickStep(180, 100, kRight)});
  const int points = Drawing_Counts.inUse(kPointClass);
  Corner_Strip_Command();
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), points);
}

}  // namespace
