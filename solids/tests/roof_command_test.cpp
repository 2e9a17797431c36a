// The roof command as the user runs it from the creation list: borders
// picked with their levels typed, an edge's slope changed by a click,
// Generate; ROOFC.OUT before and after against golden files; the border
// limits, the list forms of KIRN, the file read back from hostile text, and
// Edit > Undo.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/host_path.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/program_tables.h"
#include "database/tests/entity_makers.h"
#include "display/plane_normal.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"
#include "solids/plane_tools.h"
#include "solids/roof_borders.h"
#include "solids/roof_file.h"
#include "solids/roof_tools.h"

namespace {

using namespace yv;
using namespace yv::test;

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ROOFC.OUT in the work folder, as the system names it.
std::string roofFile() { return hostFileName(roof::roofFilePath()); }

std::string golden(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// A golden text: rewritten with YV_UPDATE_REFERENCES=1.
void expectGolden(const std::string& got, const char* name) {
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr) {
    std::ofstream(golden(name)) << got;
    return;
  }
  EXPECT_EQ(got, fileText(golden(name))) << name;
}

// A new point even where one stands already.
int newPointAt(double x, double y) {
  int n = 0, status = 0;
  New_Point_Record(x, y, 0.0, n, status);
  return n;
}

class RoofCommand : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    Roof_Border = Roof_Border_Record{};
    Roof_Defaults = Roof_Defaults_Record{};
    std::filesystem::remove(roofFile());
    Journal_Step(0);
  }
  void TearDown() override {
    clearDialogScript();
    Close_Unit(roof::kRoofUnit);
    std::filesystem::remove(roofFile());
    ScriptedPickTest::TearDown();
  }
  // A closed polyline through the corners (the first repeated at the end).
  static int ring(const std::vector<std::pair<double, double>>& corners, bool closed = true) {
    std::vector<int> points;
    for (auto [x, y] : corners) points.push_back(makePoint(x, y));
    if (closed) points.push_back(points.front());
    return makeCurve(points);
  }
  static int planes() { return Drawing_Counts.inUse(kPlaneClass); }
  static int lines() { return Drawing_Counts.inUse(kLineClass); }
  static void fromCreationList() {
    int count = 0, mode = 0;
    double angle = 0.0;
    Roof_Command(count, nullptr, nullptr, angle, mode);
  }
};

TEST_F(RoofCommand, OuterCurveAndHoleFromTheCreationListGiveTheRoof) {
  // The drawing window shows world -10 to 190 by -10 to 110.
  ring({{10, 10}, {170, 10}, {170, 100}, {10, 100}});
  ring({{70, 40}, {110, 40}, {110, 70}, {70, 70}});
  Roof_Defaults.angle = 45.0;
  // Two borders with their levels, the end of the picks; then the short
  // list: an edge's angle by a click on the outer bottom edge, and Generate.
  answerInDialog("0");
  answerInDialog("0");
  chooseInDialog(1);
  answerInDialog("30");
  chooseInDialog(2);
  chooseInDialog(0);  // the editing list that follows Generate
  script({clickStep(90, 10), clickStep(70, 55), clickStep(180, 105, kRight), clickStep(120, 10),
          clickStep(180, 105, kRight)});
  fromCreationList();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(Roof_Border.count, 2);
  EXPECT_EQ(Roof_Border.angles[0][0], 3000);
  EXPECT_EQ(Roof_Border.angles[0][1], 4500);
  EXPECT_EQ(planes(), 8);
  EXPECT_GE(lines(), 8 + 8 + 4);  // eaves, hips and valleys, ridges
  expectGolden(fileText(roofFile()), "roof_with_hole.out");
  // Every face faces upwards.
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
    plane_normal::Arrows arrows;
    ASSERT_TRUE(plane_normal::arrowsOf(n, arrows)) << n;
    EXPECT_GT(arrows.normal[2], 0.0) << n;
  }
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0);
}

TEST_F(RoofCommand, TheBordersAreWrittenBeforeGeneration) {
  const int curve = ring({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  Roof_Border_Record& r = Roof_Border;
  const int levels[1] = {2425};
  Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, 30.0, 1, &curve,
                       levels);
  ASSERT_EQ(r.count, 1);
  // The closing point is dropped; a default of 30 gives 3000 on every edge.
  EXPECT_EQ(r.pointCount[0], 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.angles[0][k], 3000);
  ASSERT_TRUE(roof::openRoofFile());
  roof::writeBorderRecords();
  Close_Unit(roof::kRoofUnit);
  const std::string text = fileText(roofFile());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 5 + 4);
  expectGolden(text, "roof_borders.out");
}

TEST_F(RoofCommand, AClosingPointClickedOnTheFirstIsDropped) {
  // Its own number, at the first point's place, and a point clicked twice.
  const int first = makePoint(0, 0);
  const std::vector<int> points = {first, newPointAt(100, 0), newPointAt(100, 0),
                                   newPointAt(100, 60), newPointAt(0, 0)};
  const int curve = makeCurve(points);
  const int level = 100;
  Roof_Border_Record& r = Roof_Border;
  Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, 30.0, 1, &curve,
                       &level);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.pointCount[0], 3);
}

TEST_F(RoofCommand, BordersFromListsSkipWrongCurvesAndShortOnes) {
  const int good = ring({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  const int shortOne = ring({{0, 0}, {10, 0}}, false);
  const int hole = ring({{40, 20}, {60, 20}, {60, 40}});
  const int bezier = ring({{0, 0}, {50, 30}, {100, 0}});
  Load_Curve(bezier);
  Current.curve.rec.w[curve::kKind] = 2;
  Put_Curve_J(bezier, 0);
  const int curves[4] = {good, shortOne, bezier, hole};
  const int levels[4] = {300, 400, 500, 50};
  const int angles[10] = {1000, 1100, 1200, 1300, 2000, 2100, 2200};
  Kirn_Collect_Borders(4, curves, levels, angles, 7);
  ASSERT_EQ(Roof_Border.count, 2);
  EXPECT_EQ(timesShown(3110), 1);
  EXPECT_EQ(timesShown(1260), 1);
  EXPECT_EQ(Roof_Border.levels[1], 300);  // below 100: the first border's level
  EXPECT_EQ(Roof_Border.angles[0][3], 1300);
  EXPECT_EQ(Roof_Border.angles[1][0], 2000);
  EXPECT_EQ(Roof_Border.angles[1][2], 2200);
}

TEST_F(RoofCommand, ASixthBorderAndALongCurveAreRefused) {
  std::vector<int> curves;
  for (int i = 0; i < 6; ++i)
    curves.push_back(ring({{0, i * 10.0}, {5, i * 10.0}, {5, i * 10.0 + 5}}));
  const int levels[6] = {100, 100, 100, 100, 100, 100};
  Roof_Border_Record& r = Roof_Border;
  Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, 30.0, 6, curves.data(),
                       levels);
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(timesShown(4094), 1);
  std::vector<int> many;
  for (int k = 0; k < 101; ++k)
    many.push_back(makePoint(100 * std::cos(k * 0.0621), 100 * std::sin(k * 0.0621)));
  const int longCurve = makeCurve(many);
  Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, 30.0, 1, &longCurve,
                       levels);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(timesShown(4095), 1);
}

TEST_F(RoofCommand, TheFullListSetsTheDefaultAngleWithinItsRange) {
  const int outer = ring({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
  (void)outer;
  // Option 1: 85 is refused by the dialog, 30 taken; option 2: the border
  // picked; option 4: Generate, then back to the list, which is cancelled.
  chooseInDialog(1);
  answerInDialog("85");
  answerInDialog("30");
  chooseInDialog(2);
  answerInDialog("100");
  chooseInDialog(4);
  chooseInDialog(0);
  script({clickStep(50, 10), clickStep(180, 105, kRight)});
  Make_Roof(0, 1, 5400, 22.5, -1);
  EXPECT_DOUBLE_EQ(Roof_Defaults.angle, 30.0);
  EXPECT_EQ(Roof_Border.angles[0][0], 3000);
  EXPECT_EQ(Roof_Border.levels[0], 100);
  EXPECT_EQ(planes(), 4);
}

TEST_F(RoofCommand, GenerateWithoutBordersSaysSo) {
  // The borders' pick is ended at once, then Generate.
  chooseInDialog(2);
  chooseInDialog(0);
  script({clickStep(180, 105, kRight)});
  fromCreationList();
  EXPECT_EQ(timesShown(3107), 1);
  EXPECT_FALSE(std::filesystem::exists(roofFile()));
}

TEST_F(RoofCommand, KirnListsGiveLevelsAndAngles) {
  const int outer = ring({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  int levels = 0, angles = 0, status = 0;
  Create_Program_Tables();
  New_Value_List(levels, status);
  Append_List_Value(500, levels);
  New_Value_List(angles, status);
  for (int a : {4500, 4500, 4500, 4500}) Append_List_Value(a, angles);
  Make_Roof_From_Lists(1, outer, 0, levels, angles, 4);
  Free_Program_Tables(Program_Slot_Tables.currentSlot);
  EXPECT_EQ(planes(), 4);
  EXPECT_EQ(Roof_Border.levels[0], 500);
}

TEST_F(RoofCommand, MakeRoofGeneratesAtOnceInModeOne) {
  const int outer = ring({{0, 0}, {80, 0}, {80, 80}, {0, 80}});
  Make_Roof(1, outer, 1000, 40.0, 1);
  EXPECT_EQ(planes(), 4);
  EXPECT_DOUBLE_EQ(Roof_Defaults.angle, 40.0);
  double x, y, z;
  Get_Point_Xyz(Drawing_Counts.highest(kPointClass), x, y, z);
  EXPECT_NEAR(z, 1000 + 40 * std::tan(40 * M_PI / 180), 1e-6);
}

TEST_F(RoofCommand, AFileThatDoesNotReadStoresNothing) {
  struct Case {
    const char* name;
    const char* text;
    int record;
  };
  const Case cases[] = {
      {"empty", "", 1},
      {"no border count", "Number of Borders\n", 2},
      {"six borders", "Number of Borders\n 6\n", 2},
      {"a bad number", "Number of Borders\n 1\nNumber of Points\n x\n", 4},
      {"two points", "Number of Borders\n 1\nNumber of Points\n 2\n", 4},
      {"short", "Number of Borders\n 1\nNumber of Points\n 3\nBase\n 0\nPoints\n 1 0 0 45\n", 9},
      {"point out of order",
       "Number of Borders\n 1\nNumber of Points\n 3\nBase\n 0\nPoints\n 1 0 0 45\n 3 1 0 45\n", 9},
      {"huge coordinate",
       "Number of Borders\n 1\nNumber of Points\n 3\nBase\n 0\nPoints\n 1 1e300 0 45\n", 8},
      {"angle past vertical",
       "Number of Borders\n 1\nNumber of Points\n 3\nBase\n 0\nPoints\n 1 0 0 95\n", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(roofFile()) << c.text;
    ASSERT_TRUE(roof::openRoofFile());
    roof::Roof_Borders b;
    int bad = 0;
    EXPECT_FALSE(roof::readRoofFile(b, bad));
    EXPECT_EQ(bad, c.record);
    Close_Unit(roof::kRoofUnit);
  }
  ASSERT_TRUE(roof::openRoofFile());
  Generate_Roof();
  EXPECT_EQ(timesShown(4096), 1);
  EXPECT_EQ(planes(), 0);
}

}  // namespace
