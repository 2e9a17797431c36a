// Draw > Drawing of a composed drawing in the running program, headless:
// the run saves a small sub-drawing into PLANS.DTA with File > Save As >
// Sub-Drawing, composes a sheet that places it twice (the second time at
// half its size, by its own frame) and saves the sheet into COMP.DTA with
// File > Save As > Drawing. After File > Open > Drawing of that sheet, Draw
// > Drawing draws the sheet's frame and both placements into the drawing
// area, compared with a reference picture, and leaves the database empty.
// The run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDrawing = 105, kSaveAsSubDrawing = 107, kSaveAsDrawing = 111;
constexpr int kDrawDrawing = 679, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
std::string partsStore() { return folder() + "/PLANS.DTA"; }
std::string sheetStore() { return folder() + "/COMP.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void drawTheSheet() {
  yv::test::postMenuCommand(kDrawDrawing);
  yv::test::runWhenIdle([] {
    report("picture", yv::test::drawingWindowDifference(reference("composed_drawing_sheet.png")));
    int entities = 0;
    for (int k = yv::kPointClass; k <= yv::kDimensionClass; ++k)
      entities += Drawing_Counts.highest(k);
    report("entitiesAfter", entities);
    report("placements", Sub_Drawing_Table.count);
    leave();
  });
}

void openTheSheet() {
  yv::composition::resetTable();
  yv::composition::markComposition(false);
  Clear_Drawing(0);
  yv::resetPromptLine();
  yv::test::answerInDialog(sheetStore());  // the store
  yv::test::chooseInDialog(1);             // its drawing
  yv::test::postMenuCommand(kOpenDrawing);
  frametest::runWhen(dialogsDone, [] {
    yv::test::runWhenIdle([] {
      report("opened", Sub_Drawing_Table.count);
      drawTheSheet();
    });
  });
}

void place(int k, int code, double scale, double x, double y) {
  using namespace yv::composition;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  p.storePath = yv::fixedField("PLANS.DTA", kPathChars);
  p.name = yv::fixedField("GROUND", kNameChars);
  p.placementCode = code;
  p.values[kScale] = scale;
  p.values[kOffsetX] = x;
  p.values[kOffsetY] = y;
}

void composeAndSave() {
  Clear_Drawing(0);
  yv::composition::resetTable();
  yv::composition::markComposition(true);
  Sub_Drawing_Table.paperCode = "A4  ";
  Sub_Drawing_Table.sheetWidth = 297.0;
  Sub_Drawing_Table.sheetHeight = 210.0;
  place(1, 0, 1.0, 20.0, 30.0);
  place(2, -1, 2.0, 160.0, 110.0);
  Sub_Drawing_Table.count = 2;
  yv::test::answerInDialog(sheetStore());         // the store
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free drawing entry
  yv::test::answerInDialog("SHEET");              // its name
  yv::test::postMenuCommand(kSaveAsDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(openTheSheet); });
}

// A house front of five lines, 100 wide and 80 high, as GROUND of a new store.
void saveGround() {
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const int a = point(0, 0), b = point(100, 0), c = point(100, 50), d = point(50, 80),
            e = point(0, 50);
  for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, e}, {e, a}})
    yv::drawing::newLineRecord(from, to, 3, 1, st);
  yv::test::answerInDialog(partsStore());         // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("GROUND");             // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(composeAndSave); });
}

class ComposedDrawingDrawRun : public frametest::ProgramRunBase {};

TEST_F(ComposedDrawingDrawRun, DrawDrawingDrawsEveryPlacementOnTheSheet) {
  folder() = root() + "/run";
  std::filesystem::create_directories(folder());
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(saveGround); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("opened")) << "the run did not come back from the open";
  EXPECT_EQ(r.at("opened"), "2");
  ASSERT_TRUE(r.count("picture")) << "the run did not come back from Draw > Drawing";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("entitiesAfter"), "0");
  EXPECT_EQ(r.at("placements"), "2");
}

}  // namespace
