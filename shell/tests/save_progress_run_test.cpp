// The progress of a long save in the running program, headless: a drawing of
// 100,000 lines is saved with File > Save As > Sub-Drawing, its store and
// entry named in the file-name dialog and the entry dialogs as the user
// types them. While the save runs, the message line shows each step as the
// save reaches it: the drawing limits, the numbering, the lines it left
// out, and each entity class once written. Every step goes into the text
// window's list; the text window and the status line's message field are
// painted while the save runs (at most once a frame, so not every step gets
// a paint of its own), and once it has ended they show the newest line. What
// they painted is read from the window system's record of their paints. The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_line_test_input.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSaveAsSubDrawing = 107, kExitCommand = 185;
constexpr int kLines = 100000;

std::string& folder() {
  static std::string f;
  return f;
}
std::string store() { return folder() + "/LARGE.DTA"; }

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "/";
  return text;
}

// A chain of lines from (0, 0) along x, every line rising by its number
// modulo 7, and one line more from the last point to itself, which the save
// leaves out. The drawing limits span the chain.
void buildDrawing() {
  int st = 0;
  int previous = yv::drawing::newPointRecord(0, 0, 0, st);
  for (int i = 1; i <= kLines; ++i) {
    const int p = yv::drawing::newPointRecord(i, i % 7, 0, st);
    yv::drawing::newLineRecord(previous, p, 1, 1, st);
    previous = p;
  }
  yv::drawing::newLineRecord(previous, previous, 1, 1, st);
  const double limits[6] = {kLines, 0, 6, 0, 0, 0};  // x, y, z: maximum, minimum
  for (int i = 0; i < 6; ++i) Drawing_Counts.setReal(yv::counts::kRealModelExtents + i, limits[i]);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void saveLargeDrawing() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("lines", Drawing_Counts.inUse(yv::kLineClass));
    report("recording", yv::test::recordMessageLine() ? 1 : 0);
    yv::test::answerInDialog(store());              // the file-name dialog: the store
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
    yv::test::chooseInDialog(1);                    // the first free entry
    yv::test::answerInDialog("LARGE");              // its name
    yv::test::postMenuCommand(kSaveAsSubDrawing);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] {
                         yv::test::runWhenIdle([] {
                           report("textWindow", joined(yv::test::textWindowLinesShown()));
                           report("statusField", joined(yv::test::statusMessagesShown()));
                           report("textWindowHeld", joined(yv::test::textWindowLinesHeld()));
                           report("statusFieldHeld", yv::test::statusMessageHeld());
                           report("stored", std::filesystem::exists(store()) ? 1 : 0);
                           leave();
                         });
                       });
  });
}

std::vector<std::string> split(const std::string& joinedLines) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < joinedLines.size();) {
    const std::size_t end = joinedLines.find('/', from);
    lines.push_back(joinedLines.substr(from, end - from));
    from = end == std::string::npos ? joinedLines.size() : end + 1;
  }
  return lines;
}

// The lines that hold one of the texts, in order.
std::vector<std::string> linesWith(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& texts) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    for (const std::string& t : texts)
      if (line.find(t) != std::string::npos) {
        found.push_back(line);
        break;
      }
  return found;
}

// Whether every line of part stands in whole, in the same order.
bool inOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto at = whole.begin();
  for (const std::string& line : part) {
    at = std::find(at, whole.end(), line);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

class SaveProgressRun : public frametest::ProgramRunBase {};

TEST_F(SaveProgressRun, ALongSaveShowsEachStepOnTheMessageLineWhileItRuns) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, saveLargeDrawing), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("textWindow")) << "the run did not come back from File > Save As";
  EXPECT_EQ(r.at("lines"), std::to_string(kLines + 1));
  EXPECT_EQ(r.at("recording"), "1");
  EXPECT_EQ(r.at("stored"), "1");
  // The steps of one save, as the text window shows them; the status line's
  // field shows them without their leading blanks.
  const std::vector<std::string> steps = {
      "Drawing limits: - please wait",
      "         0.000         0.000         0.000",
      "    100000.000         6.000         0.000",
      "Numbering the entities - please wait",
      "Number of LINES reduced from  100001 to  100000",
      "Points - please wait",
      "Lines - please wait",
      "Curves - please wait",
      "Symbols - please wait",
      "Circles - please wait",
      "Surfaces - please wait",
      "Dimensions - please wait",
  };
  // The save, then the automatic backup the program keeps of every saved
  // drawing (a save of its own, into the backup ring).
  std::vector<std::string> expected = steps;
  expected.insert(expected.end(), steps.begin(), steps.end());
  const std::vector<std::string> looked = {"please wait", "0.000", "Number of "};
  const std::vector<std::string> held = split(r.at("textWindowHeld"));
  EXPECT_EQ(linesWith(held, looked), expected) << r.at("textWindowHeld");
  ASSERT_FALSE(held.empty());
  for (const bool field : {false, true}) {
    SCOPED_TRACE(field ? "status field" : "text window");
    std::vector<std::string> steps = expected;
    if (field)
      for (std::string& line : steps) line.erase(0, line.find_first_not_of(' '));
    const std::string& seen = r.at(field ? "statusField" : "textWindow");
    std::vector<std::string> painted = split(seen);
    ASSERT_FALSE(painted.empty()) << "nothing was painted";
    // Once the save has ended, the newest text shows (the field shows the
    // end of a text that is wider than it is).
    if (field) {
      EXPECT_TRUE(r.at("statusFieldHeld").ends_with(painted.back())) << seen;
    } else {
      EXPECT_EQ(painted.back(), held.back()) << seen;
    }
    // Steps painted before that were painted while the save ran, in the
    // order the save reached them.
    painted.pop_back();
    const std::vector<std::string> paintedSteps = linesWith(painted, looked);
    EXPECT_FALSE(paintedSteps.empty()) << "no step was painted while the save ran: " << seen;
    EXPECT_TRUE(inOrderWithin(paintedSteps, steps)) << seen;
  }
}

}  // namespace
