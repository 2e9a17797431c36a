// The whole import on the engine side over a small drawing written by
// ezdxf (data/write_import_fixture.py): its records, layers and messages;
// a damaged file, the question over unsaved changes, a cancel in the
// options dialog and the one restart.
#include "exchange/dxf_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>

#include "base/directories.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/circle_record.h"
#include "database/plane_record.h"
#include "database/style_words.h"
#include "database/symbol_text.h"
#include "database/tests/dialog_windows.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/import_names.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"

namespace fs = std::filesystem;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Runs the whole import through YVRDXF on copies of the data files in a temporary home. Clicks for
// the dialogs are queued before the call that shows them, and dialogStepsLeft() being 0 afterwards
// proves that the dialog came up.
class DxfImport : public yv::test::ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    home_.emplace("dxf_import");
    root_ = home_->root();
    ASSERT_TRUE(yv::test::startDialogWindows());
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    home_.reset();
    ImportDrawingTest::TearDown();
  }
  // The fixture copied into the test's folder.
  std::string fixture(const std::string& name) const {
    const fs::path to = root_ / name;
    // Overwriting lets a test ask for the same data file again without an error.
    fs::copy_file(fs::path(YV_TEST_DATA) / name, to, fs::copy_options::overwrite_existing);
    return to.string();
  }
  // Imports the named file without the prompt (options given: quiet adds
  // no options dialog).
  static int import(const std::string& file, bool quiet = true) {
    // The name is set here and kNameGiven says so, which is why no file prompt appears. The status
    // starts at -99, so a 0 can only come from the import.
    Dxf_Import_Names.dxfName = file;
    int format = 0, picker = 0, status = -99;
    int options = yv::dxf_option::kNameGiven | (quiet ? yv::dxf_option::kQuietStart : 0);
    YVRDXF(format, picker, options, status);
    return status;
  }
  // This counts the records in use, not the highest number given out, so freed records do not add
  // to it.
  static int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }
  static int livePlanes() { return Drawing_Counts.inUse(yv::kPlaneClass); }
  fs::path root_;
  std::optional<yv::test::TempDataHome> home_;
};

TEST_F(DxfImport, TheDrawingsLinesPointsAndFacesBecomeItsRecords) {
  // The same plan is imported in two releases and has to give the same records; only the message
  // that names the release differs.
  const struct {
    const char* file;
    int releaseMessage;
  } cases[] = {{"import_plan_ac1015.dxf", 3167}, {"import_plan_ac1009.dxf", 3165}};
  for (const auto& c : cases) {
    yv::test::clearDrawingForFiles();
    // said() is searched for this file's messages below, so the lines of the round before have to
    // go.
    yv::clearTextWindowLines();
    ASSERT_EQ(import(fixture(c.file)), 0) << c.file << "\n"
                                          << said() << (boxes().empty() ? "" : boxes().back().text);
    // The LINE given twice is one line; the 3DFACE's three visible edges
    // are lines; SOLID and TRACE are filled ($FILLMODE 1), without lines.
    EXPECT_EQ(liveLines(), 5) << c.file;
    EXPECT_EQ(livePlanes(), 3) << c.file;
    const int walls = Find_Layer("WALLS", 0), doors = Find_Layer("DOORS", 0);
    // A layer that is not found must stop the test here, before its number is compared with the
    // layers of the lines.
    ASSERT_GT(walls, 0) << c.file;
    ASSERT_GT(doors, 0) << c.file;
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(1, style, colour, layerWord);
    EXPECT_EQ(yv::layerOfWord(layerWord), walls) << c.file;
    const auto first = linePoints().front();
    EXPECT_EQ(point(first.first), (std::array<double, 3>{0, 0, 0})) << c.file;
    EXPECT_EQ(point(first.second), (std::array<double, 3>{100, 0, 0})) << c.file;
    Get_Line_Attr_Full(2, style, colour, layerWord);
    EXPECT_EQ(yv::layerOfWord(layerWord), doors) << c.file;
    std::vector<int> kinds;
    for (int n = 1; n <= highest(yv::kPlaneClass); ++n) {
      // Load_Plane() brings record n into Current.plane, and freed records are passed over because
      // their numbers still lie below the highest.
      Load_Plane(n);
      if (Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree)
        kinds.push_back(Current.plane.rec.w[yv::plane::kKindHatch]);
    }
    // The planes come in file order: the 3DFACE has fill 0, and the filled SOLID and TRACE have 1
    // each.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 1})) << c.file;
    bool pointFound = false;
    // The number a point gets depends on what was stored before it, so the POINT is looked up by
    // its coordinates.
    for (int n = 1; n <= highest(yv::kPointClass); ++n)
      pointFound = pointFound || point(n) == std::array<double, 3>{50, 30, 0};
    EXPECT_TRUE(pointFound) << c.file;
    const std::string s = said();
    // Only the first 12 characters of the release message are compared, so what follows them is
    // left open.
    EXPECT_NE(s.find(yv::messageText(c.releaseMessage).substr(0, 12)), std::string::npos) << s;
    // The CIRCLE is a circle record about its centre.
    EXPECT_EQ(s.find("CIRCLE"), std::string::npos) << s;
    ASSERT_EQ(highest(yv::kCircleClass), 1) << c.file;
    Load_Circle(1);
    EXPECT_EQ(point(Current.circle.rec.w[yv::circle::kCentre]), (std::array<double, 3>{50, 30, 0}))
        << c.file;
    // The TEXT is a symbol string.
    EXPECT_EQ(s.find("Not translated yet"), std::string::npos) << s;
    ASSERT_EQ(highest(yv::kSymbolClass), 1) << c.file;
    EXPECT_EQ(yv::symbolText(1), "PLAN") << c.file;
    EXPECT_NE(s.find("Time taken: "), std::string::npos) << s;
    // The store takes the file's stem as it is written, so import_plan_ac1015.dxf gives
    // import_plan_ac1015.DTA.
    EXPECT_EQ(Dxf_Import_Names.storeName, fs::path(c.file).stem().string() + ".DTA");
  }
}

TEST_F(DxfImport, ADamagedFileNamesItsLineAndLeavesTheDrawing) {
  std::ifstream in(fixture("import_plan_ac1009.dxf"));
  std::stringstream text;
  text << in.rdbuf();
  std::string damaged = text.str();
  // The position just behind the first "LINE" line is where the reader expects a group code, so
  // the "abc" put there cannot be taken for a value.
  const std::size_t at = damaged.find("LINE\n") + 5;
  damaged.insert(at, "abc\nnoise\n");  // a group code that is no number
  const std::string file = (root_ / "DAMAGED.DXF").string();
  std::ofstream(file) << damaged;
  const int lineNumber =
      1 + static_cast<int>(std::count(damaged.begin(), damaged.begin() + at, '\n'));
  // One line is drawn beforehand, so the count of 1 after the failed import shows that the drawing
  // was not emptied.
  add(5, 5, 6, 6);
  EXPECT_NE(import(file), 0);
  EXPECT_EQ(liveLines(), 1) << "the drawing is as it was";
  ASSERT_FALSE(boxes().empty());
  EXPECT_NE(boxes().back().text.find(std::to_string(lineNumber)), std::string::npos)
      << boxes().back().text << " (line " << lineNumber << ")";
}

TEST_F(DxfImport, AnUnsavedDrawingIsAskedAboutFirst) {
  const std::string file = fixture("import_plan_ac1015.dxf");
  add(5, 5, 6, 6);
  Journal.journalSwitch = 1;  // the line is an unsaved change
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(import(file), yv::dxf_status::kCancelled);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the question was asked";
  EXPECT_EQ(liveLines(), 1) << "No keeps the drawing";
  EXPECT_EQ(Dxf_Import_Names.storeName, "");
  EXPECT_NE(said().find(yv::messageText(2419).substr(0, 23)), std::string::npos) << said();
  // The No changed nothing, so the line is still an unsaved change and the second import asks
  // again.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  EXPECT_EQ(import(file), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The count is 5 and not 6 because the line drawn by the test is replaced, not added to.
  EXPECT_EQ(liveLines(), 5) << "Yes: the drawing is the imported one";
}

TEST_F(DxfImport, CancelInTheOptionsDialogStopsTheImportBeforeTheDrawingIsEmptied) {
  const std::string file = fixture("import_plan_ac1015.dxf");
  add(5, 5, 6, 6);
  yv::test::clickInDialog(yv::dwg_options::kCancelId);
  // With quiet off, kQuietStart is left out and the options dialog comes up even though the file
  // name is given.
  EXPECT_EQ(import(file, false), yv::dxf_status::kCancelled);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the options dialog was shown";
  EXPECT_EQ(liveLines(), 1);
  EXPECT_EQ(Dxf_Import_Names.storeName, "") << "a cancel writes no store";
  // OK in the dialog: the import runs.
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  EXPECT_EQ(import(file, false), 0);
  EXPECT_EQ(liveLines(), 5);
}

TEST_F(DxfImport, ACancelledFilePromptOpensNothingAndSaysNothingMore) {
  add(5, 5, 6, 6);
  yv::resetPromptLine();
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  // The options are 0 here, unlike in import(), so the name is not taken as given and the file
  // prompt opens.
  int format = 0, picker = 0, options = 0, status = 0;
  YVRDXF(format, picker, options, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the file was asked for";
  EXPECT_EQ(liveLines(), 1);
  // A missing file counts as size 0, so trying to open one after the cancel would bring up message
  // 3181 as well.
  const std::string empty = yv::messageText(3181).substr(0, 20);
  for (const std::string& l : yv::shownMessageLines())
    EXPECT_EQ(l.find(empty), std::string::npos) << "no file, no empty-file message: " << l;
}

TEST_F(DxfImport, TheRestartRunsOnceWithTheAcisFlagSet) {
  // The options start at 0, so both bits checked below were set by dxfTakeRestart(). With
  // kNameGiven among them, the second run does not ask for the file again.
  int options = 0;
  ASSERT_TRUE(yv::dxfTakeRestart(options));
  EXPECT_EQ(options & yv::dxf_option::kForceConversion, yv::dxf_option::kForceConversion);
  EXPECT_EQ(options & yv::dxf_option::kNameGiven, yv::dxf_option::kNameGiven);
  EXPECT_EQ(Dxf_Import_State.acisSeen, 1);
  EXPECT_FALSE(yv::dxfTakeRestart(options)) << "a second request ends the import";
}

}  // namespace

namespace {

class DxfCancelCheck : public yv::test::ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    ASSERT_TRUE(yv::test::startDialogWindows());
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    ImportDrawingTest::TearDown();
  }
  // The calls until the check polls the input: the first 100 do not.
  static int callsUntilPoll() {
    for (int i = 1; i <= 100; ++i)
      if (Dxf_Check_Cancel() != 0) return i;
    return 0;
  }
};

TEST_F(DxfCancelCheck, APressWhileItemsAreReadAsksAndNoLetsTheImportRunOn) {
  // A press of the right button waits in the input: the 101st item asks.
  queue_locator_event(Screen_Setup.rightCode, 10, 10);
  // No click is queued yet although a press is waiting: these hundred calls must not reach the
  // question. The next call is the one that polls.
  EXPECT_EQ(callsUntilPoll(), 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(Dxf_Check_Cancel(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the stop question was asked";
  EXPECT_EQ(Dxf_Import_State.cancelled, 0);
  // After No the next question comes only 1,000,100 items later.
  queue_locator_event(Screen_Setup.rightCode, 10, 10);
  // The check polls once the counter passes 100, and -999999 plus 1,000,100 calls is 101.
  EXPECT_EQ(Dxf_Import_State.cancelCounter, -999999);
  // Setting the counter to 100 makes the very next call poll, which saves the test a million
  // calls.
  Dxf_Import_State.cancelCounter = 100;
  yv::test::clickInDialog(yv::prompt_form::kOk);
  EXPECT_EQ(Dxf_Check_Cancel(), 1) << "Yes stops the import";
  EXPECT_EQ(Dxf_Import_State.cancelled, 1);
  std::string text;
  for (const std::string& l : lines()) text += l + "\n";
  EXPECT_NE(text.find(yv::messageText(2476).substr(0, 14)), std::string::npos) << text;
}

TEST_F(DxfCancelCheck, WithoutAPressNothingIsAsked) {
  EXPECT_EQ(callsUntilPoll(), 0);
  EXPECT_EQ(Dxf_Check_Cancel(), 0);
  // A poll that finds no press starts the count again at 0, so the input is looked at every 101
  // calls; only a No sets it far back.
  EXPECT_EQ(Dxf_Import_State.cancelCounter, 0);
}

}  // namespace
