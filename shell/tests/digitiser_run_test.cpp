// The digitiser in the running program, headless: DIGIT.DIG names COM2, a
// pseudo-terminal that stands for the tablet. Set > Calibrate Digitising
// Tablet takes two puck records written into the terminal's other end and
// two clicks in the drawing window; then "~" during View > Pan hands the
// point to the puck, and one puck record moves the view where the
// calibration puts that point. The run ends the process, so it runs in a
// death test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/cursor_digitiser.h"
#include "display/local_axes_command.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "base/tests/port_fixture.h"  // the pseudo-terminal of the port tests
#include "shell/ini_access.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kCalibrate = 643;
constexpr int kPan = 535;
constexpr int kCalibratePreset = 7;  // the item's preset of the local-axes command

pltest::PtyPair* g_tablet = nullptr;
int g_click[2][2];     // the drawing points, client pixels
double g_expected[2];  // where the calibration puts the pan's puck point

// One press and its release at a tablet position, as the puck sends them.
void puckPoint(int x, int y, int button = 1) {
  char text[64];
  std::snprintf(text, sizeof text, "\n%5d%5d%2d\r\n%5d%5d%2d\r", x, y, button, x, y, 0);
  g_tablet->send(text);
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class DigitiserRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    ASSERT_TRUE(tablet_.ok());
    g_tablet = &tablet_;
    std::ofstream(install() + "/DIGIT.DIG")
        << "1\n2 9600 0 0 8\n1.0\n1\n2\n4\n0\n\nunused\n(I5,I5,I2)\nskipped\n      1.00\n12\n"
           "                1.00\n0\n";
  }
  void TearDown() override {
    g_tablet = nullptr;
    ProgramRunBase::TearDown();
  }
  std::string install() const { return root() + "/install"; }
  pltest::PtyPair tablet_;
};

TEST_F(DigitiserRun, CalibrateThenPanByThePuck) {
  if (!Local_Axes_Mode_Built(kCalibratePreset))
    GTEST_SKIP() << "Set > Calibrate Digitising Tablet is greyed: the local-axes command does "
                    "not count its digitiser options as built";
  EXPECT_EXIT(
      run({"yorvane"},
          [] {
            yv::test::runWhenIdle([] {
              // The pan takes one point: it goes to the centre.
              Put_Misc_Int("Pan2Pts", 0);
              // COM2 is the pseudo-terminal.
              iniWriteString("ports", "COM2", g_tablet->device().c_str(), yv::mainIniFile());
              iniWriteString("ports", "TabletTimeout", "100", yv::mainIniFile());
              int vx = 0, vy = 0, vw = 0, vh = 0;
              get_viewport_rect(1, vx, vy, vw, vh);
              g_click[0][0] = vx + vw / 4, g_click[0][1] = vy + vh / 3;
              g_click[1][0] = vx + 3 * vw / 4, g_click[1][1] = vy + vh / 3;
              puckPoint(1000, 1000);
              puckPoint(2000, 1000);
              yv::test::postMenuCommand(kCalibrate);
              yv::test::runWhenIdle([] {
                yv::test::clickInDrawingWindow(g_click[0][0], g_click[0][1]);
                yv::test::runWhenIdle([] {
                  yv::test::clickInDrawingWindow(g_click[1][0], g_click[1][1]);
                  yv::test::runWhenIdle([] {
                    const Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
                    report("level", c.level);
                    report("port", c.port);
                    // The middle of the two tablet points is the middle
                    // of the two drawing points.
                    const double midX = c.drawingX + 500 * c.scale * c.cosine;
                    const double midY = c.drawingY + 500 * c.scale * c.sine;
                    report("expected", number(midX) + " " + number(midY));
                    g_expected[0] = midX;
                    g_expected[1] = midY;
                    // The second button answers the point (the first would
                    // swap target and reference).
                    puckPoint(1500, 1000, 2);
                    {
                      const View_Window_Record& w = View_Window_State;
                      report("before", number((w.worldXMin + w.worldXMax) / 2) + " " +
                                           number((w.worldYMin + w.worldYMax) / 2));
                    }
                    yv::test::postMenuCommand(kPan);
                    yv::test::runWhenIdle([] {
                      yv::test::typeInDrawingWindow("~");
                      // The pan goes on asking while the puck waits, the
                      // windows served: the picture is read meanwhile,
                      // then Escape ends digitiser input and the pan.
                      yv::test::runLater(1500, [] {
                        const View_Window_Record& w = View_Window_State;
                        const double cx = (w.worldXMin + w.worldXMax) / 2;
                        const double cy = (w.worldYMin + w.worldYMax) / 2;
                        report("centre", number(cx) + " " + number(cy));
                        // In pixels: the centre of an even width lies
                        // between two of them.
                        int vx = 0, vy = 0, vw = 0, vh = 0;
                        get_viewport_rect(1, vx, vy, vw, vh);
                        const double pixel = (w.worldXMax - w.worldXMin) / vw;
                        report("offPixels",
                               number(std::hypot(cx - g_expected[0], cy - g_expected[1]) / pixel));
                        report("active", Cursor_Digitiser_Block.active);
                        yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
                        yv::test::runWhenIdle([] {
                          report("afterEscape", Cursor_Digitiser_Block.active);
                          leave();
                        });
                      });
                    });
                  });
                });
              });
            });
          }),
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("level")) << "the run did not reach the calibration's end";
  EXPECT_EQ(r.at("port"), "2");
  EXPECT_EQ(r.at("level"), "2") << "tablet and drawing directions both run along x";
  ASSERT_TRUE(r.count("centre")) << "the run did not reach the pan's end";
  EXPECT_NE(r.at("centre"), r.at("before")) << "the pan moved the view";
  EXPECT_LE(std::stod(r.at("offPixels")), 1.5)
      << "the puck's point moved to the centre: " << r.at("centre") << " for " << r.at("expected");
  EXPECT_EQ(r.at("active"), "1") << "the puck answers the pan's next point";
  ASSERT_TRUE(r.count("afterEscape")) << "Escape did not end the puck's wait";
  EXPECT_EQ(r.at("afterEscape"), "0");
}

}  // namespace
