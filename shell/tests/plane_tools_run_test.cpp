// Surface > Options' plane tools in the running program, headless, with the
// main INI file offering the long list: entry 16 lays sheets on a sloped
// roof face and Edit > Undo gives the face back; entry 9 unfolds a box side
// onto the face it leans from; entry 14 spreads attach markers along a
// line; the drawing is saved into a store and opens again as it was. The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/settings.h"
#include "console/drawing_counts.h"
#include "database/candidate_flash.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "links/link_drawing_open.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/drawing_text.h"
#include "shell/tests/program_run.h"
#include "shell/tests/sub_drawing_save.h"
#include "solids/roof_sheeting.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kEditUndo = 186, kExitCommand = 185;
constexpr int kUnfoldEntry = 9, kAttachEntry = 14, kSheetingEntry = 16;
constexpr int kRightButton = 2;
constexpr int kMarkerCode = 5;
constexpr int kPollMs = 20;
constexpr int kCrossedHatch = 8 + 40 * 2;
constexpr double kHatchScale = 20.0;

int pointAt(int cx, int cy, double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y, z);
}

double modelX(int cx) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, 0, x, y);
  return x;
}

bool live(int n) { return frametest::livePlane(n); }

int livePlanes() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) count += live(n) ? 1 : 0;
  return count;
}

int attachMarkers() {
  int count = 0;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    if (Point_Exists(p) != 0) continue;
    std::string text;
    int length = 0;
    Get_NGA(yv::kPointClass, p, kMarkerCode, text, length);
    count += length > 0 && text.substr(0, 6) == "ATTACH" ? 1 : 0;
  }
  return count;
}

struct {
  int roof = 0, face = 0, faceCorner = 0;
} g;

// The step runs once the condition holds, polled from the message loop: an
// answer to blinking candidates must come while they blink.
bool (*g_ready)() = nullptr;
void (*g_then)() = nullptr;
void poll() {
  if (g_ready()) {
    g_then();
    return;
  }
  yv::test::runLater(kPollMs, poll);
}
void when(bool (*ready)(), void (*then)()) {
  g_ready = ready;
  g_then = then;
  yv::test::runLater(kPollMs, poll);
}
bool blinking() { return Candidate_Flash_State.running != 0; }

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Crossed hatching, so that the planes show in the pictures.
void hatched(int n) {
  Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
  Apply_Current_Hatch(n);
  Put_Plane(n);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The live planes in order with their chains and corners, and every live
// line with its ends: what a save and an open must give back.
std::string drawingText() {
  return frametest::planesAndLinesText(false, 4) +
         "attach markers: " + std::to_string(attachMarkers());
}

std::string& store() {
  static std::string s;
  return s;
}

void reopened() {
  int status = 0;
  Clear_Drawing(yv::clear::kFull);
  const std::string stem = store().substr(0, store().size() - 4);
  Open_Link_Drawing(stem + "|TOOLS", status, Link_Origin::user);
  report("opened", std::to_string(status));
  report("reopened", drawingText());
  leave();
}

void markersPlaced() {
  report("markers", attachMarkers());
  report("markersPicture", yv::test::drawingWindowDifference(reference("plane_tools_markers.png")));
  report("saved", std::to_string(frametest::saveIntoNewStore(store(), "TOOLS")));
  report("beforeSave", drawingText());
  yv::test::runWhenIdle(reopened);
}

// Entry 14: three markers along the line, on it.
void placeMarkers() {
  yv::test::chooseInDialog(kAttachEntry);
  yv::test::answerInDialog("3");
  yv::test::answerInDialog("0");
  yv::test::postMenuCommand(kSurfaceOptions);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(250, 470);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(600, 470, kRightButton);
      yv::test::runWhenIdle(markersPlaced);
    });
  });
}

void unfolded() {
  report("unfoldedPlanes", livePlanes());
  report("unfoldPicture", yv::test::drawingWindowDifference(reference("plane_tools_unfold.png")));
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(g.faceCorner, x, y, z);
  report("foldedCornerBelow", z < -1.0 ? "yes" : "no");
  placeMarkers();
}

// Entry 9: the face picked at a corner of its own; its neighbour shares
// one edge, so the fold is made at once.
void unfold() {
  yv::test::chooseInDialog(kUnfoldEntry);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kSurfaceOptions);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(500, 400);
    // The joined plane blinks: the right button declines going on with it,
    // and once more ends the command.
    when(blinking, [] {
      yv::test::clickInDrawingWindow(600, 470, kRightButton);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(600, 470, kRightButton);
        yv::test::runWhenIdle(unfolded);
      });
    });
  });
}

void sheetsUndone() {
  report("undonePlanes", livePlanes());
  report("roofBack", live(g.roof) ? "yes" : "no");
  unfold();
}

void sheetsLaid() {
  report("sheetPlanes", livePlanes());
  report("sheetsPicture", yv::test::drawingWindowDifference(reference("plane_tools_sheets.png")));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(sheetsUndone);
}

// Entry 16: the roof face picked at its ridge corner, the laying started at
// the eave's first end with a full first sheet.
void laySheets() {
  yv::test::chooseInDialog(kSheetingEntry);
  yv::test::answerInDialog("0");
  yv::test::postMenuCommand(kSurfaceOptions);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(80, 300);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(80, 400);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(600, 470, kRightButton);
        yv::test::runWhenIdle(sheetsLaid);
      });
    });
  });
}

void buildDrawing() {
  iniWriteString("Miscellaneous", "ZK4F", "1", yv::mainIniFile());
  // A roof face sloping up from its eave along the bottom.
  const double depth = modelX(100) - modelX(0);
  const int e1 = pointAt(80, 400);
  g.roof = yv::test::makePlane(
      {e1, pointAt(380, 400), pointAt(380, 300, depth / 2), pointAt(80, 300, depth / 2), e1});
  // A box side lying flat and the face it leans from, sharing an edge.
  const int c0 = pointAt(500, 400), c1 = pointAt(600, 400), c2 = pointAt(600, 300),
            c3 = pointAt(500, 300);
  g.faceCorner = c0;
  g.face = yv::test::makePlane({c0, c1, c2, c3, c0});
  const int side =
      yv::test::makePlane({c3, c2, pointAt(600, 250, depth / 2), pointAt(500, 250, depth / 2), c3});
  for (int n : {g.roof, g.face, side}) hatched(n);
  yv::test::makeLine(pointAt(100, 470), pointAt(400, 470));
  // The sheet width a sheeting before left: four and a half to the eave.
  Roof_Sheeting.width = (modelX(380) - modelX(80)) / 4.5;
  Redraw_Picture();
}

class PlaneToolsRun : public frametest::ProgramRunBase {};

TEST_F(PlaneToolsRun, SheetsUnfoldingAndMarkersAreSavedAndOpenAgain) {
  store() = work() + "/TOOLS.DTA";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      laySheets();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("reopened")) << "the run did not reach the opened drawing";
  // Three planes, the roof cut into five sheets.
  EXPECT_EQ(r.at("sheetPlanes"), "7");
  EXPECT_EQ(r.at("undonePlanes"), "3");
  EXPECT_EQ(r.at("roofBack"), "yes");
  // The side and the face joined into one plane, the side folded down.
  EXPECT_EQ(r.at("unfoldedPlanes"), "2");
  EXPECT_EQ(r.at("foldedCornerBelow"), "yes");
  EXPECT_EQ(r.at("markers"), "3");
  EXPECT_EQ(r.at("sheetsPicture"), "");
  EXPECT_EQ(r.at("unfoldPicture"), "");
  EXPECT_EQ(r.at("markersPicture"), "");
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("opened"), "0");
  EXPECT_EQ(r.at("reopened"), r.at("beforeSave"));
}

}  // namespace
