// Set > User View Port > Define View Port and the viewport layouts in the
// running program, headless: a small plan of two layers (WALLS and DOORS)
// beside a closed curve; Define View Port, a click on the curve, DOORS
// switched off in the layer list and the list closed: the curve carries
// the layer list, the drawing keeps DOORS on. Then Set > Display Options >
// Display Options... with each of layouts 2 to 8 chosen and OK: the drawing
// window against a reference picture of each layout (YV_UPDATE_REFERENCES=1
// writes them anew). The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/tests/entity_makers.h"
#include "display/viewport_layout.h"
#include "files/drawing_entities.h"
#include "graphics/device_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/screen_layout_dialog.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace S = yv::screen_layout;

constexpr int kExitCommand = 185, kDefineViewPort = 653, kDisplayOptions = 604;
constexpr int kLeft = 1, kRight = 2;
constexpr int kListClose = yv::prompt_form::kThird;
constexpr int kFirstLayout = 2, kLastLayout = 8;
// The curve's corners in client points; a click on its lower edge picks it.
constexpr int kCurveBox[4] = {620, 140, 900, 420};
constexpr int kOnCurve[2] = {760, 420}, kAway[2] = {400, 600};

int g_curve = 0, g_doors = 0, g_layout = kFirstLayout;

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

int defineLayer(const char* name, int colour) {
  std::string field = yv::fixedField(name, 32);
  int n = 0;
  Define_Layer(n, field, -1, -1, colour, 1, 0);
  return n;
}

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  int status = 0;
  return yv::drawing::newPointRecord(x, y, 0, status);
}

// A house front on WALLS and its door on DOORS at the left, the viewport
// curve at the right.
void buildDrawing() {
  const int walls = defineLayer("WALLS", 3);
  g_doors = defineLayer("DOORS", 5);
  int st = 0;
  auto lines = [&st](const std::vector<std::pair<int, int>>& through, int layer) {
    std::vector<int> points;
    for (const auto& [cx, cy] : through) points.push_back(pointAt(cx, cy));
    for (std::size_t i = 1; i < points.size(); ++i)
      yv::drawing::newLineRecord(points[i - 1], points[i], 3, layer, st);
  };
  lines({{120, 420}, {420, 420}, {420, 250}, {270, 140}, {120, 250}, {120, 420}}, walls);
  lines({{240, 420}, {240, 320}, {300, 320}, {300, 420}}, g_doors);
  const int a = pointAt(kCurveBox[0], kCurveBox[3]), b = pointAt(kCurveBox[2], kCurveBox[3]),
            c = pointAt(kCurveBox[2], kCurveBox[1]), d = pointAt(kCurveBox[0], kCurveBox[1]);
  g_curve = yv::test::makeCurve({a, b, c, d, a});
}

// The list's row of DOORS: two rows for every layer come first, then the
// layers in name order.
int doorsRow() {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  for (int k = 1; k <= count; ++k)
    if (Layer_Table.listNumbers[k] == g_doors) return k + 2;
  return 0;
}

void reportCurveList() {
  std::string values;
  for (int code = 31; code <= 34; ++code) {
    std::string text;
    int length = 0;
    Get_NGA(yv::kCurveClass, g_curve, code, text, length);
    values += (code > 31 ? "|" : "") + std::string(yv::trimmedRight(text.substr(0, length)));
  }
  report("curveList", values);
  report("doorsState", Layer_Table.state[g_doors]);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Each layout chosen in the screen layout dialog, the picture kept.
void chooseLayout() {
  if (g_layout > kLastLayout) {
    leave();
    return;
  }
  yv::test::clickInDialog(S::kFirstLayoutButton + g_layout - 1);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kDisplayOptions);
  yv::test::runWhenIdle([] {
    const std::string key = "layout" + std::to_string(g_layout);
    report(key, std::to_string(Viewport_Table.layoutMode) + " " +
                    std::to_string(Viewport_Layout.count));
    report(key + "Picture", yv::test::drawingWindowDifference(reference(
                                "viewport_layout_" + std::to_string(g_layout) + ".png")));
    ++g_layout;
    chooseLayout();
  });
}

void defineViewPort() {
  yv::test::chooseInDialog(doorsRow());  // DOORS off
  yv::test::clickInDialog(kListClose);
  yv::test::postMenuCommand(kDefineViewPort);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kOnCurve[0], kOnCurve[1], kLeft);
    yv::test::clickInDrawingWindow(kAway[0], kAway[1], kRight);  // the end of the picks
    yv::test::runWhenIdle([] {
      report("dialogsLeft", yv::test::dialogStepsLeft());
      reportCurveList();
      chooseLayout();
    });
  });
}

class ViewportLayersRun : public frametest::ProgramRunBase {};

TEST_F(ViewportLayersRun, DefineViewPortStoresTheLayersSwitchedOffAndEachLayoutShowsItsViewports) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      defineViewPort();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("curveList")) << "the run did not reach the end of Define View Port";
  EXPECT_EQ(r.at("dialogsLeft"), "0");
  EXPECT_EQ(r.at("curveList"), "VP_LAY_START|  0,DOORS|VP_LAY_END|");
  EXPECT_EQ(r.at("doorsState"), "1") << "the drawing keeps its own layers";
  const int viewports[] = {0, 1, 2, 2, 3, 3, 3, 4, 4};
  for (int n = kFirstLayout; n <= kLastLayout; ++n) {
    const std::string key = "layout" + std::to_string(n);
    ASSERT_TRUE(r.count(key + "Picture")) << "the run did not reach layout " << n;
    EXPECT_EQ(r.at(key), std::to_string(n) + " " + std::to_string(viewports[n]));
    EXPECT_EQ(r.at(key + "Picture"), "") << "layout " << n;
  }
}

}  // namespace
