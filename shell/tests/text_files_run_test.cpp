// The text file commands of the Options menu and the paragraph reflow in
// the running program, headless. Options > Text File to Symbol Strings
// with a TEXTIN.TXT in the work folder: the spacing typed and the position
// clicked add its lines as texts one below the other (the drawing compared
// with a golden picture); Options > Symbol Strings to Text File with a
// window clicked around them writes them to TEXTOUT.TXT in order. The
// reflow (tools item 11, which no menu item reaches yet) sets the texts
// again as one paragraph line, and Edit > Undo gives the three back. A run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commands/construction_tools.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "console/drawing_settings.h"
#include "shell/tests/run_when.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace {

using frametest::report;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kTextFileToTexts = 572, kTextsToTextFile = 573, kEditUndo = 186, kExitCommand = 185;
constexpr int kToolsGroup = 2, kReflowItem = 11;
constexpr int kWindowMethod = 2, kEverything = 1, kLeftAligned = 1;
constexpr const char* kLines = "FIRST LINE\nSECOND\nTHIRD AND LAST\n";

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string workFolder() { return std::string(std::getenv("XDG_DATA_HOME")) + "/yorvane/work"; }

std::string workFile(const std::string& name) {
  std::ifstream in(workFolder() + "/" + name, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (char& c : text)
    if (c == '\n') c = '|';
  return text;
}

// The live texts as "text@x,y;" in hundredths, in symbol-number order: x
// the insertion point's, or (fromLeft) that of the text's left end, as the
// justification of new texts puts the insertion point along it.
std::string liveTexts(bool fromLeft = false) {
  std::string s;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] == 0) continue;
    const std::string text = yv::symbolText(n);
    double x = r.dbl(yv::symbol::kPosition);
    if (fromLeft) {
      double w = 0, h = 0;
      Apply_Text_Style();
      Text_Extent(text, static_cast<int>(text.size()), w, h);
      const int horizontal = Text_Settings.wanted.justification % 3;
      x -= horizontal == 1 ? w : horizontal == 2 ? 0.5 * w : 0.0;
      Load_Symbol(n);
    }
    s += text + "@" + frametest::hundredths(x) + "," +
         frametest::hundredths(r.dbl(yv::symbol::kPosition + 2)) + ";";
  }
  return s;
}
int liveTextCount() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    count += Current.symbol.rec.w[yv::symbol::kCode] != 0 ? 1 : 0;
  }
  return count;
}

bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
// The window's corners are asked once the texts are chosen from: the
// method list's answers are not dialog steps.
bool pointerWaitsAtAll() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }
bool threeTextsAndIdle() { return liveTextCount() == 3 && programIdle(); }
bool written() { return !workFile("TEXTOUT.TXT").empty() && programIdle(); }
bool reflowed() { return liveTextCount() == 1 && programIdle(); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The position clicked for the first line and the spacing, 12 pixels.
constexpr int kFirstX = 120, kFirstY = 100, kSpacingPixels = 12;

void textFilesRun() {
  static constexpr Stage kStages[] = {
      {[] { return true; },
       [] {
         double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
         frametest::clientToModel(kFirstX, kFirstY, x0, y0);
         frametest::clientToModel(kFirstX, kFirstY + kSpacingPixels, x1, y1);
         const double spacing = std::round((y0 - y1) * 100.0) / 100.0;
         report("spacing", frametest::hundredths(spacing));
         yv::test::clickInDialog(yv::prompt_form::kOk);  // TEXTIN.TXT as offered
         char typed[32];
         std::snprintf(typed, sizeof typed, "%.2f", spacing);
         yv::test::answerInDialog(typed);
         yv::test::postMenuCommand(kTextFileToTexts);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(kFirstX, kFirstY); }},
      {threeTextsAndIdle,
       [] {
         double x = 0, y = 0;
         frametest::clientToModel(kFirstX, kFirstY, x, y);
         report("clicked", frametest::hundredths(x) + "," + frametest::hundredths(y));
         report("texts", liveTexts());
         report("picture", yv::test::drawingWindowDifference(reference("text_file_lines.png")));
         // TEXTOUT.TXT as offered, made; a window around the three texts.
         yv::test::clickInDialog(yv::prompt_form::kOk);
         yv::test::clickInDialog(yv::prompt_form::kOk);
         yv::test::answerDialogBox(kWindowMethod);
         yv::test::answerDialogBox(kDlgOkId);  // the option list: a plain selection
         yv::test::postMenuCommand(kTextsToTextFile);
       }},
      {pointerWaitsAtAll,
       [] {
         // The window holds the whole of each text (its frame) with a
         // margin, whichever way new texts are justified: the longest
         // line's width on both sides of the click, a line's height above.
         double x0 = 0, y0 = 0, x1 = 0, y1 = 0, w = 0, h = 0;
         frametest::clientToModel(0, 0, x0, y0);
         frametest::clientToModel(100, 0, x1, y1);
         const double perPixel = (x1 - x0) / 100.0;
         Apply_Text_Style();
         Text_Extent("THIRD AND LAST", 14, w, h);
         const int across = static_cast<int>(w / perPixel) + 10;
         const int top = kFirstY - static_cast<int>(Text_Settings.height / perPixel) - 10;
         yv::test::clickInDrawingWindow(kFirstX - across, top);
         yv::test::clickInDrawingWindow(kFirstX + across, kFirstY + 3 * kSpacingPixels);
         yv::test::clickInDrawingWindow(kFirstX + 2, kFirstY + 1);  // inside: confirms it
       }},
      {written,
       [] {
         report("textout", workFile("TEXTOUT.TXT"));
         report("answersLeft", yv::test::dialogStepsLeft());
         // The reflow as the tools dispatcher runs item 11 (its menu preset
         // set as a menu item sets it): the whole drawing, a column wide
         // enough for all three, the spacing offered, left-aligned, no
         // indent.
         yv::test::answerDialogBox(kEverything);
         yv::test::answerInDialog("1000");
         yv::test::answerInDialog("");
         yv::test::answerDialogBox(kLeftAligned);
         yv::test::answerInDialog("0");
         yvSetMenuOption(kReflowItem, 1);
         Tools_Group_Dispatch(kToolsGroup);
       }},
      {reflowed,
       [] {
         report("reflowed", liveTexts(true));
         report("reflowAnswersLeft", yv::test::dialogStepsLeft());
         // The reflow was one undo step: Edit > Undo gives the three back.
         yv::test::postMenuCommand(kEditUndo);
       }},
      {threeTextsAndIdle,
       [] {
         report("undone", liveTexts());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class TextFilesRun : public frametest::ProgramRunBase {};

TEST_F(TextFilesRun, TextInLinesAreClickedInAndWrittenOutInOrderThenReflowed) {
  std::filesystem::create_directories(workFolder());
  std::ofstream(workFolder() + "/TEXTIN.TXT", std::ios::binary) << kLines;
  EXPECT_EXIT(run({"yorvane"}, textFilesRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not reach the texts";
  const std::string x = r.at("clicked").substr(0, r.at("clicked").find(','));
  const long y = std::stol(r.at("clicked").substr(r.at("clicked").find(',') + 1));
  const long s = std::stol(r.at("spacing"));
  EXPECT_EQ(r.at("texts"), "FIRST LINE@" + x + "," + std::to_string(y) + ";SECOND@" + x + "," +
                               std::to_string(y - s) + ";THIRD AND LAST@" + x + "," +
                               std::to_string(y - 2 * s) + ";");
  EXPECT_EQ(r.at("picture"), "") << "the drawing differs from text_file_lines.png";
  ASSERT_TRUE(r.count("textout")) << "the run did not write TEXTOUT.TXT";
  EXPECT_EQ(r.at("textout"), "FIRST LINE|SECOND|THIRD AND LAST|");
  EXPECT_EQ(r.at("answersLeft"), "0");
  ASSERT_TRUE(r.count("reflowed")) << "the run did not reach the reflow";
  EXPECT_EQ(r.at("reflowed"),
            "FIRST LINE SECOND THIRD AND LAST@" + x + "," + std::to_string(y) + ";");
  EXPECT_EQ(r.at("reflowAnswersLeft"), "0");
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undone"), r.at("texts"));
}

}  // namespace
