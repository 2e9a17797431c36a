// Viewport symbols in the running program, headless: the run saves a small
// plan of two layers (WALLS and DOORS) as PLAN of SHEETS.DTA (File > Save
// As > Sub-Drawing), clears the drawing and shows PLAN twice as a turned
// and scaled reference symbol: once clipped to the symbol's rectangle, once
// clipped to a closed curve whose layer records switch DOORS off. The
// drawing area is compared with a PNG and the same redraw's SVG with their
// references. The store is then taken away: the next redraw comes from the
// held drawings' display lists and matches the first pixel for pixel. The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/held_drawings.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/house_plan.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "symbols/symbol_record_store.h"
#include "symbols/viewport_clip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace sym = yv::symbol;

constexpr int kSaveAsSubDrawing = 107, kExitCommand = 185;
constexpr int kClipWords = 30;
// Client points of the two insertion points.
constexpr int kRectangleAt[2] = {300, 520}, kCurveAt[2] = {760, 520};

std::string& folder() {
  static std::string f;
  return f;
}
std::string sheetsStore() { return folder() + "/SHEETS.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void modelAt(const int (&client)[2], double& x, double& y) {
  frametest::clientToModel(client[0], client[1], x, y);
}

void savePlan(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::plan::drawHousePlan();
  yv::test::answerInDialog(sheetsStore());        // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("PLAN");               // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(after); });
}

// A reference symbol showing PLAN at (x, y), 1.2 times its size turned by
// 30 degrees, clipped by `boundary` with the clip words {x1, x2, y1, y2}.
int viewportSymbol(double x, double y, int boundary, const double (&clip)[4]) {
  int n = 0;
  Store_Symbol_Record(n, folder() + "/SHEETS|PLAN", x, y, 0, 1.2, 1.2, 1.2, 30, 0, 0, -1, 998, -1,
                      0);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kTie2] = boundary;
  for (int i = 0; i < 4; ++i) r.setDbl(kClipWords + 2 * i, clip[i]);
  Put_Symbol(n);
  return n;
}

void putTexts(int kind, int n, const std::vector<std::string>& texts) {
  int code = 31;
  for (const std::string& t : texts) Put_NGA(kind, n, code++, t, static_cast<int>(t.size()));
}

// The sheet: the layers of the plan, the rectangle viewport and the curve
// viewport whose curve switches DOORS off.
void buildSheet() {
  Clear_Drawing(0);
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  frametest::plan::defineLayer("WALLS", 3);
  frametest::plan::defineLayer("DOORS", 5);
  double x = 0, y = 0;
  modelAt(kRectangleAt, x, y);
  viewportSymbol(x, y, yv::viewport::kRectangle, {x + 230, x - 30, y + 180, y - 10});
  modelAt(kCurveAt, x, y);
  const std::pair<double, double> outline[] = {
      {x - 20, y - 30}, {x + 190, y + 10}, {x + 170, y + 200}, {x + 40, y + 240}, {x - 60, y + 90}};
  std::vector<int> points;
  for (const auto& [px, py] : outline) points.push_back(yv::test::makePoint(px, py));
  points.push_back(points.front());
  const int k = yv::test::makeCurve(points);
  putTexts(yv::kCurveClass, k,
           {"VP_LAY_START", "  0," + yv::fixedField("DOORS", 32), "VP_LAY_END"});
  viewportSymbol(x, y, yv::viewport::kCurveBase + k, {x + 190, x - 60, y + 240, y - 30});
  Redraw_Picture();
}

bool samePixelsAsBefore(const std::vector<unsigned>& before) {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h) == before;
}

void checkSheet() {
  report("answersLeft", yv::test::dialogStepsLeft());
  report("lines", Drawing_Counts.highest(yv::kLineClass));
  report("doorsOn", Layer_State(Find_Layer(yv::fixedField("DOORS", 32), 0)) & 1);
  report("picture", yv::test::drawingWindowDifference(reference("viewport_symbols.png")));
  report("svg", frametest::svgAgainstScreen("viewport_symbols.svg"));
  report("held", Held_Drawings.count);
  int w = 0, h = 0;
  static std::vector<unsigned> first;
  first = yv::test::drawingWindowPixels(w, h);
  // Without its store the content can only come from memory.
  std::error_code gone;
  std::filesystem::rename(sheetsStore(), folder() + "/SHEETS.OLD", gone);
  report("storeMoved", gone ? 0 : 1);
  Redraw_Picture();
  yv::test::runWhenIdle([] {
    report("replayedSame", samePixelsAsBefore(first) ? 1 : 0);
    leave();
  });
}

class ViewportSymbolRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    folder() = root() + "/run";
    std::filesystem::create_directories(folder());
  }
};

TEST_F(ViewportSymbolRun, ViewportsClipTheContentAndARedrawReplaysIt) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      savePlan([] {
                        buildSheet();
                        yv::test::runWhenIdle(checkSheet);
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not come back from the sheet";
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("lines"), "0") << "the content is shown, not kept";
  EXPECT_EQ(r.at("doorsOn"), "1") << "the viewport's layers are the sheet's again";
  EXPECT_EQ(r.at("picture"), "");
  frametest::expectSvgOfRun(r, "svg", "viewport_symbols.svg", 200);
  EXPECT_EQ(r.at("held"), "2") << "each placement holds its own drawing";
  EXPECT_EQ(r.at("storeMoved"), "1");
  EXPECT_EQ(r.at("replayedSame"), "1");
}

}  // namespace
