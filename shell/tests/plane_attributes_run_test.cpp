// Surface > Change Surface Attributes (Not Layer), Change Normal and Change
// Visibility in the running program, headless: with a hatch pattern and
// its through point set, a plane is clicked and takes them (the drawing
// window against a reference picture); the plane is clicked again and the
// middle button turns it over, then steps its visibility; Edit > Undo after
// each gives the old plane back. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "display/hatch_state.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "solids/plane_visibility.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kEditUndo = 186;
constexpr int kChangeAttributes = 428, kChangeNormal = 432, kChangeVisibility = 434;
constexpr int kLeft = 1, kRight = 2, kMiddle = 3;
constexpr int kHatchCode = 3 + 40;  // pattern 3 crossed (variant 1)
constexpr int kAttributesPrompt = 310, kBothSidesMessage = 1424;

// The plane's client rectangle and the through point's client position.
constexpr int kPlaneBox[4] = {60, 80, 300, 260};
constexpr int kThrough[2] = {360, 120};
int g_plane = 0, g_through = 0;

void modelOf(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void buildDrawing() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  modelOf(kPlaneBox[0], kPlaneBox[3], x0, y0);
  modelOf(kPlaneBox[2], kPlaneBox[1], x1, y1);
  using yv::test::makePoint;
  const int a = makePoint(x0, y0), b = makePoint(x1, y0), c = makePoint(x1, y1),
            d = makePoint(x0, y1);
  g_plane = yv::test::makePlane({a, b, c, d, a});
  Load_Plane(g_plane);
  Current.plane.rec.w[yv::plane::kKindHatch] = 0;
  Put_Plane(g_plane);
  double tx = 0, ty = 0;
  modelOf(kThrough[0], kThrough[1], tx, ty);
  g_through = makePoint(tx, ty);
  report("through", std::to_string(g_through));
  // The hatch settings a click on the pattern panel leaves.
  Hatch_State_Common.currentHatchCode = kHatchCode;
  Hatch_State_Common.currentReferencePoint = g_through;
  Hatch_State_Common.currentAngleWord = 0;
  Hatch_State_Common.currentScale = 1.0;
}

// The plane's kind word, through point, whether that point refers to it,
// its outline's first words and its visibility state.
void reportPlane(const std::string& when) {
  Load_Plane(g_plane);
  const Plane_Record r = Current.plane.rec;
  const std::vector<int> refs = yv::chainWords(g_through);
  const bool referred =
      std::find(refs.begin(), refs.end(), yv::kPlaneWordBase + g_plane) != refs.end();
  const std::vector<int> outline = yv::chainWords(g_plane + Chains.planeOffset);
  std::string text = std::to_string(r.w[yv::plane::kKindHatch]) + " " +
                     std::to_string(r.w[yv::plane::kHoleOf]) + (referred ? " referred" : " free");
  text += " outline";
  for (std::size_t i = 0; i < std::min<std::size_t>(outline.size(), 3); ++i)
    text += " " + std::to_string(outline[i]);
  text += " state " + std::to_string(Visibility_State(r.w[yv::plane::kStyle]));
  report(when, text);
}

void reportShown(const std::string& key, int message) {
  const std::string text = yv::messageUsed(message);
  int shown = 0;
  for (const std::string& l : yv::textWindowLines())
    shown += !text.empty() && l.find(text) != std::string::npos ? 1 : 0;
  report(key, std::to_string(shown));
}

void clickPlane(int button = kLeft) {
  yv::test::clickInDrawingWindow((kPlaneBox[0] + kPlaneBox[2]) / 2,
                                 (kPlaneBox[1] + kPlaneBox[3]) / 2, button);
}
void endCommand() { yv::test::clickInDrawingWindow(500, 330, kRight); }

// The command posted, its clicks given, then Edit > Undo; the plane
// reported after each and the next stage run.
struct Stage {
  int command;
  void (*clicks)();
  const char* changed;
  const char* undone;
  void (*afterChange)();
};
const Stage kStages[] = {
    {kChangeAttributes,
     [] {
       clickPlane();
       endCommand();
     },
     "hatched", "hatchUndone",
     [] {
       report("picture", yv::test::drawingWindowDifference(reference("plane_attributes.png")));
       reportShown("attributesPrompt", kAttributesPrompt);
     }},
    {kChangeNormal,
     [] {
       clickPlane();
       clickPlane(kMiddle);
       endCommand();
     },
     "reversed", "reverseUndone", [] {}},
    {kChangeVisibility,
     [] {
       clickPlane();
       clickPlane(kMiddle);
       clickPlane(kMiddle);
       endCommand();
     },
     "stepped", "stepUndone", [] { reportShown("bothSidesShown", kBothSidesMessage); }},
};
int g_stage = 0;

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void runStage() {
  if (g_stage >= static_cast<int>(std::size(kStages))) {
    leave();
    return;
  }
  yv::test::postMenuCommand(kStages[g_stage].command);
  yv::test::runWhenIdle([] {
    kStages[g_stage].clicks();
    yv::test::runWhenIdle([] {
      reportPlane(kStages[g_stage].changed);
      kStages[g_stage].afterChange();
      yv::test::postMenuCommand(kEditUndo);
      yv::test::runWhenIdle([] {
        reportPlane(kStages[g_stage].undone);
        ++g_stage;
        runStage();
      });
    });
  });
}

class PlaneAttributesRun : public frametest::ProgramRunBase {};

TEST_F(PlaneAttributesRun, AttributesNormalAndVisibilityChangeTheClickedPlaneAndUndoTakesThemBack) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      reportPlane("built");
                      runStage();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("stepUndone")) << "the run did not reach the last undo";
  const std::string built = r.at("built");
  EXPECT_EQ(built.substr(0, built.find(" outline")), "0 0 free");
  int word = 0;
  Join_Halves(word, 0, kHatchCode);
  const std::string hatched = r.at("hatched");
  EXPECT_EQ(hatched.substr(0, hatched.find(" outline")),
            std::to_string(word) + " " + r.at("through") + " referred");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("attributesPrompt"), "1");
  EXPECT_EQ(r.at("hatchUndone"), built) << "Edit > Undo gives the plain plane back";
  EXPECT_NE(r.at("reversed"), built) << "the outline runs the other way";
  EXPECT_EQ(r.at("reverseUndone"), built);
  EXPECT_EQ(r.at("stepped").substr(r.at("stepped").size() - 7), "state 2");
  EXPECT_EQ(r.at("bothSidesShown"), "1");
  EXPECT_EQ(r.at("stepUndone").substr(r.at("stepUndone").size() - 7), "state 1")
      << "each step is an undo step of its own";
}

}  // namespace
