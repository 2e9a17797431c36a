// Pointing in the drawing window of the running program, headless, on a copy
// of the shipped data: the drawing area after start-up, Draw > Axes in four
// viewports, and a B-spline surface whose net is clicked in the window. Each
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "database/point_store.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/nurbs_commands.h"
#include "graphics/input_state.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/dlg_table.h"
#include "gui/status_line1.h"
#include "shell/program_frame.h"
#include "shell/tests/program_run.h"

namespace {

using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kDrawAxesCommand = 678;
constexpr int kAddNurbsSurfaceCommand = 412;
constexpr int kRightButton = 2;
using frametest::report;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

// The clicked client points of the surface's net: four rows of two.
constexpr int kNet[8][2] = {{40, 40},  {90, 50},   {40, 90},  {95, 95},
                            {50, 140}, {100, 135}, {45, 180}, {110, 185}};

// The model point of a client point of the drawing area, as the reader maps it.
void modelOf(const int* client, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  // Device rows count up from the viewport's bottom row, 0.
  Device_To_World(client[0] - vx, h - 1 - client[1], x, y);
}

// A coordinate field of status line 1 as shown.
std::string coordinateField(int id) {
  const Dlg_Row* r = yv::dialogRow(yv::statusLine1Row());
  if (!r) return "(no status line 1)";
  for (const Dlg_Label& l : r->labels)
    if (l.id == id) return l.text;
  return "";
}

// The drawing window as the test reads it.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned> pixels = yv::test::drawingWindowPixels(width, height);
  unsigned at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[y * width + x];
  }
  // Red pixels in a client rectangle.
  int red(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const unsigned p = at(x, y);
        n += ((p >> 16) & 0xFF) > 128 && ((p >> 8) & 0xFF) < 64 && (p & 0xFF) < 64 ? 1 : 0;
      }
    return n;
  }
};

class PointingRun : public frametest::ProgramRunBase {};

TEST_F(PointingRun, StartUpShowsAClearedViewportWithTheAxesIcon) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      reportPicture("startup", "startup_drawing_area.png");
                      yv::test::postMenuCommand(kExitCommand);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("startup"));
  EXPECT_EQ(r.at("startup"), "");
}

TEST_F(PointingRun, DrawAxesMarksEachOfFourViewports) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    set_viewport_layout(8);
                    Viewport_Layout.count = 4;
                    for (int k = 1; k <= 4; ++k) Viewport_Layout.onFlags[k] = 1;
                    yv::test::postMenuCommand(kDrawAxesCommand);
                    yv::test::runWhenIdle([] {
                      reportPicture("axes", "draw_axes_four_viewports.png");
                      int vx = 0, vy = 0, w = 0, h = 0;
                      get_viewport_rect(1, vx, vy, w, h);
                      const Shot shot;
                      const int quarters[4][2] = {{0, 0}, {w / 2, 0}, {0, h / 2}, {w / 2, h / 2}};
                      for (int q = 0; q < 4; ++q)
                        report("red" + std::to_string(q),
                               std::to_string(shot.red(quarters[q][0], quarters[q][1],
                                                       quarters[q][0] + w / 2 - 1,
                                                       quarters[q][1] + h / 2 - 1)));
                      yv::test::postMenuCommand(kExitCommand);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("axes"));
  EXPECT_EQ(r.at("axes"), "");
  for (int q = 0; q < 4; ++q) EXPECT_GT(std::atoi(r.at("red" + std::to_string(q)).c_str()), 0) << q;
}

TEST_F(PointingRun, ASurfaceNetIsClickedInTheDrawingWindow) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    // Order w 2 and rows of two points; four rows make the surface.
                    yv::test::typeInDialog(yv::nurbs::kNewOrderW, "2");
                    yv::test::typeInDialog(yv::nurbs::kNewNetSize, "2");
                    yv::test::clickInDialog(yv::nurbs::kNewOk);
                    yv::test::postMenuCommand(kAddNurbsSurfaceCommand);
                    yv::test::runWhenIdle([] {
                      for (const auto& p : kNet) yv::test::clickInDrawingWindow(p[0], p[1]);
                      yv::test::runWhenIdle([] {
                        for (int n = 1; n <= 8; ++n) {
                          double x = 0, y = 0, z = 0, ex = 0, ey = 0;
                          Get_Point_Xyz(n, x, y, z);
                          modelOf(kNet[n - 1], ex, ey);
                          report("dx" + std::to_string(n), std::to_string(x - ex));
                          report("dy" + std::to_string(n), std::to_string(y - ey));
                        }
                        double lx = 0, ly = 0;
                        modelOf(kNet[7], lx, ly);
                        report("ex", std::to_string(Nearest_Int(lx)));
                        report("ey", std::to_string(Nearest_Int(ly)));
                        report("x", coordinateField(kXFieldId));
                        report("y", coordinateField(kYFieldId));
                        yv::test::clickInDrawingWindow(150, 150, kRightButton);
                        yv::test::runWhenIdle([] {
                          reportPicture("net", "surface_net_clicked.png");
                          // Each stored point's marker crosses at its pixel.
                          const Shot shot;
                          int marked = 0;
                          for (const auto& p : kNet) {
                            int lit = 0;
                            for (int dy = -1; dy <= 1; ++dy)
                              for (int dx = -1; dx <= 1; ++dx)
                                lit += shot.at(p[0] + dx, p[1] + dy) != 0;
                            marked += lit > 0 ? 1 : 0;
                          }
                          report("marked", std::to_string(marked));
                          // The drawing has changes: leave without saving.
                          yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                          yv::test::postMenuCommand(kExitCommand);
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("net"));
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(std::atof(r.at("dx" + std::to_string(n)).c_str()), 0.0) << n;
    EXPECT_EQ(std::atof(r.at("dy" + std::to_string(n)).c_str()), 0.0) << n;
  }
  EXPECT_EQ(r.at("x"), r.at("ex")) << "status line 1 shows the last position";
  EXPECT_EQ(r.at("y"), r.at("ey"));
  EXPECT_EQ(r.at("net"), "");
  EXPECT_EQ(r.at("marked"), "8");
}

}  // namespace
