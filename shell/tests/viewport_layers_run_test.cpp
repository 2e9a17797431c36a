// Set > User View Port > Define View Port and the viewport layouts in the
// running program, headless: a small plan of two layers (WALLS and DOORS)
// beside a closed curve; Define View Port, a click on the curve, DOORS
// switched off in the layer list and the list closed: the curve carries
// the layer list, the drawing keeps DOORS on. Then Set > Display Options >
// Display Options... with each of layouts 2 to 8 chosen and OK: the drawing
// window against a reference picture of each layout (YV_UPDATE_REFERENCES=1
// writes them anew). A second run shows the plan, saved as a sub-drawing,
// as a reference symbol clipped by a curve and once more clipped by a
// rectangle: once Define View Port has switched DOORS off for the curve,
// the next redraw leaves the door out of the curve's viewport alone; Define
// Layer On/Off for Ref Sym on the other symbol, WALLS switched off, leaves
// its walls out. Each run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/held_drawings.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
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
#include "shell/tests/house_plan.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "symbols/symbol_record_store.h"
#include "symbols/viewport_clip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace S = yv::screen_layout;

constexpr int kExitCommand = 185, kDefineViewPort = 653, kDisplayOptions = 604;
constexpr int kSaveAsSubDrawing = 107, kDefineRefsymLayers = 654;
constexpr int kLeft = 1, kRight = 2;
constexpr int kListClose = yv::prompt_form::kThird;
constexpr int kFirstLayout = 2, kLastLayout = 8;
// The curve's corners in client points; a click on its lower edge picks it.
constexpr int kCurveBox[4] = {620, 140, 900, 420};
constexpr int kOnCurve[2] = {760, 420}, kAway[2] = {400, 600};

int g_curve = 0, g_doors = 0, g_walls = 0, g_plain = 0, g_layout = kFirstLayout;

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  int status = 0;
  return yv::drawing::newPointRecord(x, y, 0, status);
}

// A house front on WALLS and its door on DOORS at the left, the viewport
// curve at the right.
void buildDrawing() {
  const int walls = frametest::plan::defineLayer("WALLS", 3);
  g_doors = frametest::plan::defineLayer("DOORS", 5);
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

// The list's row of a layer: two rows for every layer come first, then the
// layers in name order.
int rowOf(int layer) {
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  for (int k = 1; k <= count; ++k)
    if (Layer_Table.listNumbers[k] == layer) return k + 2;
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
    report(key,
           std::to_string(Viewport_Table.layoutMode) + " " + std::to_string(Viewport_Layout.count));
    report(key + "Picture", yv::test::drawingWindowDifference(
                                reference("viewport_layout_" + std::to_string(g_layout) + ".png")));
    ++g_layout;
    chooseLayout();
  });
}

void defineViewPort() {
  yv::test::chooseInDialog(rowOf(g_doors));  // DOORS off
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

// The reference-symbol run: PLAN of SHEETS.DTA shown through a curve.
namespace refsym {

constexpr int kClipWords = 30;
constexpr int kSymbolAt[2] = {560, 520}, kPlainAt[2] = {160, 520};
// The curve's corners round the symbol, from its insertion point.
constexpr double kOutline[][2] = {{-30, -30}, {230, -30}, {230, 190}, {-30, 190}};

std::string& folder() {
  static std::string f;
  return f;
}
std::pair<double, double>& corner() {
  static std::pair<double, double> c;
  return c;
}

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

// File > Save As > Sub-Drawing: the store's name, yes to a new store, its
// first free entry, the drawing's name.
void savePlan(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::plan::drawHousePlan();
  yv::test::answerInDialog(folder() + "/SHEETS.DTA");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("PLAN");
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(after); });
}

// PLAN shown at (x, y) as a reference symbol clipped by `boundary` with the
// clip words {x1, x2, y1, y2}.
int placeSymbol(double x, double y, int boundary, const double (&clip)[4]) {
  int n = 0;
  Store_Symbol_Record(n, folder() + "/SHEETS|PLAN", x, y, 0, 1, 1, 1, 0, 0, 0, -1, 998, -1, 0);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kTie2] = boundary;
  for (int i = 0; i < 4; ++i) r.setDbl(kClipWords + 2 * i, clip[i]);
  Put_Symbol(n);
  return n;
}

// A fresh drawing with the plan's layers, a curve and PLAN shown as a
// reference symbol clipped by it, and once more clipped by a rectangle.
void buildSheet() {
  Clear_Drawing(0);
  g_walls = frametest::plan::defineLayer("WALLS", 3);
  g_doors = frametest::plan::defineLayer("DOORS", 5);
  double x = 0, y = 0;
  frametest::clientToModel(kSymbolAt[0], kSymbolAt[1], x, y);
  std::vector<int> points;
  for (const auto& p : kOutline) points.push_back(yv::test::makePoint(x + p[0], y + p[1]));
  points.push_back(points.front());
  corner() = {x + kOutline[0][0], y + kOutline[0][1]};
  g_curve = yv::test::makeCurve(points);
  // Beside it, a second placement clipped by its own rectangle: its lines
  // come from a display list of its own.
  placeSymbol(x, y, yv::viewport::kCurveBase + g_curve, {x + 230, x - 30, y + 190, y - 30});
  frametest::clientToModel(kPlainAt[0], kPlainAt[1], x, y);
  g_plain = placeSymbol(x, y, yv::viewport::kRectangle, {x + 230, x - 30, y + 190, y - 30});
  Redraw_Picture();
}

// Define Layer On/Off for Ref Sym on the rectangle's symbol: a click on its
// bottom wall, WALLS switched off in the list.
void defineForSymbol() {
  yv::test::chooseInDialog(rowOf(g_walls));
  yv::test::clickInDialog(kListClose);
  yv::test::postMenuCommand(kDefineRefsymLayers);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kPlainAt[0] + 40, kPlainAt[1], kLeft);
    yv::test::clickInDrawingWindow(kAway[0], kAway[1], kRight);
    yv::test::runWhenIdle([] {
      std::string values;
      for (int code = 31; code <= 34; ++code) {
        std::string text;
        int length = 0;
        Get_NGA(yv::kSymbolClass, g_plain, code, text, length);
        values += (code > 31 ? "|" : "") + std::string(yv::trimmedRight(text.substr(0, length)));
      }
      report("symbolList", values);
      report("wallsState", Layer_Table.state[g_walls]);
      Redraw_Picture();
      yv::test::runWhenIdle([] {
        report("symbolAfter", yv::test::drawingWindowDifference(
                                  reference("viewport_layers_refsym_walls_off.png")));
        leave();
      });
    });
  });
}

void defineAndCompare() {
  report("before", yv::test::drawingWindowDifference(reference("viewport_layers_refsym.png")));
  report("held", Held_Drawings.count);
  yv::test::chooseInDialog(rowOf(g_doors));
  yv::test::clickInDialog(kListClose);
  yv::test::postMenuCommand(kDefineViewPort);
  yv::test::runWhenIdle([] {
    int cx = 0, cy = 0;
    frametest::modelToClient(corner().first, corner().second, cx, cy);
    yv::test::clickInDrawingWindow(cx, cy, kLeft);
    yv::test::clickInDrawingWindow(kAway[0], kAway[1], kRight);
    yv::test::runWhenIdle([] {
      reportCurveList();
      // The redraw after the command, without the pick's marks.
      Redraw_Picture();
      yv::test::runWhenIdle([] {
        report("after", yv::test::drawingWindowDifference(
                            reference("viewport_layers_refsym_doors_off.png")));
        defineForSymbol();
      });
    });
  });
}

}  // namespace refsym

class ViewportLayersRefsymRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    refsym::folder() = root() + "/run";
    std::filesystem::create_directories(refsym::folder());
  }
};

TEST_F(ViewportLayersRefsymRun, TheCurveAndTheSymbolEachLeaveOutTheLayersTheirListSwitchesOff) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      refsym::savePlan([] {
                        refsym::buildSheet();
                        yv::test::runWhenIdle(refsym::defineAndCompare);
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not reach the end of Define View Port";
  EXPECT_EQ(r.at("curveList"), "VP_LAY_START|  0,DOORS|VP_LAY_END|");
  EXPECT_EQ(r.at("doorsState"), "1");
  EXPECT_EQ(r.at("held"), "2") << "each placement holds its own drawing";
  EXPECT_EQ(r.at("before"), "") << "the plan with its door";
  EXPECT_EQ(r.at("after"), "") << "the plan without its door";
  ASSERT_TRUE(r.count("symbolAfter")) << "the run did not reach the end of the symbol's list";
  EXPECT_EQ(r.at("symbolList"), "VP_LAY_START|  0,WALLS|VP_LAY_END|");
  EXPECT_EQ(r.at("wallsState"), "1");
  EXPECT_EQ(r.at("symbolAfter"), "") << "the rectangle's plan without its walls";
}

}  // namespace
