// Symbol > Add > Symbol String in the running program, headless: the text
// is composed by clicks in the live symbol palette of the current font
// (ASCIISYM), a right click ends it, its point comes as typed coordinates,
// and a second right click in the palette that comes back ends the command.
// The palette and the placed text are compared with reference pictures. The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/idle_test_step.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSymbolString = 440, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kLeftButton = 1, kRightButton = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }

// What the user gives the palette, one a wait: the symbols of "AB@@C" (the
// two at signs a line break), a right click that ends the text, and after
// the text is placed a right click that ends the command.
constexpr char kRightClick = 0;
constexpr char kScript[] = {'A', 'B', '@', '@', 'C', kRightClick, kRightClick};
int g_step = 0;

void actInPalette(const Screen_Panel& p) {
  if (g_step >= static_cast<int>(sizeof kScript)) return;
  if (g_step == 0)
    report("palette", yv::test::drawingWindowDifference(reference("symbol_string_palette.png")));
  const char c = kScript[g_step++];
  int row = 0, column = 0;
  Cell_Position(p, c == kRightClick ? 0 : c - 32, row, column);
  yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                 p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2,
                                 c == kRightClick ? kRightButton : kLeftButton);
}

int liveTexts(int& last) {
  int live = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) {
      ++live;
      last = i;
    }
  }
  return live;
}

void reportText() {
  int n = 0;
  report("texts", liveTexts(n));
  report("steps", g_step);
  if (n == 0) return;
  std::string text = yv::symbolText(n);
  for (char& c : text)
    if (c == '\177') c = '~';
  report("text", text);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  std::string font;
  Symbol_File_Name(r.w[yv::symbol::kCode] >> 16, font);
  report("font", std::string(yv::trimmedRight(font)));
  report("position", hundredths(r.dbl(yv::symbol::kPosition)) + "," +
                         hundredths(r.dbl(yv::symbol::kPosition + 2)));
  report("placed", yv::test::drawingWindowDifference(reference("symbol_string_placed.png")));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void composeByClicks() {
  yv::test::runWhenIdle([] {
    g_step = 0;
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
    yv::test::setPanelWaitHook(actInPalette);
    yv::test::answerInDialog("120,80");
    yv::test::postMenuCommand(kSymbolString);
    frametest::runWhen(
        [] {
          int n = 0;
          return g_step == static_cast<int>(sizeof kScript) && liveTexts(n) == 1;
        },
        [] {
          yv::test::runWhenIdle([] {
            yv::test::setPanelWaitHook(nullptr);
            report("answersLeft", yv::test::dialogStepsLeft());
            reportText();
            leave();
          });
        });
  });
}

class SymbolStringRun : public frametest::ProgramRunBase {};

TEST_F(SymbolStringRun, ATextComposedByClicksInThePaletteIsPlaced) {
  EXPECT_EXIT(run({"yorvane"}, composeByClicks), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not reach the end of the command";
  ASSERT_TRUE(r.count("palette")) << "no palette was shown";
  EXPECT_EQ(r.at("palette"), "");
  EXPECT_EQ(r.at("steps"), std::to_string(sizeof kScript));
  EXPECT_EQ(r.at("answersLeft"), "0");
  ASSERT_EQ(r.at("texts"), "1");
  EXPECT_EQ(r.at("text"), "AB~C");
  EXPECT_NE(r.at("font").find("ASCIISYM"), std::string::npos) << r.at("font");
  EXPECT_EQ(r.at("position"), "12000,8000");
  EXPECT_EQ(r.at("placed"), "");
}

}  // namespace
