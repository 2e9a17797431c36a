// Symbol > Load TTF Symbol File (3) in the running program, headless: a
// standard font chosen from the list, then the keyboard add that follows
// takes a two-line text with a degree mark and a superscript, its point as
// typed coordinates, and "!" ends it. The run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/application_dialogs.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLoadTrueTypeFont = 455, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kHelvetica = 7;  // HELVET.SYM in the standard font list
constexpr int kFontChosenMessage = 3926;

std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }

bool shown(const std::string& part) {
  for (const std::string& line : yv::textWindowLines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

void reportText() {
  int live = 0, n = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) {
      ++live;
      n = i;
    }
  }
  report("texts", live);
  if (n == 0) return;
  std::string text = yv::symbolText(n);
  for (char& c : text)
    if (c == '\177') c = '~';
  report("text", text);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  const int code = r.w[yv::symbol::kCode];
  std::string font;
  Symbol_File_Name(code >> 16, font);
  report("font", std::string(yv::trimmedRight(font)));
  report("code", code & 0xFFFF);
  report("expectedCode", Text_Settings.wanted.justification * 100 + 0);
  report("height", hundredths(r.dbl(yv::symbol::kHeight)));
  report("expectedHeight", hundredths(yv::textHeight()));
  report("position", hundredths(r.dbl(yv::symbol::kPosition)) + "," +
                         hundredths(r.dbl(yv::symbol::kPosition + 2)));
  report("fontShown", shown(yv::messageUsed(kFontChosenMessage).substr(0, 12)) ? 1 : 0);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void chooseFontAndType() {
  yv::test::runWhenIdle([] {
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
    yv::test::answerDialogBox(kHelvetica);  // the font's button in the option list
    yv::test::answerInDialog("ANGLE 45%%d@@^^");
    yv::test::answerInDialog("AREA 2 M[[U2[[");
    yv::test::answerInDialog("12.5,40");
    yv::test::answerInDialog("!");
    yv::test::postMenuCommand(kLoadTrueTypeFont);
    yv::test::runWhenIdle([] {
      report("answersLeft", yv::test::dialogStepsLeft());
      reportText();
      leave();
    });
  });
}

class KeyboardTextRun : public frametest::ProgramRunBase {};

TEST_F(KeyboardTextRun, AStandardFontThenATypedTwoLineTextAtTypedCoordinates) {
  EXPECT_EXIT(run({"yorvane"}, chooseFontAndType), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not end the command";
  EXPECT_EQ(r.at("answersLeft"), "0");
  ASSERT_EQ(r.at("texts"), "1");
  EXPECT_EQ(r.at("text"), "ANGLE 45%%d~AREA 2 M[[U2[[");
  EXPECT_NE(r.at("font").find("HELVET"), std::string::npos) << r.at("font");
  EXPECT_EQ(r.at("code"), r.at("expectedCode"));
  EXPECT_EQ(r.at("height"), r.at("expectedHeight"));
  EXPECT_EQ(r.at("position"), "1250,4000");
  EXPECT_EQ(r.at("fontShown"), "1");
}

}  // namespace
