// Hatch settings in the running program, headless: Surface > Set Hatching
// Multiplier typed, Surface > Select Hatching Pattern by a click on the
// pattern panel, and a plane ended as
// Add > Plane ends it takes the pattern; Surface > Hatching to Pass Through
// Point by the second button on the panel, the angle typed, the crossing
// chosen and the through point clicked, and a second plane takes that;
// Surface > Options, Hatch Angle on the first plane clicked; Edit > Undo
// puts its angle back. The drawing area is compared with reference
// pictures. The run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/output_areas.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/panel_clicks.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kEditUndo = 186;
constexpr int kSelectPattern = 423, kThroughPoint = 424, kMultiplier = 427, kSurfaceOptions = 439;
constexpr int kHatchAngleEntry = 11;
constexpr int kRightButton = 2, kMiddleButton = 3;
constexpr int kFirstCell = 4;    // pattern 5: single lines at -90 degrees
constexpr int kSecondCell = 10;  // pattern 11, crossed
constexpr int kCrossedAt90 = 4;
// The through point and a point inside the first plane, in client pixels.
constexpr int kThroughX = 430, kThroughY = 200;
constexpr int kFirstInsideX = 180, kFirstInsideY = 250;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }

int clientPoint(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

// A plane over the client rectangle, ended as Add > Plane ends the planes
// it adds: it takes the current hatch settings.
int addPlane(int x0, int y0, int x1, int y1) {
  const int a = clientPoint(x0, y0);
  const int n =
      yv::test::makePlane({a, clientPoint(x1, y0), clientPoint(x1, y1), clientPoint(x0, y1), a});
  End_Plane_Entity(n, 0);
  return n;
}

void reportPlane(const std::string& key, int n) {
  Load_Plane(n);
  const Plane_Record& r = Current.plane.rec;
  report(key + "Code", r.w[yv::plane::kKindHatch]);
  report(key + "Point", r.w[yv::plane::kHoleOf]);
  report(key + "Angle", r.w[yv::plane::kSurfaceWord]);
}

void reportSettings(const std::string& key) {
  const Hatch_State_Common_Record& h = Hatch_State_Common;
  report(key + "Code", h.currentHatchCode);
  report(key + "Angle", h.currentAngleWord);
  const int p = h.currentReferencePoint;
  report(key + "PointSet", p > 0 ? 1 : 0);
  if (p > 0) {
    double x = 0, y = 0, z = 0, cx = 0, cy = 0;
    Get_Point_Xyz(p, x, y, z);
    frametest::clientToModel(kThroughX, kThroughY, cx, cy);
    report(key + "PointOff", static_cast<int>(std::abs(x - cx) + std::abs(y - cy) > 1.0));
  }
}

int g_panelsShown = 0;

void clickCell(int cell, int button) {
  static int s_cell = 0, s_button = 1;
  s_cell = cell;
  s_button = button;
  yv::test::setPanelWaitHook([](const Screen_Panel& p) {
    yv::test::setPanelWaitHook(nullptr);
    ++g_panelsShown;
    report("panelTitle", p.title);
    int row = 0, column = 0;
    Cell_Position(p, s_cell, row, column);
    yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                   p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2,
                                   s_button);
  });
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

int g_first = 0, g_second = 0;

void hatchRun() {
  using frametest::Stage;
  static constexpr Stage kStages[] = {
      // Wider spacings first, so that the pictures show the lines apart.
      {programIdle,
       [] {
         yv::test::answerInDialog("5");
         yv::test::postMenuCommand(kMultiplier);
       }},
      {[] { return programIdle() && Hatch_State_Common.currentScale == 5.0; },
       [] {
         clickCell(kFirstCell, 1);
         yv::test::postMenuCommand(kSelectPattern);
       }},
      {[] { return programIdle() && Hatch_State_Common.currentHatchCode != 0; },
       [] {
         reportSettings("picked");
         g_first = addPlane(60, 120, 300, 380);
         reportPlane("first", g_first);
         // The second button: a crossing after the angle, then the point.
         clickCell(kSecondCell, kMiddleButton);
         yv::test::answerInDialog("200");
         yv::test::chooseInDialog(kCrossedAt90);
         yv::test::postMenuCommand(kThroughPoint);
       }},
      // The panel clicked, the angle and the crossing answered: the point.
      {[] { return g_panelsShown == 2 && yv::test::dialogStepsLeft() == 0 && pointerWaits(); },
       [] { yv::test::clickInDrawingWindow(kThroughX, kThroughY); }},
      {[] { return programIdle() && Hatch_State_Common.currentHatchCode != kFirstCell + 1; },
       [] {
         reportSettings("through");
         g_second = addPlane(340, 120, 580, 380);
         reportPlane("second", g_second);
         report("picture",
                yv::test::drawingWindowDifference(reference("hatch_settings_planes.png")));
         yv::test::chooseInDialog(kHatchAngleEntry);
         yv::test::postMenuCommand(kSurfaceOptions);
       }},
      {pointerWaits,
       [] {
         yv::test::answerInDialog("15");
         yv::test::clickInDrawingWindow(kFirstInsideX, kFirstInsideY);
       }},
      {[] {
         Load_Plane(g_first);
         return pointerWaits() && Current.plane.rec.w[yv::plane::kSurfaceWord] != 0;
       },
       [] { yv::test::clickInDrawingWindow(300, 450, kRightButton); }},
      {programIdle,
       [] {
         reportPlane("turned", g_first);
         report("turnedPicture",
                yv::test::drawingWindowDifference(reference("hatch_settings_turned.png")));
         yv::test::postMenuCommand(kEditUndo);
       }},
      {programIdle,
       [] {
         reportPlane("undone", g_first);
         reportPlane("secondAfterUndo", g_second);
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class HatchSettingsRun : public frametest::ProgramRunBase {};

TEST_F(HatchSettingsRun, PatternsFromThePanelHatchNewPlanesAndAnglesTurnThem) {
  EXPECT_EXIT(run({"yorvane"}, hatchRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undoneAngle")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("panelTitle"), "Choose a hatch pattern");
  EXPECT_EQ(r.at("pickedCode"), "5");
  EXPECT_EQ(r.at("pickedAngle"), "0");
  EXPECT_EQ(r.at("pickedPointSet"), "0");
  EXPECT_EQ(r.at("firstCode"), std::to_string(5 << 16)) << "pattern 5 in the upper half";
  EXPECT_EQ(r.at("firstAngle"), "0");
  EXPECT_EQ(r.at("throughCode"), std::to_string(11 + 40 * kCrossedAt90));
  EXPECT_EQ(r.at("throughAngle"), "200") << "200 degrees less a half turn";
  EXPECT_EQ(r.at("throughPointSet"), "1");
  EXPECT_EQ(r.at("throughPointOff"), "0");
  EXPECT_EQ(r.at("secondCode"), std::to_string((11 + 40 * kCrossedAt90) << 16));
  EXPECT_EQ(r.at("secondAngle"), "200");
  EXPECT_NE(r.at("secondPoint"), "0");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("turnedAngle"), "150");
  EXPECT_EQ(r.at("turnedPicture"), "");
  EXPECT_EQ(r.at("undoneAngle"), "0") << "Edit > Undo puts the angle back";
  EXPECT_EQ(r.at("secondAfterUndoAngle"), "200");
}

}  // namespace
