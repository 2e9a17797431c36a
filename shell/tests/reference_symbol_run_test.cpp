// Symbol > Add Reference Symbol in the running program, headless: the run
// saves a small house front as GROUND of PLANS.DTA (File > Save As >
// Sub-Drawing), clears the drawing and adds GROUND as a reference symbol
// at half its size turned by 30 degrees: the option dialog, the store's
// file chooser and its sub-drawing list answered as a user answers them,
// the point typed, then the placing ended. The drawing area is compared
// with a PNG and the same redraw's SVG with their references, and a second
// redraw matches the first pixel for pixel. A second run saves a drawing
// that shows itself: adding it names it once and the program goes on. The
// runs end the process, so they run in death tests; what they saw goes to
// a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "symbols/symbol_record_store.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSaveAsSubDrawing = 107, kAddReferenceSymbol = 459, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kOverallItem = 1, kTurnZItem = 7;
constexpr int kShowsItselfMessage = 4964;

std::string& folder() {
  static std::string f;
  return f;
}
std::string partsStore() { return folder() + "/PLANS.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

std::string typedPoint(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return std::to_string(x) + "," + std::to_string(y);
}

// The live reference symbols; the last one's words reported under its name.
int reportReferences() {
  int live = 0, n = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 998) {
      ++live;
      n = i;
    }
  }
  report("references", live);
  if (n == 0) return 0;
  report("text", std::string(yv::trimmedRight(yv::symbolText(n))));
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  report("scale", std::lround(r.dbl(yv::symbol::kWidthRatio) * 100));
  report("turn", std::lround(r.dbl(yv::symbol::kAngles)));
  return n;
}

bool samePixelsAsBefore(const std::vector<unsigned>& before) {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h) == before;
}

// The house front of five lines, 100 wide and 80 high (and, when asked, a
// reference symbol showing GROUND itself), saved as GROUND of PLANS.DTA.
void saveGround(bool showingItself, void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const int a = point(0, 0), b = point(100, 0), c = point(100, 50), d = point(50, 80),
            e = point(0, 50);
  for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, e}, {e, a}})
    yv::drawing::newLineRecord(from, to, 3, 1, st);
  if (showingItself) {
    int n = 0;
    Store_Symbol_Record(n, folder() + "/PLANS|GROUND", 120, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0, -1, 998,
                        -1, 0);
  }
  yv::test::answerInDialog(partsStore());         // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("GROUND");             // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(after); });
}

// Symbol > Add Reference Symbol: the options (overall factor and turn as
// typed), the store, its first sub-drawing, one typed point, then "!".
void addReference(double overall, double turn) {
  Clear_Drawing(0);
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::typeInDialog(kOverallItem, std::to_string(overall));
  yv::test::typeInDialog(kTurnZItem, std::to_string(turn));
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog(partsStore());
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog(typedPoint(250, 300));
  yv::test::answerInDialog("!");
  yv::test::postMenuCommand(kAddReferenceSymbol);
}

void checkPlaced() {
  report("answersLeft", yv::test::dialogStepsLeft());
  reportReferences();
  report("lines", Drawing_Counts.highest(yv::kLineClass));
  report("picture", yv::test::drawingWindowDifference(reference("reference_symbol.png")));
  report("svg", frametest::svgAgainstScreen("reference_symbol.svg"));
  int w = 0, h = 0;
  static std::vector<unsigned> first;
  first = yv::test::drawingWindowPixels(w, h);
  Redraw_Picture();
  yv::test::runWhenIdle([] {
    report("redrawSame", samePixelsAsBefore(first) ? 1 : 0);
    leave();
  });
}

class ReferenceSymbolRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    folder() = root() + "/run";
    std::filesystem::create_directories(folder());
  }
};

TEST_F(ReferenceSymbolRun, AddReferenceSymbolPlacesAScaledAndTurnedSubDrawing) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      saveGround(false, [] {
                        addReference(0.5, 30);
                        frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(checkPlaced); });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("references")) << "the run did not come back from the placing";
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("references"), "1");
  EXPECT_EQ(r.at("text"), folder() + "/PLANS|GROUND");
  EXPECT_EQ(r.at("scale"), "50");
  EXPECT_EQ(r.at("turn"), "30");
  EXPECT_EQ(r.at("lines"), "0") << "the content is shown, not kept";
  EXPECT_EQ(r.at("picture"), "");
  frametest::expectSvgOfRun(r, "svg", "reference_symbol.svg", 100);
  EXPECT_EQ(r.at("redrawSame"), "1");
}

void checkShowsItself() {
  report("answersLeft", yv::test::dialogStepsLeft());
  reportReferences();
  const std::string said = yv::messageUsed(kShowsItselfMessage);
  int naming = 0;
  for (const std::string& l : yv::shownMessageLines())
    if (l.find(said.substr(0, 20)) != std::string::npos) ++naming;
  for (const std::string& l : yv::textWindowLines())
    if (l.find(said.substr(0, 20)) != std::string::npos) ++naming;
  report("naming", naming);
  report("lines", Drawing_Counts.highest(yv::kLineClass));
  // The loop goes on: another command runs to its end.
  Redraw_Picture();
  yv::test::runWhenIdle(leave);
}

TEST_F(ReferenceSymbolRun, ADrawingThatShowsItselfIsNamedAndTheProgramGoesOn) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      saveGround(true, [] {
                        addReference(1.0, 0);
                        frametest::runWhen(dialogsDone,
                                           [] { yv::test::runWhenIdle(checkShowsItself); });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("naming")) << "the run did not come back from the placing";
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("references"), "1");
  EXPECT_EQ(r.at("naming"), "1");
  EXPECT_EQ(r.at("lines"), "0");
}

}  // namespace
