// Symbol > Set Defaults... and Symbol > Add > Keyboard Add in the running
// program, headless: the text settings chosen in the dialog (height, width
// ratio, slant, spacing and angle typed), a text typed at typed
// coordinates, Draw > All (which draws an older text of other settings),
// then another text: both new texts are stored with the chosen settings.
// The run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSetDefaults = 476, kKeyboardAdd = 441, kDrawAll = 663, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
// Entries of the text defaults dialog.
constexpr int kHeightEntry = 1, kAngleEntry = 3, kWidthEntry = 9, kSpacingEntry = 10,
              kSlantEntry = 11;

std::string thousandths(double v) { return std::to_string(std::lround(v * 1000.0)); }

// Height, width ratio, spacing and slant in thousandths, the angle in
// hundredths of a degree and the font of symbol n.
std::string settingsOf(int n) {
  double h = 0, r = 0, spacing = 0, slant = 0, c = 1, s = 0;
  Symbol_Params(n, h, r, spacing, slant, c, s);
  int font = 0, j = 0, f1 = 0, f2 = 0;
  Decode_Symbol_Code(n, font, j, f1, f2);
  std::string name;
  Symbol_File_Name(font, name);
  return thousandths(h) + " " + thousandths(r) + " " + thousandths(spacing) + " " +
         thousandths(slant) + " " +
         // The direction is kept to four decimals: the angle to a hundredth.
         std::to_string(std::lround(std::atan2(s, c) * 18000.0 / M_PI)) + " " +
         std::string(yv::trimmedRight(name));
}

// An older text, in settings of its own, that a redraw draws.
void placeOlderText() {
  const int n = yv::test::symbolAt(0.0, 0.0);
  yv::test::giveSymbolText(n, "OLD");
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kCode] = (1 << 16) | 411;  // justification 4, box, underline
  r.w[yv::symbol::kLayer] = 1;
  r.w[yv::symbol::kStyle] = 1;
  r.setDbl(yv::symbol::kHeight, 9.0);
  r.setDbl(yv::symbol::kWidthRatio, 1.5);
  Pack_Scale_Pair(r.w[yv::symbol::kDirection], 0.0, 1.0);
  Pack_Milli_Pair(r.w[yv::symbol::kSlantSpacing], 0.3, 0.15);
  r.resetExtents(yv::symbol::kExtents);
  Put_Symbol(n);
}

void typeText(const std::string& text, const std::string& point) {
  yv::test::answerInDialog(text);
  yv::test::answerInDialog(point);
  yv::test::answerInDialog("!");
  yv::test::postMenuCommand(kKeyboardAdd);
}

void leave() {
  report("answersLeft", yv::test::dialogStepsLeft());
  report("texts", Drawing_Counts.highest(yv::kSymbolClass));
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    report("text" + std::to_string(n), settingsOf(n));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void defaultsThenTwoTexts() {
  yv::test::runWhenIdle([] {
    placeOlderText();
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
    yv::test::typeInDialog(kHeightEntry, "5");
    yv::test::typeInDialog(kAngleEntry, "30");
    yv::test::typeInDialog(kWidthEntry, "0.8");
    yv::test::typeInDialog(kSpacingEntry, "0.1");
    yv::test::typeInDialog(kSlantEntry, "0.2");
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kSetDefaults);
    yv::test::runWhenIdle([] {
      typeText("FIRST", "10,40");
      yv::test::runWhenIdle([] {
        yv::test::postMenuCommand(kDrawAll);
        yv::test::runWhenIdle([] {
          typeText("SECOND", "10,20");
          yv::test::runWhenIdle(leave);
        });
      });
    });
  });
}

class TextDefaultsRun : public frametest::ProgramRunBase {};

TEST_F(TextDefaultsRun, ATextAfterARedrawTakesTheChosenSettingsAsTheTextBeforeIt) {
  EXPECT_EXIT(run({"yorvane"}, defaultsThenTwoTexts), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not end the commands";
  EXPECT_EQ(r.at("answersLeft"), "0");
  ASSERT_EQ(r.at("texts"), "3");
  EXPECT_EQ(r.at("text1"), "9000 1500 300 150 9000 ASCIISYM") << "the older text keeps its own";
  EXPECT_EQ(r.at("text2"), "5000 800 100 200 3000 ASCIISYM");
  EXPECT_EQ(r.at("text3"), "5000 800 100 200 3000 ASCIISYM");
}

}  // namespace
