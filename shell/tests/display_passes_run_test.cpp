// Draw > All ... with Border and Draw > Points (Solid Mode) in the running
// program, headless, over a drawing of a few points with two reference
// points: the border redraw marks the reference points and writes the
// drawing's extents, the points item draws a cross at each point. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "files/loaded_settings.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kRedrawWithBorder = 664, kSolidPoints = 671;
// Client points: the two reference points and a third point.
constexpr int kPoints[3][2] = {{100, 120}, {260, 200}, {180, 80}};

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void buildDrawing() {
  double model[3][2];
  for (int i = 0; i < 3; ++i) {
    frametest::clientToModel(kPoints[i][0], kPoints[i][1], model[i][0], model[i][1]);
    yv::test::makePoint(model[i][0], model[i][1]);
  }
  Drawing_Counts.w[yv::settings::kReferenceCountWord] = 2;
  for (int i = 0; i < 2; ++i) {
    Drawing_Counts.setReal(yv::counts::kRealReferencePoints + 3 * i, model[i][0]);
    Drawing_Counts.setReal(yv::counts::kRealReferencePoints + 3 * i + 1, model[i][1]);
    Drawing_Counts.setReal(yv::counts::kRealReferencePoints + 3 * i + 2, 0.0);
  }
}

// '1' for each client pixel at the offsets from each point that differs
// from the background, else '0'.
std::string litAround(const int (&offset)[2]) {
  int w = 0, h = 0;
  const std::vector<unsigned> p = yv::test::drawingWindowPixels(w, h);
  std::string s;
  for (const auto& q : kPoints) {
    const int x = q[0] + offset[0], y = q[1] + offset[1];
    const bool inside = x >= 0 && y >= 0 && x < w && y < h;
    s += inside && p[static_cast<std::size_t>(y * w + x)] != p.front() ? '1' : '0';
  }
  return s;
}

// The message lines with the extents' corners.
std::string extentsLines() {
  std::string said;
  for (const std::string& line : yv::textWindowLines())
    if (line.find(" MIN ") != std::string::npos || line.find(" MAX ") != std::string::npos)
      said += line + "/";
  return said;
}

class DisplayPassesRun : public frametest::ProgramRunBase {};

TEST_F(DisplayPassesRun, BorderRedrawMarksTheReferencePointsAndSolidPointsMarksEveryPoint) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      yv::test::postMenuCommand(kRedrawWithBorder);
                      yv::test::runWhenIdle([] {
                        // The crossed square's side, beside the cross's end.
                        report("squares", litAround({0, 3}));
                        report("extents", extentsLines());
                        yv::test::postMenuCommand(kSolidPoints);
                        yv::test::runWhenIdle([] {
                          report("crosses", litAround({-2, -2}));
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("crosses")) << "the run did not reach the points";
  EXPECT_EQ(r.at("squares"), "110") << "the reference points alone are marked";
  EXPECT_NE(r.at("extents").find("MIN"), std::string::npos) << r.at("extents");
  EXPECT_NE(r.at("extents").find("MAX"), std::string::npos) << r.at("extents");
  EXPECT_EQ(r.at("crosses"), "111");
}

}  // namespace
