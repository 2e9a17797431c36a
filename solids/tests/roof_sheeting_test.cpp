// Roof sheeting as the user lays it: a sloped plane picked, a start point
// given, and the plane cut into sheets of the width along its eave: from
// either end with a first sheet of its own width, a width argument, eaves
// found and missing, and Edit > Undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/journal.h"
#include "gui/dialog_script.h"
#include "solids/plane_tools.h"
#include "solids/roof_sheeting.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

// The slope length of the fixture's roof face: 60 across, 30 up.
const double kSlope = std::sqrt(60.0 * 60.0 + 30.0 * 30.0);

class RoofSheeting : public PlaneCuttingTest {
 protected:
  void TearDown() override {
    clearDialogScript();
    PlaneCuttingTest::TearDown();
  }
  void SetUp() override {
    PlaneCuttingTest::SetUp();
    startDialogs();
    clearDialogScript();
    Roof_Sheeting = Roof_Sheeting_Record{};
  }
  // A roof face 90 along its eave on y = 0 at height 0, rising to 30.
  static int roofFace() { return polygon({{0, 0, 0}, {90, 0, 0}, {90, 60, 30}, {0, 60, 30}}); }
  // The widths of the live planes along the eave, smallest first.
  std::vector<double> sheetWidths() {
    std::vector<double> widths;
    for (int n : livePlanes()) widths.push_back(std::round(area(n) / kSlope * 1000) / 1000);
    std::sort(widths.begin(), widths.end());
    return widths;
  }
  void lay(double width) {
    int ignored = 0;
    Lay_Sheets_Command(ignored, width);
  }
};

TEST_F(RoofSheeting, SheetsAlongTheEaveFromEitherEnd) {
  struct Case {
    const char* name;
    double startX;      // the start position on the eave
    const char* first;  // the first sheet's width asked at an end, or none
    double width;       // the width argument
    std::vector<double> widths;
  } const cases[] = {
      {"at the first end", 0, "0", 20, {10, 20, 20, 20, 20}},
      {"at the other end", 90, "0", 20, {10, 20, 20, 20, 20}},
      {"a first sheet of 12", 0, "12", 20, {12, 18, 20, 20, 20}},
      {"a first sheet of 12 from the other end", 90, "12", 20, {12, 18, 20, 20, 20}},
      {"along the eave", 5, nullptr, 20, {5, 5, 20, 20, 20, 20}},
      {"a width of 30", 0, "0", 30, {30, 30, 30}},
      {"the width kept", 0, "0", 0, {30, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearPickDrawing();
    roofFace();
    if (c.first != nullptr) answerInDialog(c.first);
    script({clickStep(40, 30), clickStep(c.startX, 0), clickStep(150, 100, kRight)});
    lay(c.width);
    EXPECT_TRUE(scriptUsedUp());
    clearDialogScript();
    const std::vector<double> got = sheetWidths();
    ASSERT_EQ(got.size(), c.widths.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.widths[i], 1e-3) << i;
  }
}

TEST_F(RoofSheeting, EachCutLeavesALineAndUndoTakesAllBack) {
  roofFace();
  const int lines = liveLines();
  answerInDialog("0");
  script({clickStep(40, 30), clickStep(0, 0), clickStep(150, 100, kRight)});
  lay(20);
  ASSERT_EQ(livePlanes().size(), 5u);
  EXPECT_EQ(liveLines(), lines + 4);
  Undo_Steps(1);
  EXPECT_EQ(livePlanes().size(), 1u);
  EXPECT_EQ(liveLines(), lines);
}

TEST_F(RoofSheeting, EavesFoundAndMissing) {
  struct Case {
    const char* name;
    std::vector<std::array<double, 3>> corners;
    int failed;
    double e1[3], e2[3];
  } const cases[] = {
      {"the lowest point and the next at its height",
       {{0, 100, 50}, {0, 0, 0}, {500, 0, 0.05}, {500, 100, 50}},
       0,
       {0, 0, 0},
       {500, 0, 0.05}},
      {"a single lowest corner", {{0, 0, 0}, {100, 50, 20}, {0, 100, 20}}, 1, {}, {}},
      {"all at one height but nowhere 0.1 apart",
       {{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.05, 0}},
       1,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = polygon(c.corners);
    double e[6];
    int failed = 9;
    Find_Roof_Eave(n, e[0], e[1], e[2], e[3], e[4], e[5], failed);
    EXPECT_EQ(failed, c.failed);
    if (c.failed != 0) continue;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(e[i], c.e1[i], 1e-12);
      EXPECT_NEAR(e[3 + i], c.e2[i], 1e-12);
    }
  }
}

TEST_F(RoofSheeting, APlaneWithoutEaveIsPickedAgain) {
  polygon({{0, 0, 0}, {100, 50, 20}, {0, 100, 20}});
  script({clickStep(20, 50), clickStep(150, 100, kRight)});
  lay(0);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(livePlanes().size(), 1u);
}

}  // namespace
