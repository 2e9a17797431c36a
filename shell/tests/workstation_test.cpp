/*
 * Checks how a station is chosen from a control file that the tests build as text, and which
 * values the reading leaves behind. A test writes the file, puts the login name and prompt switch
 * into the shared records, queues the answers to any questions, and only then calls choose(),
 * because the questions come while the file is read. Results are looked up in the shared records
 * and in the returned code, so the fixture resets the workstation before and after each test.
 * Endings that stop the program are run as death tests.
 */
#include "shell/workstation.h"

#include <gtest/gtest.h>

#include "bridge/startup_services.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "shell/environment_settings.h"
#include "shell/start_records.h"
#include "shell/tests/start_fixture.h"

namespace {

using starttest::NoStartFiles;

// A workstation file: the station lines given, then the display, paper and
// plotter sections.
std::string controlDef(const std::string& stations, int penCount = 3) {
  std::string f = "# stations\n" + stations + "*\n*CON\n*PAP\n";
  for (int k = 1; k <= 5; ++k) f += std::to_string(100 * k) + " 200 90 190\n";
  // The pen count is right-aligned in five characters: four blanks before a single digit, three
  // before two digits.
  f += "*PLO\nHPGL    \n   1   2\nHPGL\nHP  \n    0\n" +
       std::string(penCount < 10 ? "    " : "   ") + std::to_string(penCount) +
       "\n    0\n    0\n    0\n    5\n    6\n";
  // Each pen name fills twelve characters, so "RED.25" is followed by six blanks and "BLUE.35" by
  // five.
  f += "RED.25      BLUE.35     GREEN.50    \n";
  return f;
}

// Makes the two lines of one station: the name in columns 1 to 4 with the password straight after
// it, padded to 44, then a line of numbers four characters wide. The default password of four
// blanks stands for a station without one.
std::string station(const char* name, const char* password = "    ",
                    const char* words = "   2   3   4   5   6   7   8") {
  return yv::fixedField(yv::fixedField(name, 4) + password, 44) + "\n    " + words + "\n";
}

class Workstations : public NoStartFiles {
 protected:
  void SetUp() override {
    NoStartFiles::SetUp();
    // The questions come in the start window, as at the program's start.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::resetWorkstation();
  }
  void TearDown() override {
    yv::resetWorkstation();
    yv::test::stopDialogToolkit();
    NoStartFiles::TearDown();
  }
  std::string choose() {
    std::string code(4, ' ');
    Read_Control_Def(code);
    return code;
  }
  // The choice ends the program with the fatal stop; a question the test
  // left unanswered would end it with another code.
  void expectFatalStop() {
    // EXPECT_EXIT runs choose() in a child process, which inherits the handler and the queued
    // answers. The parent's queue is not used up, so a test that goes on must clear it itself.
    yv::test::setUnansweredDialogHandler(yv::test::exitOnUnansweredDialog);
    EXPECT_EXIT(choose(), ::testing::ExitedWithCode(yv::kExitFatalStop), "");
    yv::test::setUnansweredDialogHandler(nullptr);
  }
  void login(const char* name, int prompt = 1) {
    Key_Input.loginName = yv::fixedField(name, 4);
    Environment_Settings.loginPrompt = prompt;
  }
};

TEST_F(Workstations, LoginNameIsUsedWithoutAQuestionWhenThePromptIsOff) {
  write(install() + "/CONTROL.DEF", controlDef(station("SYS") + station("OPS")));
  login("OPS", 0);
  EXPECT_EQ(choose(), "OPSZ");
  EXPECT_FALSE(yv::loginWindowOpen());
  // The seven numbers 2 to 8 are shared out: the first four become station words, with the 5
  // stored as 4, and 6, 7, 8 become display words.
  EXPECT_EQ(Workstation.stationWords[0], 2);
  EXPECT_EQ(Workstation.stationWords[3], 4) << "the fourth word is lowered by one";
  EXPECT_EQ(Workstation.displayWords[2], 8);
  EXPECT_EQ(Key_Input.loginName, "OPSZ");
  // Paper entries count from 1, so entry 5 is the line starting with 500; the pen files below
  // count from 0.
  EXPECT_DOUBLE_EQ(Paper_Table.entry[5].first[0], 500.0);
  EXPECT_EQ(Plotter_Setup.penCount, 3);
  EXPECT_EQ(yv::trimmedRight(Plotter_Setup.penFiles[1]), "BLUE.35");
  // The file names three pens only, so this fourth name does not come from it.
  EXPECT_EQ(yv::trimmedRight(Plotter_Setup.penFiles[3]), "BLACK.25");
  EXPECT_EQ(Plotter_Setup.word3, 5);
  EXPECT_EQ(Plotter_Setup.word4, 6);
}

TEST_F(Workstations, UnknownLoginNameIsAskedForWithoutAMessageFirst) {
  write(install() + "/CONTROL.DEF", controlDef(station("SYS") + station(".OPS") + station("AB")));
  login("OPS", 0);
  yv::test::answerInDialog("ab");
  EXPECT_EQ(choose(), "ABZZ") << "a name of two letters is completed with Z";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the name was asked once";
}

TEST_F(Workstations, ThirdUnknownNameStopsTheProgram) {
  write(install() + "/CONTROL.DEF", controlDef(station("SYS")));
  login("DEMO", 1);
  for (const char* n : {"ONE", "TWO", "THREE"}) yv::test::answerInDialog(n);
  expectFatalStop();
}

TEST_F(Workstations, PasswordAcceptedAndRefused) {
  write(install() + "/CONTROL.DEF", controlDef(station("SYS", "TEST")));
  login("DEMO", 1);
  yv::test::answerInDialog("sys");
  yv::test::answerInDialog("tost");
  yv::test::answerInDialog("test");
  EXPECT_EQ(choose(), "SYSZ") << "the second try matches (case ignored)";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);

  // Starts the second half with an empty queue, so that only the name and three wrong passwords
  // are waiting.
  yv::test::clearDialogScript();
  yv::test::answerInDialog("sys");
  for (int k = 0; k < 3; ++k) yv::test::answerInDialog("nope");
  expectFatalStop();
}

TEST_F(Workstations, NoBypassOfTheLogin) {
  // A first station named "####" is a comment and YORV does not skip the
  // questions: the name is asked all the same.
  write(install() + "/CONTROL.DEF", controlDef(station("####") + station("SYS", "TEST")));
  ::setenv("YORV", "XZZX", 1);
  login("DEMO", 1);
  yv::test::answerInDialog("SYS");
  yv::test::answerInDialog("TEST");
  EXPECT_EQ(choose(), "SYSZ");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "both questions were asked";
  ::unsetenv("YORV");
}

TEST_F(Workstations, PenCountOutsideItsRangeUsesFourteenPens) {
  write(install() + "/CONTROL.DEF", controlDef(station("DEMO"), 0));
  login("DEMO", 0);
  choose();
  EXPECT_EQ(Plotter_Setup.penCount, 14);
}

TEST_F(Workstations, BrokenFileStopsWithItsMessage) {
  const std::string good = controlDef(station("DEMO"));
  const struct {
    const char* label;
    std::string file;
  } cases[] = {
      {"no *CON", "DEMO\n    1\n*\n"},
      {"no *PAP or *PLO", good.substr(0, good.find("*PAP"))},
      {"no *PLO after *PAP", good.substr(0, good.find("*PLO"))},
      {"missing file", ""},
  };
  login("DEMO", 0);
  for (const auto& c : cases) {
    // The earlier cases leave a control file behind, so it has to be removed for the missing-file
    // case.
    if (c.file.empty())
      std::filesystem::remove(install() + "/CONTROL.DEF");
    else
      write(install() + "/CONTROL.DEF", c.file);
    EXPECT_EXIT(choose(), ::testing::ExitedWithCode(yv::kExitFatalStop), "") << c.label;
  }
}

}  // namespace
