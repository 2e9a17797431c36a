// File > Save As, Save Overwrite and Open of sub-drawings in the running
// program, headless: two lines drawn with Line > Add are saved into a new
// drawing store named at the file-name prompt, the drawing is cleared, and
// File > Open brings the same lines back under the saved name; Save
// Overwrite writes the grown drawing back into its entry; a file that is no
// drawing store leaves the drawing as it was. Line > Eliminate Duplicate
// deletes a repeated line. Each run ends the process, so it runs in a death
// test; what it saw goes to a report file. A second pair of runs: the first
// saves two lines into a new store, backs them up into slot 1, clears the
// drawing and retrieves them, and reads a coordinate file with File > Open >
// XYZ; the second run's File > Open > Sub-Drawing finds the same points and
// lines under the saved name and draws them (a golden picture).
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "files/backup_commands.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "gui/application_dialogs.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kSaveOverwrite = 112;
constexpr int kLineAdd = 283, kExitCommand = 185;
constexpr int kOpenXyz = 106, kBackup = 114, kRetrieve = 115;
constexpr int kRightButton = 2;
constexpr int kChain[3][2] = {{60, 60}, {220, 60}, {220, 180}};

std::string& folder() {
  static std::string f;
  return f;
}
std::string store() { return folder() + "/PLANS.DTA"; }
std::string noStore() { return folder() + "/NOISE.DTA"; }

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }

std::string linesText() { return frametest::liveLinesText(); }

void reportDrawing(const std::string& when) {
  report(when, linesText());
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  report(when + "Said", said);
  report(when + "Name", std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The store's name typed into the file-name prompt.
void typeStoreName(const std::string& file) { yv::test::answerInDialog(file); }

void clearAndOpen(const std::string& file, bool (*done)(), void (*next)()) {
  Clear_Drawing(0);
  typeStoreName(file);
  yv::test::chooseInDialog(1);  // the entry
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen(done, next);
}

void openNoStore() {
  reportDrawing("overwritten");
  const std::string before = linesText();
  report("beforeNoise", before);
  std::ofstream(noStore(), std::ios::binary) << std::string(1500, '\x5a');
  yv::test::clickInDialog(yv::prompt_form::kOk);  // add to the drawing: yes
  typeStoreName(noStore());                       // no entry is ever asked for
  // The file does not open as a store: the name is asked again, and the
  // user gives up.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         reportDrawing("afterNoise");
                         leave();
                       });
                     });
}

void overwrite() {
  reportDrawing("opened");
  // One more line, then Save Overwrite and a fresh open of the entry.
  yv::test::postMenuCommand(kLineAdd);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(60, 180);
    yv::test::clickInDrawingWindow(120, 120);
    yv::test::clickInDrawingWindow(300, 200, kRightButton);
    yv::test::clickInDrawingWindow(300, 200, kRightButton);
    yv::test::runWhenIdle([] {
      reportDrawing("grown");
      yv::test::clickInDialog(yv::prompt_form::kOk);  // save under this name: yes
      yv::test::postMenuCommand(kSaveOverwrite);
      frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                         [] {
                           yv::test::runWhenIdle([] {
                             clearAndOpen(
                                 store(), [] { return liveLines() == 3; }, openNoStore);
                           });
                         });
    });
  });
}

void saveAs() {
  reportDrawing("drawn");
  typeStoreName(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("GROUND");             // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         reportDrawing("saved");
                         clearAndOpen(
                             store(), [] { return liveLines() == 2; }, overwrite);
                       });
                     });
}

// Line > Add through the points of the chain, then the next step.
void drawChain(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  yv::test::runWhenIdle([] {
    yv::test::postMenuCommand(kLineAdd);
    yv::test::runWhenIdle([] {
      for (const auto& p : kChain) yv::test::clickInDrawingWindow(p[0], p[1]);
      yv::test::clickInDrawingWindow(300, 200, kRightButton);
      yv::test::clickInDrawingWindow(300, 200, kRightButton);
      yv::test::runWhenIdle(after);
    });
  });
}

void drawSaveOpen() { drawChain(saveAs); }

// Line > Eliminate Duplicate > Same End Coordinates on a drawing of a line,
// its reversed copy and a line beside them.
constexpr int kSameEndCoordinates = 304;

void eliminateDuplicates() {
  yv::test::runWhenIdle([] {
    int st = 0;
    auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
    const int a = point(10, 10), b = point(40, 30), c = point(40, 30), d = point(10, 10);
    const int e = point(10, 40);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    yv::drawing::newLineRecord(c, d, 3, 1, st);
    yv::drawing::newLineRecord(a, e, 3, 1, st);
    report("before", linesText());
    yv::test::postMenuCommand(kSameEndCoordinates);
    frametest::runWhen([] { return liveLines() == 2; },
                       [] {
                         report("after", linesText());
                         leave();
                       });
  });
}

// The second pair of runs.
std::string pointsText() {
  std::string text;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    text += std::to_string(std::lround(x * 100)) + "," + std::to_string(std::lround(y * 100)) +
            "," + std::to_string(std::lround(z * 100)) + ";";
  }
  return text;
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void openXyz() {
  reportDrawing("retrieved");
  Clear_Drawing(0);
  const std::string xyz = folder() + "/SMALL.XYZ";
  std::ofstream(xyz) << "**** POINTS\n 10 10 0\n 40 10 0\n 40 30 5\n"
                     << "**** LINXYZ POINTS\n 1 0 3\n 1 2\n 1 0 3\n 2 3\n**** END\n";
  typeStoreName(xyz);
  yv::test::postMenuCommand(kOpenXyz);
  frametest::runWhen([] { return liveLines() == 2; },
                     [] {
                       report("xyzPoints", pointsText());
                       report("xyzLines", linesText());
                       leave();
                     });
}

void backUpAndRetrieve() {
  reportDrawing("saved");
  yv::test::clickInDialog(yv::backup_chooser::kFirstSlotButton);  // slot 1
  yv::test::postMenuCommand(kBackup);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         // The slot's picture: a TIFF file of the drawing area.
                         std::ifstream picture(yv::hostFileName(yv::backups::slotPicture(1)),
                                               std::ios::binary);
                         char head[4] = {};
                         picture.read(head, 4);
                         report("slotPicture", std::string(head, 4) == std::string("II*\0", 4));
                         Clear_Drawing(0);  // the change: nothing left
                         report("cleared", linesText());
                         yv::test::clickInDialog(yv::backup_chooser::kFirstSlotButton);
                         yv::test::postMenuCommand(kRetrieve);
                         frametest::runWhen([] { return liveLines() == 2; }, openXyz);
                       });
                     });
}

void saveDrawnChain() {
  reportDrawing("drawn");
  report("drawnPoints", pointsText());
  typeStoreName(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("GROUND");
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] { yv::test::runWhenIdle(backUpAndRetrieve); });
}

void drawAndSave() { drawChain(saveDrawnChain); }

void openInASecondRun() {
  yv::test::runWhenIdle([] {
    typeStoreName(store());
    yv::test::chooseInDialog(1);
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return liveLines() == 2; },
                       [] {
                         yv::test::runWhenIdle([] {
                           reportDrawing("second");
                           report("secondPoints", pointsText());
                           report("picture", yv::test::drawingWindowDifference(
                                                 reference("file_open_sub_drawing.png")));
                           leave();
                         });
                       });
  });
}

// File > Save As > Sub-Drawing with a store name longer than the field: the
// name is refused with a message and asked again, and the user gives up.
std::string tooLongStore() {
  std::string name = folder() + "/";
  while (name.size() < 240) name += "DEEP/";
  return name + std::string(299 - name.size() - 4, 'L') + ".DTA";
}

void saveUnderATooLongName() {
  reportDrawing("drawn");
  std::filesystem::create_directories(std::filesystem::path(tooLongStore()).parent_path());
  typeStoreName(tooLongStore());
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         std::string said;
                         for (const std::string& line : yv::shownMessageLines()) said += line + "/";
                         report("refusedSaid", said);
                         leave();
                       });
                     });
}

class FileOpenSaveRun : public frametest::ProgramRunBase {};

TEST_F(FileOpenSaveRun, EliminateDuplicateDeletesTheRepeatedLineOnly) {
  EXPECT_EXIT(run({"yorvane"}, eliminateDuplicates), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not come back from the command";
  EXPECT_EQ(r.at("before"), "1000,1000>4000,3000;4000,3000>1000,1000;1000,1000>1000,4000;");
  EXPECT_EQ(r.at("after"), "1000,1000>4000,3000;1000,1000>1000,4000;");
}

TEST_F(FileOpenSaveRun, SavedLinesComeBackAndADamagedFileChangesNothing) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, drawSaveOpen), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("drawn")) << "the run did not draw";
  ASSERT_TRUE(r.count("opened")) << "the run did not come back from the open";
  EXPECT_NE(r.at("drawn"), "");
  EXPECT_EQ(r.at("saved"), r.at("drawn"));
  EXPECT_EQ(r.at("savedName"), "GROUND");
  EXPECT_EQ(r.at("opened"), r.at("drawn"));
  EXPECT_EQ(r.at("openedName"), "GROUND");
  ASSERT_TRUE(r.count("afterNoise")) << "the run did not come back from the overwrite";
  EXPECT_NE(r.at("grown"), r.at("drawn"));
  EXPECT_EQ(r.at("overwritten"), r.at("grown"));
  EXPECT_EQ(r.at("afterNoise"), r.at("beforeNoise"));
  EXPECT_EQ(r.at("afterNoiseName"), "GROUND");
  EXPECT_NE(r.at("afterNoiseSaid").find("NOISE.DTA"), std::string::npos) << r.at("afterNoiseSaid");
}

TEST_F(FileOpenSaveRun, ASecondRunOpensWhatTheFirstSavedBackedUpAndRetrieved) {
  folder() = root();
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("xyzLines")) << "the first run did not come back from File > Open > XYZ";
  EXPECT_NE(r.at("drawn"), "");
  EXPECT_EQ(r.at("saved"), r.at("drawn"));
  EXPECT_EQ(r.at("slotPicture"), "1");
  EXPECT_EQ(r.at("cleared"), "");
  EXPECT_EQ(r.at("retrieved"), r.at("drawn"));
  EXPECT_EQ(r.at("retrievedName"), "GROUND");
  EXPECT_EQ(r.at("xyzPoints"), "1000,1000,0;4000,1000,0;4000,3000,500;");
  EXPECT_EQ(r.at("xyzLines"), "1000,1000>4000,1000;4000,1000>4000,3000;");
  EXPECT_EXIT(run({"yorvane"}, openInASecondRun), ExitedWithCode(0), "");
  const auto second = reported();
  ASSERT_TRUE(second.count("picture")) << "the second run did not come back from the open";
  EXPECT_EQ(second.at("second"), r.at("drawn"));
  EXPECT_EQ(second.at("secondPoints"), r.at("drawnPoints"));
  EXPECT_EQ(second.at("secondName"), "GROUND");
  EXPECT_EQ(second.at("picture"), "");
}

TEST_F(FileOpenSaveRun, SaveAsUnderANameLongerThanTheFieldWritesNothing) {
  folder() = root() + "/long";
  std::filesystem::create_directories(folder());
  ASSERT_EQ(tooLongStore().size(), 299u);
  EXPECT_EXIT(run({"yorvane"}, [] { drawChain(saveUnderATooLongName); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("refusedSaid")) << "the run did not come back from File > Save As";
  EXPECT_NE(r.at("drawn"), "");
  EXPECT_NE(r.at("refusedSaid").find(std::strerror(ENAMETOOLONG)), std::string::npos)
      << r.at("refusedSaid");
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder()))
    EXPECT_FALSE(e.is_regular_file()) << e.path();
}

}  // namespace
