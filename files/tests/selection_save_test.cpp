// A save of part of the drawing writes exactly what the user selects: the
// selected entities and their points, renumbered together.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "console/messages.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/selection_state.h"
#include "files/save_options.h"
#include "files/tests/drawing_fixture.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

constexpr int kSelectionSave = 2;  // full layout, last digit not 1

class SelectionSave : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    // The selection methods offered by name, as the installed prompts give them.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    yv::test::clearDialogScript();
    ASSERT_TRUE(drawing_.open());
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
    Current.attrLayerWord = 1;
  }
  void TearDown() override {
    drawing_.close();
    yv::test::clearDialogScript();
    resetSelectionState();
    Save_Options = Save_Options_Record{};
    DrawingChain::TearDown();
  }
  // The user chooses a window, draws it with the pointer and confirms it,
  // lets the option list go (a plain selection) and confirms the save
  // options.
  void saveBox(const std::string& name, double u1, double v1, double u2, double v2) {
    yv::test::chooseInDialog(2);
    drawing_.windowClicks(u1, v1, u2, v2);
    yv::test::chooseInDialog(0);
    yv::test::clickInDialog(kDlgOkId);
    save(name, true, kSelectionSave);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
  // The lines read back, as pairs of their end points' coordinates.
  static std::set<std::pair<double, double>> linesByX() {
    std::set<std::pair<double, double>> out;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
      Get_Point_Xyz(std::abs(p1), x1, y1, z1);
      Get_Point_Xyz(p2, x2, y2, z2);
      out.insert({std::min(x1, x2), std::max(x1, x2)});
    }
    return out;
  }
  Headless_Drawing drawing_;
};

// A spare point first, so that the written points are renumbered; then
// three lines along y = 5 through x = 5, 10, 15 and 150.
void threeLines() {
  point(50, 50, 0);
  const int a = point(5, 5, 0), b = point(10, 5, 0), c = point(15, 5, 0), d = point(150, 5, 0);
  const int ab[2] = {a, b}, bc[2] = {b, c}, cd[2] = {c, d};
  lineOf(ab, 3);
  lineOf(bc, 3);
  lineOf(cd, 3);
}

TEST_F(SelectionSave, OnlyTheSelectedEntitiesAndTheirPointsAreWritten) {
  struct Case {
    const char* name;
    double u1, v1, u2, v2;
    int points;
    std::set<std::pair<double, double>> lines;
  };
  const Case cases[] = {
      {"INSIDE", 0, 0, 50, 50, 3, {{5, 10}, {10, 15}}},
      // Right to left: the line that leaves the box comes with its far point.
      {"CROSSING", 50, 50, 0, 0, 4, {{5, 10}, {10, 15}, {15, 150}}},
      {"ONE", 7, 0, 50, 50, 2, {{10, 15}}},
  };
  for (const Case& k : cases) {
    freshDrawing();
    Current.attrLayerWord = 1;
    threeLines();
    saveBox(k.name, k.u1, k.v1, k.u2, k.v2);
    freshDrawing();
    ASSERT_EQ(readFull(k.name), 0) << k.name;
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), k.points) << k.name;
    EXPECT_EQ(linesByX(), k.lines) << k.name;
    // Every written line's points are written points.
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      EXPECT_GE(std::min(std::abs(p1), p2), 1) << k.name;
      EXPECT_LE(std::max(std::abs(p1), p2), k.points) << k.name;
    }
  }
}

TEST_F(SelectionSave, ACancelledWindowWritesNothingAndTheSelectionLeavesNoMarks) {
  const int a = point(1, 1, 0), b = point(2, 1, 0);
  const int ab[2] = {a, b};
  lineOf(ab, 3);
  yv::test::chooseInDialog(0);  // the selection method list is cancelled
  const Snapshot before = snapshot();
  save("NONE", true, kSelectionSave);
  EXPECT_EQ(snapshot(), before);
  saveBox("LINE", 0, 0, 10, 10);
  EXPECT_EQ(snapshot(), before);  // marks gone, numbering put back
  freshDrawing();
  ASSERT_EQ(readFull("LINE"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 1);
}

}  // namespace
