// The picture of a small drawing in the running program, headless: the
// drawing is saved into a drawing store and read back through the drawing
// reader, then Draw > All, the "@" key, Draw > Lines and View > Rotate with a typed angle,
// each compared with a reference picture of the drawing window. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/output_areas.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/clear_drawing.h"
#include "console/drawing_counts.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "database/tests/entity_makers.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kDrawAll = 663, kDrawLines = 672, kViewRotate = 537;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

// The circle's box in client pixels, kept for the lines-only check.
int g_circleBox[4];

// Lines in three pens and a circle, placed by fractions of the view window.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  auto at = [&](double fx, double fy, double& x, double& y) {
    x = w.worldXMin + fx * (w.worldXMax - w.worldXMin);
    y = w.worldYMin + fy * (w.worldYMax - w.worldYMin);
  };
  const double lines[][4] = {{0.1, 0.1, 0.45, 0.1}, {0.1, 0.1, 0.1, 0.8}, {0.1, 0.8, 0.45, 0.45}};
  // Red, green and yellow pens (decimal rrggbb), whatever the start colours.
  const int colours[] = {990000, 9900, 999900};
  for (int p = 1; p <= 3; ++p) {
    int colour = colours[p - 1];
    Pen_Colour_Table.colour[p - 1] = colour;
    Define_Pen_Colour(p, colour);
  }
  int pen = 0;  // pen index n draws in pen n + 1
  for (const auto& l : lines) {
    Set_Current_Attributes(pen++, 2, 0, 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    at(l[0], l[1], x1, y1);
    at(l[2], l[3], x2, y2);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
  }
  double cx = 0, cy = 0, sx = 0, sy = 0;
  at(0.75, 0.5, cx, cy);
  at(0.9, 0.5, sx, sy);
  const int circle = yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(sx, sy));
  Load_Circle(circle);
  Current.circle.rec.w[yv::circle::kStyle] = 0;
  Current.circle.rec.w[yv::circle::kLayer] = 1;
  Put_Circle(circle);
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  g_circleBox[0] = vx + vw * 6 / 10, g_circleBox[1] = vy + vh * 3 / 10;
  g_circleBox[2] = vx + vw - 2, g_circleBox[3] = vy + vh * 7 / 10;
}

int litInCircleBox() {
  int width = 0, height = 0;
  const std::vector<unsigned> pixels = yv::test::drawingWindowPixels(width, height);
  const unsigned background = pixels.empty() ? 0 : pixels[0];
  int lit = 0;
  for (int y = g_circleBox[1]; y <= g_circleBox[3] && y < height; ++y)
    for (int x = g_circleBox[0]; x <= g_circleBox[2] && x < width; ++x)
      lit += pixels[static_cast<std::size_t>(y) * width + x] != background ? 1 : 0;
  return lit;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class RegenerationRun : public frametest::ProgramRunBase {};

TEST_F(RegenerationRun, DrawAllRedrawLinesOnlyAndRotate) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      frametest::roundTripThroughStore();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle([] {
                        reportPicture("all", "regeneration_draw_all.png");
                        report("circleAll", litInCircleBox());
                        yv::test::postCharacter('@');
                        yv::test::runWhenIdle([] {
                          reportPicture("redraw", "regeneration_redraw_key.png");
                          Clear_Output_Area(1);
                          flushg();
                          yv::test::postMenuCommand(kDrawLines);
                          yv::test::runWhenIdle([] {
                            reportPicture("lines", "regeneration_lines_only.png");
                            report("circleLines", litInCircleBox());
                            yv::test::answerInDialog("30");  // the angle the rotation asks
                            yv::test::postMenuCommand(kViewRotate);
                            yv::test::runWhenIdle([] {
                              reportPicture("rotated", "regeneration_rotated.png");
                              leave();
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("rotated")) << "the run did not reach View > Rotate";
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("entry"), "1");
  EXPECT_EQ(r.at("linesCleared"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("linesRead"), "3") << "the drawing came back through the reader";
  for (const char* key : {"all", "redraw", "rotated", "lines"}) EXPECT_EQ(r.at(key), "") << key;
  EXPECT_EQ(r.at("circleLines"), "0") << "Draw > Lines draws no circle";
}

}  // namespace
