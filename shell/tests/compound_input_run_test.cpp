// Surface > Add in the running program, headless: a plane by four clicks
// ended with the right button, a cuboid and a prism by typed points, and a
// cone on a circle picked in the drawing with its option list answered;
// then View > 3D Transformation sets the isometric view and the drawing
// area is compared with a reference picture of the solids; then Edit > Undo
// takes them away one by one. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddPlane = 394, kAddCuboid = 395, kAddPrism = 396, kAddCylinder = 399;
constexpr int kEditUndo = 186, kExitCommand = 185;
constexpr int kView3DTransformation = 538;
constexpr int kIsometricEntry = 12;
constexpr int kRightButton = 2;
constexpr int kExtraPointMessage = 1261;
constexpr int kOneCircleOnePoint = 3;  // the cylinder's option: a circle and one point
constexpr int kPlane[4][2] = {{40, 60}, {120, 60}, {120, 120}, {40, 120}};
constexpr int kCircleCentre[2] = {300, 90}, kCircleRadius = 30;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Model units of a distance of n pixels.
double pixels(int n) {
  double x0, y0, x1, y1;
  frametest::clientToModel(0, 0, x0, y0);
  frametest::clientToModel(n, 0, x1, y1);
  return std::abs(x1 - x0);
}

// "kind:words;" of the live planes (kind 1 for a plain plane).
void reportPlanes(const std::string& when) {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    const int code = Current.plane.rec.w[yv::plane::kKindHatch];
    const int kind = code <= yv::plane::kGeneratedBase - 2 && code > yv::plane::kPlain
                         ? yv::plane::kGeneratedBase - code
                         : 1;
    text += std::to_string(kind) + ":" +
            std::to_string(yv::chainWords(n + Chains.planeOffset).size()) + ";";
  }
  report(when, text);
}

// How often the text of message n was said in the text window.
void reportTimesSaid(const std::string& key, int n) {
  const std::string text = yv::messageUsed(n);
  int times = 0;
  for (const std::string& l : yv::textWindowLines()) times += l.find(text) != std::string::npos;
  report(key, text.empty() ? -1 : times);
}

// A point typed: Space in the drawing window, then its coordinates at the
// prompt.
void typePoint(int cx, int cy, double z) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  yv::test::typeInDrawingWindow(" ");
  yv::test::answerInDialog(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void undoAll(int left) {
  if (left == 0) {
    leave();
    return;
  }
  yv::test::postMenuCommand(kEditUndo);
  static int remaining = 0;
  remaining = left;
  yv::test::runWhenIdle([] {
    reportPlanes("undo" + std::to_string(remaining));
    undoAll(remaining - 1);
  });
}

void isometricPicture() {
  yv::test::answerDialogBox(kIsometricEntry);
  yv::test::postMenuCommand(kView3DTransformation);
  yv::test::runWhenIdle([] {
    report("picture", yv::test::drawingWindowDifference(reference("compound_input_solids.png")));
    undoAll(4);
  });
}

// A cone on the circle: the option list answered, No to the end question,
// the circle clicked, its apex typed; the next cone's option list
// cancelled.
void addCone() {
  yv::test::chooseInDialog(kOneCircleOnePoint);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  yv::test::postMenuCommand(kAddCylinder);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kCircleCentre[0] + kCircleRadius, kCircleCentre[1]);
    typePoint(kCircleCentre[0], kCircleCentre[1], pixels(60));
    yv::test::chooseInDialog(0);
    yv::test::runWhenIdle([] {
      reportPlanes("cone");
      isometricPicture();
    });
  });
}

// A prism: three base points typed, the base ended with the right button,
// the top point typed; the next prism ended with the right button.
void addPrism() {
  yv::test::postMenuCommand(kAddPrism);
  yv::test::runWhenIdle([] {
    typePoint(160, 160, 0);
    typePoint(230, 160, 0);
    typePoint(190, 210, 0);
    // Each once the prism waits for it: the right button ends the base.
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(400, 250, kRightButton);
      yv::test::runWhenIdle([] {
        typePoint(190, 180, pixels(50));
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(400, 250, kRightButton);
          yv::test::runWhenIdle([] {
            reportPlanes("prism");
            addCone();
          });
        });
      });
    });
  });
}

// A cuboid: its two corners typed, then its height point.
void addCuboid() {
  yv::test::postMenuCommand(kAddCuboid);
  yv::test::runWhenIdle([] {
    typePoint(160, 50, 0);
    typePoint(220, 110, 0);
    typePoint(160, 50, pixels(40));
    yv::test::clickInDrawingWindow(400, 250, kRightButton);
    yv::test::runWhenIdle([] {
      reportPlanes("cuboid");
      reportTimesSaid("extraPointAsked", kExtraPointMessage);
      addPrism();
    });
  });
}

void addPlane() {
  yv::test::runWhenIdle([] {
    // The circle the cone is built on.
    double cx, cy, sx, sy;
    frametest::clientToModel(kCircleCentre[0], kCircleCentre[1], cx, cy);
    frametest::clientToModel(kCircleCentre[0] + kCircleRadius, kCircleCentre[1], sx, sy);
    yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(sx, sy));
    yv::test::postMenuCommand(kAddPlane);
    yv::test::runWhenIdle([] {
      for (const auto& p : kPlane) yv::test::clickInDrawingWindow(p[0], p[1]);
      yv::test::clickInDrawingWindow(400, 250, kRightButton);  // the plane ends
      yv::test::clickInDrawingWindow(400, 250, kRightButton);  // the command ends
      yv::test::runWhenIdle([] {
        reportPlanes("plane");
        addCuboid();
      });
    });
  });
}

class CompoundInputRun : public frametest::ProgramRunBase {};

TEST_F(CompoundInputRun, APlaneACuboidAPrismAndAConeThroughTheMenuThenUndone) {
  EXPECT_EXIT(run({"yorvane"}, addPlane), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undo1")) << "the run did not reach the last undo";
  EXPECT_EQ(r.at("plane"), "1:5;") << "four corners closed by the first";
  EXPECT_EQ(r.at("cuboid"), "1:5;71:3;");
  EXPECT_EQ(r.at("extraPointAsked"), "1") << "the cuboid asked for its top point";
  EXPECT_EQ(r.at("prism"), "1:5;71:3;72:4;");
  EXPECT_EQ(r.at("cone"), "1:5;71:3;72:4;11:6;");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undo4"), "1:5;71:3;72:4;");
  EXPECT_EQ(r.at("undo3"), "1:5;71:3;");
  EXPECT_EQ(r.at("undo2"), "1:5;");
  EXPECT_EQ(r.at("undo1"), "");
}

}  // namespace
