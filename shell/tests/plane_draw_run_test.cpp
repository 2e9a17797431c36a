// Planes in the running program, headless: a drawing of a filled plane, a
// hatched plane with a hole, an outline-only plane and a degenerate plane is
// saved into a drawing store by the program's writer and read back through
// the drawing reader; Draw > All and Draw > Surfaces are compared with
// reference pictures of the drawing window, and the degenerate plane is
// reported and still stored. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "files/drawing_chain.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_output.h"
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
constexpr int kDrawAll = 663, kDrawSurfaces = 675;
const char kDefectiveText[] = "Plane left out";

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

int codeOf(int fill, int hatch) {
  int word = 0;
  Join_Halves(word, fill, hatch);
  return word;
}

// A point at fractions of the view window.
int pointAt(double fx, double fy) {
  const View_Window_Record& w = View_Window_State;
  return yv::test::makePoint(w.worldXMin + fx * (w.worldXMax - w.worldXMin),
                             w.worldYMin + fy * (w.worldYMax - w.worldYMin));
}

// A plane of the outline words, code word and pen.
int planeOf(const std::vector<int>& words, int code, int pen) {
  const int n = yv::test::makePlane(words);
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kKindHatch] = code;
  Current.plane.rec.w[yv::plane::kStyle] = pen;
  Current.plane.rec.w[yv::plane::kLayer] = 1;
  Put_Plane(n);
  return n;
}

std::vector<int> boxOf(double x0, double y0, double x1, double y1) {
  const int a = pointAt(x0, y0);
  return {a, pointAt(x1, y0), pointAt(x1, y1), pointAt(x0, y1), a};
}

void buildDrawing() {
  const int colours[] = {990000, 9900, 999900};
  for (int p = 1; p <= 3; ++p) {
    int colour = colours[p - 1];
    Pen_Colour_Table.colour[p - 1] = colour;
    Define_Pen_Colour(p, colour);
  }
  planeOf(boxOf(0.05, 0.1, 0.4, 0.5), codeOf(1, 0), 0);
  // A frame hatched crosswise, with a hole after a loop break.
  std::vector<int> frame = boxOf(0.5, 0.1, 0.95, 0.6);
  const std::vector<int> hole = boxOf(0.6, 0.2, 0.8, 0.45);
  frame.insert(frame.end(), {-hole[0], -32000, hole[3], hole[2], hole[1], hole[0]});
  planeOf(frame, codeOf(0, 8 + 40 * 2), 1);
  const int a = pointAt(0.1, 0.6);
  planeOf({a, pointAt(0.4, 0.9), pointAt(0.1, 0.9), a}, yv::plane::kPlain, 2);
  // Two words only: not drawable.
  planeOf({pointAt(0.6, 0.8), pointAt(0.9, 0.8)}, codeOf(5, 0), 0);
}

void roundTripThroughStore() {
  report("saved", frametest::saveDrawingToNewStore("PLANES.DTA", "PLANES"));
  Clear_Drawing(yv::clear::kFull);
  report("read", frametest::readDrawingFromStore("PLANES.DTA", "PLANES"));
  report("planesRead", Drawing_Counts.highest(yv::kPlaneClass));
}

void reportDefective() {
  int said = 0;
  for (const std::string& l : yv::textWindowLines())
    said += l.find(kDefectiveText) != std::string::npos ? 1 : 0;
  report("defectiveSaid", said);
  int stored = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    stored += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? 1 : 0;
  }
  report("planesStored", stored);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class PlaneDrawRun : public frametest::ProgramRunBase {};

TEST_F(PlaneDrawRun, DrawAllAndDrawSurfacesShowThePlanes) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      roundTripThroughStore();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle([] {
                        reportPicture("all", "plane_draw_all.png");
                        Clear_Output_Area(1);
                        flushg();
                        yv::test::postMenuCommand(kDrawSurfaces);
                        yv::test::runWhenIdle([] {
                          reportPicture("surfaces", "plane_draw_surfaces.png");
                          reportDefective();
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("surfaces")) << "the run did not reach Draw > Surfaces";
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("planesRead"), "4") << "the drawing came back through the reader";
  EXPECT_EQ(r.at("all"), "");
  EXPECT_EQ(r.at("surfaces"), "");
  EXPECT_EQ(r.at("defectiveSaid"), "1") << "the degenerate plane is reported once";
  EXPECT_EQ(r.at("planesStored"), "4") << "and still stored";
}

}  // namespace
