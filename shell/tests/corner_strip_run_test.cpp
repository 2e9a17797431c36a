// Surface > Options, the corner strip, in the running program, headless:
// two lines meeting at a corner are clicked far from it, the strip's width
// and bevel and its distances from the lines are typed, and a click inside
// the corner gives its side. The bevelled, hatched strip shows in the
// drawing area against a reference picture, its plane keeps its outline
// through a save and a read; Edit > Undo takes it away and Redo brings it
// back. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/click_sequence.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kCornerStripEntry = 7;
constexpr int kEditUndo = 186, kEditRedo = 187, kExitCommand = 185;
constexpr int kLeft = 1, kRightButton = 2;
// Client positions: the corner, the far ends of the two lines, where each
// is clicked, and the side of the strip.
constexpr int kCorner[2] = {80, 300}, kEnd1[2] = {520, 300}, kEnd2[2] = {80, 40};
constexpr int kPick1[2] = {440, 300}, kPick2[2] = {80, 110}, kSide[2] = {220, 200};
constexpr int kWidthPixels = 40, kBevelPixels = 12;

int pointAt(const int* c) {
  double x = 0, y = 0;
  frametest::clientToModel(c[0], c[1], x, y);
  return yv::test::makePoint(x, y);
}

// Model units per client pixel.
double unitsPerPixel() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(0, 0, x0, y0);
  frametest::clientToModel(100, 0, x1, y1);
  return std::abs(x1 - x0) / 100.0;
}

int livePlanes() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    live += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? 1 : 0;
  }
  return live;
}

// The strip's outline in client pixels, rounded, and its hatch code.
std::string stripText() {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    int fill = 0, hatch = 0;
    Split_Halves(Current.plane.rec.w[yv::plane::kKindHatch], fill, hatch);
    std::string t = "hatch " + std::to_string(hatch) + ":";
    double ox = 0, oy = 0;
    frametest::clientToModel(0, 0, ox, oy);
    const double u = unitsPerPixel();
    for (int w : yv::chainWords(n + Chains.planeOffset)) {
      if (w <= 0) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(w, x, y, z);
      t += " " + std::to_string(std::lround((x - ox) / u)) + "," +
           std::to_string(std::lround((oy - y) / u));
    }
    return t;
  }
  return "none";
}

using frametest::Click;
using frametest::clickThen;

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void savedAndRead() {
  const std::string before = stripText();
  report("saved", frametest::saveDrawingToNewStore("STRIP.DTA", "STRIP"));
  Clear_Drawing(yv::clear::kFull);
  report("read", frametest::readDrawingFromStore("STRIP.DTA", "STRIP"));
  report("sameAfterReading", stripText() == before ? "yes" : "no");
  leave();
}

void redone() {
  report("planesRedone", livePlanes());
  savedAndRead();
}

void undone() {
  report("planesUndone", livePlanes());
  yv::test::postMenuCommand(kEditRedo);
  yv::test::runWhenIdle(redone);
}

void stored() {
  report("strip", stripText());
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/corner_strip.png"));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undone);
}

void start() {
  yv::test::runWhenIdle([] {
    const int corner = pointAt(kCorner);
    yv::test::makeLine(corner, pointAt(kEnd1));
    yv::test::makeLine(corner, pointAt(kEnd2));
    const double u = unitsPerPixel();
    yv::test::chooseInDialog(kCornerStripEntry);
    yv::test::answerInDialog(std::to_string(kWidthPixels * u));
    yv::test::answerInDialog(std::to_string(kBevelPixels * u));
    yv::test::answerInDialog("0");
    yv::test::answerInDialog("0");
    yv::test::postMenuCommand(kSurfaceOptions);
    clickThen({{kPick1[0], kPick1[1], kLeft},
               {kPick2[0], kPick2[1], kLeft},
               {kSide[0], kSide[1], kLeft},
               {500, 330, kRightButton}},
              stored);
  });
}

class CornerStripRun : public frametest::ProgramRunBase {};

TEST_F(CornerStripRun, ABevelledHatchedStripIsStoredShownSavedAndUndone) {
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("sameAfterReading")) << "the run did not reach the save";
  // Three bevel points, the two feet on line 1, the outside corner, the
  // two feet on line 2; the closing point is not repeated.
  EXPECT_EQ(r.at("strip"), "hatch 3: 80,288 88,292 92,300 440,300 440,260 120,260 120,110 80,110");
  EXPECT_EQ(r.at("planesUndone"), "0");
  EXPECT_EQ(r.at("planesRedone"), "1");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("sameAfterReading"), "yes");
}

}  // namespace
