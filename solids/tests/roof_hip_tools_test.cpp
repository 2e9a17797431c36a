// The hip tools on a generated hip roof: the top point moved towards the
// eave by a picked point and by the hip line, a point mirrored across the
// eave, the wrong-pick messages, and Edit > Undo.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/host_path.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"
#include "geometry/plane_outline.h"
#include "solids/roof_borders.h"
#include "solids/roof_file.h"
#include "solids/roof_tools.h"

namespace {

using namespace yv;
using namespace yv::test;

class RoofHipTools : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    Roof_Border = Roof_Border_Record{};
    Roof_Defaults = Roof_Defaults_Record{};
    // A 160 by 80 hip roof at 45 degrees: the ridge from (50, 50) to
    // (130, 50) at height 40.
    std::vector<int> corners;
    for (auto [x, y] :
         std::vector<std::pair<double, double>>{{10, 10}, {170, 10}, {170, 90}, {10, 90}})
      corners.push_back(makePoint(x, y));
    corners.push_back(corners.front());
    Make_Roof(1, makeCurve(corners), 0, 45.0, 1);
    top_ = pointNear(130, 50, 40);
    Journal_Step(0);
  }
  void TearDown() override {
    clearDialogScript();
    Close_Unit(roof::kRoofUnit);
    std::filesystem::remove(hostFileName(roof::roofFilePath()));
    ScriptedPickTest::TearDown();
  }
  static int pointNear(double x, double y, double z) {
    for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
      double px, py, pz;
      Get_Point_Xyz(p, px, py, pz);
      if (std::hypot(std::hypot(px - x, py - y), pz - z) < 1e-6) return p;
    }
    return 0;
  }
  static int planes() { return Drawing_Counts.inUse(kPlaneClass); }
  static int lines() { return Drawing_Counts.inUse(kLineClass); }
  int top_ = 0;
};

TEST_F(RoofHipTools, TheRoofHasFourFacesAndTheRidgeEnd) {
  EXPECT_EQ(planes(), 4);
  ASSERT_NE(top_, 0);
  EXPECT_EQ(planesSharingEdge(top_, 0, 0).size(), 3u);
}

TEST_F(RoofHipTools, TheTopPointMovesAndTheHipEndBecomesAGable) {
  struct Case {
    const char* name;
    int byWhat;
    std::deque<Pick_Step> picks;
  };
  const Case cases[] = {
      {"by the point", 1, {clickStep(170, 30), clickStep(130, 50)}},
      {"by the hip line", 2, {clickStep(170, 30), clickStep(155, 25)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int linesBefore = lines();
    chooseInDialog(c.byWhat);
    answerInDialog("20");
    script(c.picks);
    Roof_Move_Point_Command();
    EXPECT_TRUE(scriptUsedUp());
    double x, y, z;
    Get_Point_Xyz(top_, x, y, z);
    EXPECT_NEAR(x, 150, 1e-9);
    EXPECT_NEAR(y, 50, 1e-9);
    EXPECT_NEAR(z, 40, 1e-9);
    EXPECT_NE(pointNear(150, 30, 20), 0);
    EXPECT_NE(pointNear(150, 70, 20), 0);
    // The hip face is two planes now; its lines to the top are replaced.
    EXPECT_EQ(planes(), 5);
    EXPECT_EQ(lines(), linesBefore + 3);
    Undo_Steps(1);
    EXPECT_EQ(planes(), 4);
    EXPECT_EQ(lines(), linesBefore);
    Get_Point_Xyz(top_, x, y, z);
    EXPECT_NEAR(x, 130, 1e-9);
  }
}

TEST_F(RoofHipTools, PicksOffTheRoofAreRefused) {
  // An eave line and a point that is not the hip's top.
  makePoint(100, 100);
  chooseInDialog(1);
  script({clickStep(170, 30), clickStep(100, 100)});
  Roof_Move_Point_Command();
  EXPECT_EQ(timesShown(3131), 1);
  EXPECT_EQ(planes(), 4);
}

TEST_F(RoofHipTools, APointIsMirroredAcrossTheEave) {
  clickInDialog(prompt_form::kNo);
  script({clickStep(170, 30), clickStep(130, 50)});
  Roof_Mirror_Point_Command();
  double x, y, z;
  Get_Point_Xyz(top_, x, y, z);
  EXPECT_NEAR(x, 210, 1e-9);
  EXPECT_NEAR(y, 50, 1e-9);
  EXPECT_EQ(planes(), 4);
  Undo_Steps(1);
  Get_Point_Xyz(top_, x, y, z);
  EXPECT_NEAR(x, 130, 1e-9);
}

TEST_F(RoofHipTools, AMirrorPickOffTheRoofIsAskedAgain) {
  // A line and a point of no roof face, then the picks cancelled.
  makeLine(makePoint(0, 105), makePoint(180, 105));
  makePoint(100, 100);
  script({clickStep(90, 105), clickStep(100, 100), clickStep(185, 0, kRight)});
  Roof_Mirror_Point_Command();
  EXPECT_EQ(timesShown(3131), 1);
  EXPECT_EQ(planes(), 4);
}

TEST_F(RoofHipTools, MirroringWithTheCommonPlaneDeletedAsked) {
  clickInDialog(prompt_form::kOk);
  script({clickStep(170, 30), clickStep(130, 50)});
  Roof_Mirror_Point_Command();
  EXPECT_EQ(planes(), 3);
  EXPECT_EQ(Roof_Defaults.deleteCommon, 1);
}

}  // namespace
