// View > Arrow Keys in the running program, headless: the perspective
// settings (an option dialog) answered with OK, as they are or with a step
// typed in; then Left turns the view by the step, "+" brings the eye closer
// and Escape ends the command, all typed into the drawing window.
// The run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/macro_state.h"
#include "database/point_operations.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kArrowKeysCommand = 539;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z
constexpr int kStepField = 5;        // the step angle of the perspective settings

// The step typed into the perspective settings before OK; empty keeps it.
std::string& typedStep() {
  static std::string step;
  return step;
}

void reportEye(const std::string& prefix) {
  const auto& t = View3D_State.View3D_Eye_Table;
  for (int c = 0; c < 3; ++c) {
    report(prefix + std::to_string(c),
           std::to_string(t[yv::kEyeX + c][0] - t[yv::kTargetX + c][0]));
  }
}

class ArrowKeysRun : public frametest::ProgramRunBase {
 protected:
  double at(const std::string& key) const { return std::atof(reported().at(key).c_str()); }
  // Runs the program: the isometric view, View > Arrow Keys with the
  // perspective settings answered, Left, "+" and Escape.
  void expectRun(double stepDegrees);
};

TEST_F(ArrowKeysRun, LeftTurnsByTheSettingsStepPlusClosesInAndEscapeEnds) {
  const struct {
    std::string typed;
    double degrees;
  } cases[] = {
      {"", 15.0},  // the step of a new session
      {"90", 90.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + c.typed);
    typedStep() = c.typed;
    std::remove(frametest::reportFile().c_str());
    expectRun(c.degrees);
  }
}

void ArrowKeysRun::expectRun(double stepDegrees) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      int line = 0, status = 0;
                      Add_Line_By_Coordinates(0, 0, 0, 100, 100, 0, line, status);
                      // The view starts from the isometric corner.
                      yv::test::answerDialogBox(kIsometricEntry);
                      View_3D_Setup(1, status, 0);
                      reportEye("before");
                      if (!typedStep().empty()) yv::test::typeInDialog(kStepField, typedStep());
                      yv::test::clickInDialog(kDlgOkId);
                      yv::test::postMenuCommand(kArrowKeysCommand);
                      yv::test::runWhenIdle([] {
                        yv::test::keyInDrawingWindow(yv::test::DrawingKey::left);
                        yv::test::runWhenIdle([] {
                          reportEye("turned");
                          yv::test::typeInDrawingWindow("+");
                          yv::test::runWhenIdle([] {
                            reportEye("closer");
                            yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
                            yv::test::runWhenIdle([] {
                              report("navigating", yv::macroWord(yv::kMacroPromptBusy));
                              yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                              yv::test::postMenuCommand(kExitCommand);
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("navigating")) << "the run did not reach the end of the command";
  const double before[3] = {at("before0"), at("before1"), at("before2")};
  const double turned[3] = {at("turned0"), at("turned1"), at("turned2")};
  const double closer[3] = {at("closer0"), at("closer1"), at("closer2")};
  const auto dot = [](const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  const double distance = std::sqrt(dot(before, before));
  ASSERT_GT(distance, 0.0);
  // Left turns the eye about the target by one step, at the same distance.
  EXPECT_NEAR(std::sqrt(dot(turned, turned)), distance, 1e-6 * distance);
  const double turn =
      std::acos(dot(before, turned) / (distance * distance)) * 180.0 / std::acos(-1.0);
  EXPECT_NEAR(turn, stepDegrees, 1e-3);
  // "+" halves the eye's offset from the target, on the same line of sight.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(closer[c], turned[c] / 2, 1e-6 * distance) << c;
  EXPECT_EQ(r.at("navigating"), "0") << "the command has ended";
}

}  // namespace
