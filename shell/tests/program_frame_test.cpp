// Start-up, command loop and close-down of the whole program, headless, on a
// copy of the shipped data. Each run ends the process, so it runs in a death
// test; what the run saw is written to a report file that the test reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/system_hooks.h"
#include "bridge/message_box.h"
#include "bridge/startup_services.h"
#include "bridge/timers.h"
#include "base/text_window.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "files/file_commands.h"
#include "gui/application_dialogs.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_services.h"
#include "shell/start_drawings.h"
#include "gui/event_reader.h"
#include "graphics/device_records.h"
#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "gui/main_layout.h"
#include "gui/status_line1.h"
#include "gui/status_panes.h"
#include "gui/dlg_values.h"
#include "gui/toolbox_enable_hold.h"
#include "console/messages.h"
#include "database/layers.h"
#include "links/tests/bmp_fixture.h"
#include "links/pictures.h"
#include "shell/command_line_files.h"
#include "shell/home_page.h"
#include "shell/command_loop.h"
#include "shell/login_window.h"
#include "shell/start_records.h"
#include "shell/text_slots.h"
#include "shell/program_frame.h"
#include "shell/tests/frame_fixture.h"
#include "shell/tests/program_run.h"

namespace {
namespace fs = std::filesystem;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
std::vector<void (*)()> steps;
using frametest::report;

void reportStartState() {
  report("loop", 1);
  report("timer3", yv::timer3Interval());
  const std::optional<unsigned> running = tmTimerInterval(3);
  report("timer3Running", running ? static_cast<int>(*running) : -1);
  report("kind", Command_Line_Kind);
  report("type", Last_File_Type);
  report("fileGroup", yv::lastFileCommand().group);
  report("fileCalls", yv::lastFileCommand().calls);
  report("drawingWindow", guiDrawingWindowCreated() ? 1 : 0);
  report("caption", yv::test::mainWindowCaptionShown());
}

// Shows the start-up picture once more as the splash step does, and reports
// whether it was drawn (an empty box on the drawing window is not).
void reportSplashPicture() {
  int status = -1;
  Show_Picture_At("SPLASH.BMP", yv::pictures::kDefaultPlace, yv::pictures::kDefaultPlace, 200.0,
                  150.0, status);
  report("picture", status);
}

void chooseExit() { yv::test::postMenuCommand(kExitCommand); }

// What the run showed: toolkit dialogs, system boxes and the last dialog's
// title and answer (written as the process ends).
void reportBoxes() {
  report("boxes", yv::test::dialogBoxesShown());
  report("systemBoxes", static_cast<int>(yv::test::shownBoxes().size()));
  report("lastBox", yv::test::lastDialogBox().title);
  report("lastAnswer", yv::test::lastDialogBox().answer);
  report("unanswered", yv::test::unansweredDialogs());
}

class ProgramRun : public frametest::ProgramRunBase {
 protected:
  // Runs the program with the words, reports its state when the loop starts
  // and chooses Exit; what was reported.
  std::map<std::string, std::string> startStateOf(const std::vector<std::string>& words) const {
    fs::remove(frametest::reportFile());
    EXPECT_EXIT(run(words,
                    [] {
                      reportStartState();
                      chooseExit();
                    }),
                ExitedWithCode(0), "");
    return reported();
  }
  void setInstallKey(const std::string& key, const std::string& value) const {
    std::string all = read(installFile("YORVANE.INI"));
    const auto at = all.find(key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    all.replace(at, all.find('\n', at) - at, key + "=" + value);
    std::ofstream(installFile("YORVANE.INI"), std::ios::binary) << all;
  }
  std::string workIni() const { return work() + "/INIFILES/YORVANE.INI"; }
};

// The bottom layer's boxes and text slots reach the system's once the program
// has started, though nothing had installed them before.
TEST_F(ProgramRun, TheStartUpInstallsTheBottomLayersHooks) {
  EXPECT_EXIT(
      {
        yv::clearSystemHooks();
        run({"yorvane"}, [] {
          yv::test::clearShownBoxes();
          yv::above::showBox("from the bottom layer", "Hooked", yv::box::Ok);
          report("bottomBoxes", std::to_string(yv::test::shownBoxes().size()));
          yv::above::setTextSlot(9, "SLOTTED", 7);
          report("slot", yv::textSlot(9));
          chooseExit();
        });
      },
      ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("bottomBoxes"), "1");
  EXPECT_EQ(r.at("slot"), "SLOTTED");
}

TEST_F(ProgramRun, TheExitCommandEndsTheLoopAndWritesNormalTermination) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    reportStartState();
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("loop"), "1");
  EXPECT_EQ(r.at("drawingWindow"), "1");
  EXPECT_EQ(r.at("caption"), "Yorvane 9.7") << "the engine start puts the version into the title";
  EXPECT_NE(read(workIni()).find("NormalTermination=1"), std::string::npos);
  // The layout was saved at the close-down.
  EXPECT_NE(read(workIni()).find("[display options]"), std::string::npos);
  EXPECT_NE(read(workIni()).find("toolbarmode=normal"), std::string::npos);
}

TEST_F(ProgramRun, TheStartedProgramReadsItsMessagesFromThePromptFile) {
  // Dialog buttons and labels are captioned by message numbers.
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    report("ok", dlgMsgText(1551));
                    report("title", dlgMsgText(2714));
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("ok"), "OK");
  EXPECT_EQ(r.at("title"), "Toolbox control");
}

TEST_F(ProgramRun, TheBarsShowTheStartDrawingsFieldsWhenTheLoopStarts) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    const int row = yv::statusLine1Row();
                    const auto field = [row](int id) {
                      for (const Dlg_Label& l : yv::dialogRow(row)->labels)
                        if (l.id == id) return l.text;
                      return std::string("(none)");
                    };
                    report("x", field(kXFieldId));
                    report("y", field(kYFieldId));
                    report("z", field(kZFieldId));
                    int listed = 0;
                    for (int i = 1; i <= Count_Layers(); ++i)
                      if (dlgComboFind(row, kLayerListId, yv::messageUsed(10000 + i).c_str()) >= 0)
                        ++listed;
                    report("layersListed", listed);
                    report("layerEntry", dlgComboSelection(row, kDlgCombo, kLayerListId));
                    report("layers", Count_Layers());
                    report("scale", yv::statusFieldText(kInformationPane, 90));
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("x"), "0");
  EXPECT_EQ(r.at("y"), "0");
  EXPECT_EQ(r.at("z"), "0");
  EXPECT_GE(std::stoi(r.at("layers")), 1);
  EXPECT_EQ(r.at("layersListed"), r.at("layers")) << "the list holds the drawing's layers";
  EXPECT_GE(std::stoi(r.at("layerEntry")), 0) << "the current layer is chosen in the list";
  EXPECT_FALSE(r.at("scale").empty());
}

TEST_F(ProgramRun, TheStepsOfStartUpAndCloseDownRunInOrder) {
  setInstallKey("ctrace", "3");
  ::setenv("_YVDEB", "1", 1);
  EXPECT_EXIT(run({"yorvane", "/r"}, chooseExit), ExitedWithCode(0), "");
  ::unsetenv("_YVDEB");
  const std::string ctrace = read(work() + "/ctrace.txt");
  const char* order[] = {"toolbar_mode=0",           "main> calling tcLoop",
                         "In tcQuit,flg_dont_ask 0", "_main:argv[0]==yorvane",
                         "_main:argv[1]==/r",        "B tbCloseDown",
                         "B mainCloseDown",          "IN mainCloseDown"};
  std::size_t at = 0;
  for (const char* line : order) {
    const auto found = ctrace.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << ctrace;
    at = found;
  }
  const std::string trace = read(root() + "/trace");
  EXPECT_NE(trace.find("main> start"), std::string::npos);
  EXPECT_NE(trace.find("do_replay(); :"), std::string::npos);
}

TEST_F(ProgramRun, CommandLineFilesGiveTheirKindAndTheTimerThreeDelay) {
  const struct {
    std::vector<std::string> words;
    const char* kind;
    const char* type;
    const char* group;
    const char* calls;
  } cases[] = {{{"yorvane"}, "0", "0", "0", "0"},
               // Stores that are not there: named, and not opened.
               {{"yorvane", "a.dta", "b.dta"}, "2", "1", "0", "0"},
               // A DXF file that is not there is named and not imported.
               {{"yorvane", "plan.dxf"}, "4", "2", "0", "0"},
               // Other kinds reach the file commands, which run only program files.
               {{"yorvane", "PHOTO.JPEG"}, "0", "7", "0", "0"}};
  for (const auto& c : cases) {
    const auto r = startStateOf(c.words);
    const std::string what = c.words.back();
    EXPECT_EQ(r.at("kind"), c.kind) << what;
    EXPECT_EQ(r.at("type"), c.type) << what;
    EXPECT_EQ(r.at("fileGroup"), c.group) << what;
    EXPECT_EQ(r.at("fileCalls"), c.calls) << what;
    EXPECT_EQ(r.at("timer3"), "300") << what;  // no splash picture is shown
    EXPECT_EQ(r.at("timer3Running"), "300") << what;
  }
}

TEST_F(ProgramRun, TheShippedIniFileHoldsEachSectionOnce) {
  // Sections are found without regard to case, and only the first of two
  // alike: the keys of a second one would never be read.
  std::istringstream lines(read(installFile("YORVANE.INI")));
  std::map<std::string, int> seen;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() != '[') continue;
    std::string name = line.substr(0, line.find(']') + 1);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(++seen[name], 1) << name;
  }
  EXPECT_GT(seen.size(), 3u);
}

// A start-up picture is shown only without command-line words; after it,
// timer 3 waits 3 seconds instead of 0.3 before the start drawings load.
TEST_F(ProgramRun, ASplashPictureDelaysTimerThree) {
  bmptest::writeBitmapFile(installFile("SPLASH.BMP"), 40, 30, 0x336699);
  const struct {
    const char* picture;
    std::vector<std::string> words;
    const char* timer3;
  } cases[] = {{"SPLASH.BMP", {"yorvane"}, "3000"},
               {"SPLASH.BMP", {"yorvane", "a.dta"}, "300"},
               {"NOSUCH.BMP", {"yorvane"}, "300"},
               {"", {"yorvane"}, "300"}};
  for (const auto& c : cases) {
    setInstallKey("SplashScreen", c.picture);
    fs::remove_all(work());  // the first start copies the installation's INI file again
    const auto r = startStateOf(c.words);
    EXPECT_EQ(r.at("timer3"), c.timer3) << c.picture << " " << c.words.size();
    EXPECT_EQ(r.at("timer3Running"), c.timer3) << c.picture;
  }
}

TEST_F(ProgramRun, TheStartUpPictureIsDrawnAtTheDefaultPlaceOfTheRunningProgram) {
  bmptest::writeBitmapFile(installFile("SPLASH.BMP"), 40, 30, 0x336699);
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    reportSplashPicture();
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  EXPECT_EQ(reported().at("picture"), "0");
}

// Where the start-up picture's colour lies on the drawing window: its box
// and its pixel count (none: an empty box).
void reportSplashPixels(const std::string& prefix, std::uint32_t colour) {
  int width = 0, height = 0;
  const std::vector<std::uint32_t> shot = yv::test::drawingWindowPixels(width, height);
  int left = width, top = height, right = -1, bottom = -1, count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (shot[static_cast<std::size_t>(y) * width + x] == colour) {
        ++count;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  report(prefix + "count", count);
  report(prefix + "box", std::to_string(left) + "," + std::to_string(top) + "," +
                             std::to_string(right) + "," + std::to_string(bottom));
}

// The start-up picture: at its size in pixels, centred on the drawing area;
// gone once timer 3 has run the start drawings.
TEST_F(ProgramRun, TheStartUpPictureIsCentredAndGoesWithTimerThree) {
  bmptest::writeBitmapFile(installFile("SPLASH.BMP"), 40, 30, 0x336699);
  setInstallKey("SplashScreen", "SPLASH.BMP");
  fs::remove_all(work());
  fs::remove(frametest::reportFile());
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    const Viewport_Entry& area = Viewport_Table.entry[yv::kDrawingArea];
                    const int cx = area.left + area.width / 2, cy = area.top + area.height / 2;
                    int width = 0, height = 0;
                    const std::uint32_t colour = yv::test::drawingWindowPixels(
                        width, height)[static_cast<std::size_t>(cy) * width + cx];
                    report("expected", std::to_string(cx - 20) + "," + std::to_string(cy - 15) +
                                           "," + std::to_string(cx + 20) + "," +
                                           std::to_string(cy + 15));
                    reportSplashPixels("shown", colour);
                    int hotLink = 0;
                    Load_Start_Drawings(hotLink);  // what timer 3 runs
                    gxFlushMessages();
                    reportSplashPixels("after", colour);
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("showncount"), std::to_string(40 * 30));
  EXPECT_EQ(r.at("shownbox"), r.at("expected"));
  EXPECT_EQ(r.at("aftercount"), "0") << "the picture went";
}

TEST_F(ProgramRun, WithoutThePrintLibraryOneBoxAndNoCommandLoop) {
  fs::remove(installFile("libYVDLL.so"));
  EXPECT_EXIT(run({"yorvane", "a.dta"}, reportStartState), ExitedWithCode(yv::kExitNoLibrary),
              "YVDLL.dll could not be loaded. Exiting Yorvane.");
  EXPECT_EQ(reported().count("loop"), 0u);
}

TEST_F(ProgramRun, WithoutThePromptFileTheProgramEndsBeforeTheWindow) {
  fs::create_directories(work() + "/INIFILES");
  fs::copy_file(installFile("YORVANE.INI"), workIni());
  EXPECT_EXIT(run({"yorvane"}, reportStartState), ExitedWithCode(yv::kExitNoPromptFile),
              "File Error");
  EXPECT_EQ(reported().count("loop"), 0u);
}

TEST_F(ProgramRun, TheCloseBoxQuitsThroughTheSameQuestion) {
  EXPECT_EXIT(run({"yorvane"}, yv::test::postMainWindowClose), ExitedWithCode(0), "");
  EXPECT_NE(read(workIni()).find("NormalTermination=1"), std::string::npos);
}

// A drawing that is not empty, with changes the journal holds: leaving asks.
void unsavedChanges() {
  Journal.journalSwitch = 1;
  Drawing_Counts.inUse(yv::kPointClass) = 2;
}

TEST_F(ProgramRun, ARightPressOnTheMainWindowAsksBeforeItQuits) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    unsavedChanges();  // the question comes
                    std::atexit(reportBoxes);
                    yv::test::answerDialogBox(yv::app_dialogs::kStayId);
                    yv::test::postRightPressOnMainWindow();
                    yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                    yv::test::postMainWindowClose();
                  }),
              ExitedWithCode(0), "");
  EXPECT_EQ(reported().at("boxes"), "2");  // the right press asked, and the user stayed
  EXPECT_EQ(reported().at("systemBoxes"), "0") << "asked on the dialog layer";
  EXPECT_EQ(reported().at("lastBox"), "Yorvane 9.7");
}

// The Exit command with unsaved changes: the exit question is answered
// "stay" (the program runs on and takes the next command), then "leave".
TEST_F(ProgramRun, TheExitQuestionAnsweredStayThenLeave) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    unsavedChanges();
                    std::atexit(reportBoxes);
                    // The second Exit is chosen once the first question was answered.
                    yv::test::answerDialogBoxThen(yv::app_dialogs::kStayId, [] {
                      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                      chooseExit();
                    });
                    chooseExit();
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("boxes"), "2");
  EXPECT_EQ(r.at("systemBoxes"), "0") << "the question is the dialog layer's, not the system box";
  EXPECT_EQ(r.at("lastAnswer"), std::to_string(yv::app_dialogs::kLeaveId));
  EXPECT_EQ(r.at("unanswered"), "0");
  EXPECT_NE(read(workIni()).find("NormalTermination=1"), std::string::npos);
}

// A question nobody answers ends the run at once, saying which dialog it
// was, instead of leaving the command loop waiting for ever.
TEST_F(ProgramRun, AnUnansweredExitQuestionEndsTheRunAtOnce) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    unsavedChanges();
                    chooseExit();
                  }),
              ExitedWithCode(yv::test::kExitUnansweredDialog), "unanswered dialog \"Yorvane 9.7\"");
  EXPECT_EQ(read(workIni()).find("NormalTermination=1"), std::string::npos);
}

// The login of a station with a password.
class LoginRun : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    std::string ini = read(installFile("YORVANE.INI"));
    const auto at = ini.find("\nprompt=no");
    ASSERT_NE(at, std::string::npos);
    ini.replace(at, 10, "\nprompt=yes");
    std::ofstream(installFile("YORVANE.INI"), std::ios::binary) << ini;
    std::string def = read(installFile("CONTROL.DEF"));
    const auto first = def.find("DEMO");
    ASSERT_NE(first, std::string::npos);
    def.insert(first, std::string("SYS TEST") + std::string(36, ' ') +
                          "\n       2   1   1   1   0   0   0\n");
    std::ofstream(installFile("CONTROL.DEF"), std::ios::binary) << def;
  }
  static void answer(std::initializer_list<const char*> typed) {
    for (const char* t : typed) yv::test::answerDialogBox(yv::login::kOkId, t);
  }
};

TEST_F(LoginRun, ThreeWrongPasswordsStopTheProgramWithAFailure) {
  EXPECT_EXIT(
      {
        answer({"sys", "nope", "nope", "nope"});
        run({"yorvane"}, reportStartState);
      },
      ExitedWithCode(yv::kExitFatalStop), "");
  EXPECT_EQ(reported().count("loop"), 0u);
}

class QuitQuestion : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    yv::test::clearShownBoxes();
    Command_Loop = Command_Loop_State();
  }
  void TearDown() override {
    Journal.journalSwitch = 0;
    Drawing_Counts.inUse(yv::kPointClass) = 0;
    ShippedData::TearDown();
  }
  bool normalTerminationWritten() const {
    return read(work() + "/INIFILES/YORVANE.INI").find("NormalTermination=1") != std::string::npos;
  }
};

TEST_F(QuitQuestion, StayingWritesNothingAndLeavingWritesNormalTermination) {
  unsavedChanges();
  yv::test::queueBoxAnswer(yv::answer::No);
  EXPECT_EQ(tcQuit(0), 0);
  EXPECT_EQ(Command_Loop.Quit_Requested, 0);
  EXPECT_FALSE(normalTerminationWritten());
  yv::test::queueBoxAnswer(yv::answer::Yes);
  EXPECT_EQ(tcQuit(0), kEndLoop);
  EXPECT_EQ(Command_Loop.Quit_Requested, 1);
  EXPECT_TRUE(normalTerminationWritten());
  EXPECT_EQ(yv::test::shownBoxes().size(), 2u);
}

TEST_F(QuitQuestion, NoQuestionWithoutChangesOrWhenAskedNotTo) {
  EXPECT_EQ(tcQuit(0), kEndLoop);
  Journal.journalSwitch = 1;
  EXPECT_EQ(tcQuit(1), kEndLoop);
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_TRUE(normalTerminationWritten());
}
}  // namespace

namespace {
void reportAtExit() {
  // The records read at the exit are made first, so that they outlive the
  // exit handler.
  yv::test::shownBoxes();
  yv::lastFileCommand();
  yv::textWindowLines();
  std::atexit([] {
    report("boxes", static_cast<int>(yv::test::shownBoxes().size()));
    report("engineUp", gxEngineUp() ? 1 : 0);
    report("fileCalls", yv::lastFileCommand().calls);
    int naming = 0;
    for (const std::string& line : yv::textWindowLines())
      if (line.find("a.dta") != std::string::npos) ++naming;
    report("naming", naming);
    report("kind", Command_Line_Kind);
  });
}

// Without the print library the engine still starts and the command-line
// file is still opened; one box says why the program ends, and it ends
// without running the command loop.
TEST_F(ProgramRun, WithoutThePrintLibraryTheStartStillRunsWholeBeforeTheEnd) {
  fs::remove(installFile("libYVDLL.so"));
  EXPECT_EXIT(
      {
        reportAtExit();
        run({"yorvane", "a.dta"}, reportStartState);
      },
      ExitedWithCode(yv::kExitNoLibrary), "");
  const auto r = reported();
  EXPECT_EQ(r.count("loop"), 0u);
  EXPECT_EQ(r.at("boxes"), "1");
  EXPECT_EQ(r.at("engineUp"), "1");
  // The store named is looked at: it is not there, which is said once.
  EXPECT_EQ(r.at("naming"), "1");
  EXPECT_EQ(r.at("fileCalls"), "0");
  EXPECT_EQ(r.at("kind"), "1");
}

// With NOWRITEPROFILE set in the installation's INI file a whole run, quit
// included, writes no key: the work copy made at the first start stays the
// installation's file byte for byte.
TEST_F(ProgramRun, NoWriteProfileKeepsEveryIniFileAsItWas) {
  setInstallKey("NOWRITEPROFILE", "1");
  const std::string installed = read(installFile("YORVANE.INI"));
  EXPECT_EXIT(run({"yorvane"}, chooseExit), ExitedWithCode(0), "");
  EXPECT_EQ(read(installFile("YORVANE.INI")), installed);
  ASSERT_TRUE(fs::exists(workIni()));
  EXPECT_EQ(read(workIni()), installed);
}
// Without the prompt file the program ends before tracing is switched on
// and before any window is made.
TEST_F(ProgramRun, WithoutThePromptFileNoTraceIsStarted) {
  fs::create_directories(work() + "/INIFILES");
  fs::copy_file(installFile("YORVANE.INI"), workIni());
  ::setenv("_YVDEB", "1", 1);
  EXPECT_EXIT(
      {
        reportAtExit();
        run({"yorvane"}, reportStartState);
      },
      ExitedWithCode(yv::kExitNoPromptFile), "");
  ::unsetenv("_YVDEB");
  EXPECT_FALSE(fs::exists(root() + "/trace"));
  EXPECT_EQ(reported().at("boxes"), "1");
  EXPECT_EQ(reported().at("engineUp"), "0");
}

// The start-up follow-up runs on the drawing window's first timer-3 tick,
// once the command loop waits: here the home page of STARTUP.INI.
TEST_F(ProgramRun, TimerThreeRunsTheStartUpDrawingsOnceTheLoopWaits) {
  std::ofstream(installFile("STARTUP.INI"), std::ios::binary)
      << "[SubDrawings]\nLoadAtStart=1\nStartInHotLinkMode=0\n";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    report("homeBefore", yv::homePageCalls());
                    std::atexit([] { report("homeAfter", yv::homePageCalls()); });
                    yv::test::postMenuCommandLater(kExitCommand, 1500);
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("homeBefore"), "0");
  EXPECT_EQ(r.at("homeAfter"), "1");
}

}  // namespace
