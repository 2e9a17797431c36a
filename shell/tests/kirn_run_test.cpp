// KIRN programs in the running program, headless, every step as the user
// takes it: Options > Kirn, the type USER and a program clicked in the
// picker; a KIRN tool button; a procedure number of KIRNPROC.INI posted to
// the drawing window as a program posts it; a faulting program; Esc during
// an endless loop. The programs are assembled into the work folder first.
// Each run ends the process, so each runs in a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/messages.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_window.h"
#include "gui/menu_test_input.h"
#include "gui/message_line_test_input.h"
#include "gui/toolbox_test_input.h"
#include "kirn/program_loader.h"
#include "shell/program_run_state.h"
#include "shell/tests/program_run.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/run_when.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kOptionsKirn = 571;
constexpr int kProgramMessage = static_cast<int>(yv::kRightDragMessage);
constexpr int kProcedure = 12;
// The work folder's programs in the picker's (sorted) order.
constexpr int kUser = 1, kFault = 1, kLoop = 2, kSum = 3;
const char* const kSumLine = "KIRN sum of the data file: 7";

const char* const kFaultListing = ".proc main\n push 1\n push 0\n divi\n end\n";
const char* const kLoopListing = ".proc main\nloop: jump loop\n";

std::string& workFolder() {
  static std::string folder;
  return folder;
}
std::string workFile(const std::string& name) { return workFolder() + "/" + name; }
// The file's text with "|" for each line end (a report value is one line).
std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  for (std::string line; std::getline(in, line);) text += line + "|";
  return text;
}

std::string linesShown() {
  std::string all;
  for (const std::string& l : yv::test::textWindowLinesHeld()) all += l + "/";
  return all + yv::test::statusMessageHeld();
}
bool resultWritten() { return std::filesystem::exists(workFile("RESULT.TXT")); }
bool idleAfterRun() { return Program_Run_State.state == 0 && yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Each run reports the result file and the slot's load, then forgets the
// file for the next one.
void reportRun(const std::string& key) {
  report(key + "Result", contents(workFile("RESULT.TXT")));
  report(key + "Fresh", Kirn_Loader.freshLoad);
  std::filesystem::remove(workFile("RESULT.TXT"));
}

class KirnRunFixture : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    workFolder() = work();
    std::filesystem::create_directories(work());
    assemble("FAULT", kFaultListing);
    assemble("LOOP", kLoopListing);
    std::ifstream in(std::string(YV_TEST_DATA) + "/kirn/SUMDATA.KAS");
    const std::string sum((std::istreambuf_iterator<char>(in)), {});
    assemble("SUMDATA", sum.c_str());
    std::ofstream(work() + "/DATA.TXT") << "4\n5\n-2\n";
  }
  void assemble(const std::string& name, const char* listing) const {
    const auto a = yv::kirnasm::assemble(listing);
    ASSERT_TRUE(a.ok) << a.error;
    std::ofstream(work() + "/" + name + ".Y2X", std::ios::binary) << a.y2x;
    std::ofstream(work() + "/" + name + ".MAP", std::ios::binary) << a.map;
  }
};

// ---- Options > Kirn, twice, then cancelled

void pickTwiceThenCancel() {
  yv::test::recordMessageLine();
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kSum);
  yv::test::lookAtDialog([](int) { reportRun("first"); });
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kSum);
  yv::test::lookAtDialog([](int) {
    reportRun("second");
    report("menusGreyed", yv::test::mainMenuBarGreyed());
  });
  yv::test::chooseInDialog(0);  // the type choice cancelled: the driver ends
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
  frametest::runWhen(idleAfterRun, [] {
    yv::test::runWhenIdle([] {
      report("lines", linesShown());
      report("menusBack", yv::test::mainMenuBarGreyed() == 0 ? 1 : 0);
      leave();
    });
  });
}

class KirnRun : public KirnRunFixture {};

TEST_F(KirnRun, OptionsKirnRunsTheClickedProgramAndASecondStartReusesItsSlot) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pickTwiceThenCancel); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not come back from Options > Kirn";
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("firstResult"), "SUM 7|");
  EXPECT_EQ(r.at("firstFresh"), "1") << "the first start reads the program";
  EXPECT_EQ(r.at("secondResult"), "SUM 7|");
  EXPECT_EQ(r.at("secondFresh"), "0") << "the second start reuses the slot";
  EXPECT_NE(r.at("lines").find(kSumLine), std::string::npos) << r.at("lines");
  EXPECT_EQ(r.at("menusGreyed"), "1") << "the menus are greyed while programs run";
  EXPECT_EQ(r.at("menusBack"), "1");
}

// ---- a tool button and a procedure number

void postProcedure(int procedure, int argument) {
  int handle = static_cast<int>(yv::drawingWindowWord()), message = kProgramMessage;
  post_to_window(handle, message, procedure, argument);
}

void buttonThenProcedure() {
  report("button", yv::test::clickToolboxButton("Programs", "SUMDATA.Y2X") ? 1 : 0);
  frametest::Stage stages[] = {
      {resultWritten,
       [] {
         reportRun("button");
         // The same words from outside the program are no request.
         yv::test::postToDrawingWindowFromOutside(kProgramMessage, kProcedure, 5);
         yv::test::runLater(500, [] {
           report("outsideRan", resultWritten() ? 1 : 0);
           postProcedure(kProcedure, 5);
         });
       }},
      {resultWritten,
       [] {
         reportRun("procedure");
         postProcedure(77, 1);  // registered nowhere
         yv::test::runLater(300, [] {
           report("lines", linesShown());
           leave();
         });
       }},
  };
  static frametest::Stage kept[2] = {stages[0], stages[1]};
  frametest::runStages(kept);
}

TEST_F(KirnRun, AToolButtonAndAProcedureNumberOfTheProgramRunIt) {
  std::ofstream(installFile("toolbox.620"))
      << "[ToolBox.main]\nversion=620\nlistactive=1\ntoolboxes=1\n"
      << "\n[tb1]\ntitle=Programs\nposition=30,40\nactive=1\nbuttons=1\n"
      << "b1=0,0,EXEC KIRN,SUMDATA.Y2X,0,Y2X001,Kirn SUMDATA\n";
  // A relative value lies in the program folder.
  std::filesystem::copy_file(work() + "/SUMDATA.Y2X", installFile("SUMDATA.Y2X"));
  std::filesystem::copy_file(work() + "/SUMDATA.MAP", installFile("SUMDATA.MAP"));
  std::ofstream(installFile("KIRNPROC.INI")) << "[KirnProc]\n12=SUMDATA\n";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      yv::test::recordMessageLine();
                      buttonThenProcedure();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("button"), 1u);
  EXPECT_EQ(r.at("button"), "1") << "the Programs toolbox shows the KIRN button";
  ASSERT_TRUE(r.count("lines")) << "the procedure did not run";
  EXPECT_EQ(r.at("buttonResult"), "SUM 7|");
  EXPECT_EQ(r.at("outsideRan"), "0");
  EXPECT_EQ(r.at("procedureResult"), "SUM 7|");
  EXPECT_NE(r.at("lines").find(yv::messageUsed(3432)), std::string::npos) << r.at("lines");
  EXPECT_NE(r.at("lines").find(" 77"), std::string::npos) << r.at("lines");
}

// ---- a fault, and Esc in an endless loop

void faultThenLoop() {
  yv::test::recordMessageLine();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(100, 200, x0, y0);
  frametest::clientToModel(600, 200, x1, y1);
  yv::test::makeLine(yv::test::makePoint(x0, y0), yv::test::makePoint(x1, y1));
  report("linesBefore", Drawing_Counts.inUse(yv::kLineClass));
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kFault);
  yv::test::lookAtDialog([](int) {
    report("afterFault", linesShown());
    report("dump", std::filesystem::exists(workFile("ST.DUM")) ? 1 : 0);
    report("linesAfter", Drawing_Counts.inUse(yv::kLineClass));
  });
  yv::test::chooseInDialog(kUser);
  // Esc once the endless loop runs: the machine polls for it.
  yv::test::lookAtDialog([](int) {
    yv::test::runLater(300, [] { yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape); });
  });
  yv::test::chooseInDialog(kLoop);
  yv::test::lookAtDialog([](int) { report("afterLoop", linesShown()); });
  yv::test::chooseInDialog(0);
  yv::test::chooseMainMenuItem(kOptionsKirn);
  frametest::runWhen(idleAfterRun, [] {
    // The next menu choice is taken: the picker shows again.
    yv::test::lookAtDialog([](int) { report("nextChoice", 1); });
    yv::test::chooseInDialog(0);
    yv::test::chooseMainMenuItem(kOptionsKirn);
    frametest::runWhen(idleAfterRun, [] { yv::test::runWhenIdle(leave); });
  });
}

TEST_F(KirnRun, AFaultIsReportedAndEscEndsAnEndlessLoopAndTheProgramGoesOn) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(faultThenLoop); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterFault")) << "the picker did not come back after the fault";
  EXPECT_NE(r.at("afterFault").find(" indpc=3"), std::string::npos) << r.at("afterFault");
  EXPECT_EQ(r.at("dump"), "1") << "ST.DUM is written beside the program";
  EXPECT_EQ(r.at("linesAfter"), r.at("linesBefore")) << "the drawing is as it was";
  ASSERT_TRUE(r.count("afterLoop")) << "the endless loop did not end";
  EXPECT_NE(r.at("afterLoop").find(yv::messageUsed(4212)), std::string::npos) << r.at("afterLoop");
  EXPECT_EQ(r.count("nextChoice"), 1u) << "the program did not take the next menu choice";
}

}  // namespace
