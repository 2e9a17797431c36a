// File > Open > DXF in the running program, headless: the fixture's name is
// typed into the file prompt and the options dialog is confirmed; the
// drawing then holds the file's lines, faces and layers, the message window
// names the release and the time taken, and the drawing area shows it (a
// golden picture). A damaged file is refused with its line number and the
// drawing stays; the next import asks over the unsaved drawing first (No
// keeps it, Yes imports). File > Import with the same DXF and the same DXF
// named on the command line give the same drawing. Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDxf = 103, kFileImport = 174, kExitCommand = 185;
constexpr const char* kFixture = "import_plan_ac1015.dxf";

std::string& folder() {
  static std::string f;
  return f;
}
std::string plan() { return folder() + "/PLAN.DXF"; }
std::string damaged() { return folder() + "/DAMAGED.DXF"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + kFixture);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture with a group code that is no number after its first LINE;
// the line number of that code.
int writeDamaged() {
  std::string text = fixtureText();
  const std::size_t at = text.find("\nLINE\n") + 6;
  text.insert(at, "abc\nnoise\n");
  std::ofstream(damaged(), std::ios::binary) << text;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }
bool imported() { return liveLines() > 0 && yv::test::dialogStepsLeft() == 0; }
bool answered() { return yv::test::dialogStepsLeft() == 0; }

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void reportDrawing(const std::string& when) {
  report(when, frametest::liveLinesText());
  report(when + "Planes", Drawing_Counts.inUse(yv::kPlaneClass));
  report(when + "Layers",
         std::to_string(Find_Layer("WALLS", 0) > 0) + std::to_string(Find_Layer("DOORS", 0) > 0));
  report(when + "Said", said());
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// File > Open > DXF with the name typed and the options confirmed.
void openDxf(const std::string& file) {
  yv::test::answerInDialog(file);
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  yv::test::postMenuCommand(kOpenDxf);
}

void unsavedYes() {
  reportDrawing("keptByNo");
  yv::test::answerInDialog(plan());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the unsaved drawing goes
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  yv::test::postMenuCommand(kOpenDxf);
  frametest::runWhen(answered, [] {
    yv::test::runWhenIdle([] {
      reportDrawing("afterYes");
      leave();
    });
  });
}

void unsavedNo() {
  reportDrawing("afterDamaged");
  report("boxes", [] {
    std::string t;
    for (const std::string& b : yv::test::messageBoxTextsShown()) t += b + "/";
    std::replace(t.begin(), t.end(), '\n', '|');  // one line of the report
    return t;
  }());
  yv::clearTextWindowLines();
  yv::test::answerInDialog(plan());
  yv::test::clickInDialog(yv::prompt_form::kNo);  // keep the unsaved drawing
  yv::test::postMenuCommand(kOpenDxf);
  frametest::runWhen(answered, [] { yv::test::runWhenIdle(unsavedYes); });
}

void openDamaged() {
  reportDrawing("opened");
  report("picture", yv::test::drawingWindowDifference(reference("dxf_import_open.png")));
  report("damagedLine", writeDamaged());
  yv::clearTextWindowLines();
  yv::test::answerNextMessageBoxOk();
  yv::test::answerInDialog(damaged());
  yv::test::postMenuCommand(kOpenDxf);
  frametest::runWhen(answered, [] { yv::test::runWhenIdle(unsavedNo); });
}

void openAndDamage() {
  yv::test::runWhenIdle([] {
    std::ofstream(plan(), std::ios::binary) << fixtureText();
    openDxf(plan());
    frametest::runWhen(imported, [] { yv::test::runWhenIdle(openDamaged); });
  });
}

void fileImport() {
  yv::test::runWhenIdle([] {
    std::ofstream(plan(), std::ios::binary) << fixtureText();
    yv::test::answerFileChooser(plan());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kFileImport);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        reportDrawing("imported");
        report("picture", yv::test::drawingWindowDifference(reference("dxf_import_open.png")));
        leave();
      });
    });
  });
}

void commandLineImported() {
  frametest::runWhen(imported, [] {
    yv::test::runWhenIdle([] {
      reportDrawing("imported");
      report("picture", yv::test::drawingWindowDifference(reference("dxf_import_open.png")));
      leave();
    });
  });
}

constexpr const char* kLines = "0,0>10000,0;10000,0>10000,6000;";

class DxfImportRun : public frametest::ProgramRunBase {};

TEST_F(DxfImportRun, FileOpenDxfImportsTheDrawingAndADamagedFileLeavesIt) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openAndDamage), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("opened")) << "the run did not come back from the import";
  const std::string& lines = r.at("opened");
  EXPECT_EQ(lines.substr(0, std::string(kLines).size()), kLines) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ';'), 5) << lines;
  EXPECT_EQ(r.at("openedPlanes"), "3");
  EXPECT_EQ(r.at("openedLayers"), "11");
  const std::string& s = r.at("openedSaid");
  EXPECT_NE(s.find("Release AC1015"), std::string::npos) << s;
  EXPECT_NE(s.find("Time taken: "), std::string::npos) << s;
  // The CIRCLE is translated.
  EXPECT_EQ(s.find("CIRCLE"), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
  // The damaged file: its line named, the drawing as it was.
  ASSERT_TRUE(r.count("afterDamaged"));
  EXPECT_EQ(r.at("afterDamaged"), lines);
  EXPECT_NE(r.at("boxes").find(r.at("damagedLine")), std::string::npos) << r.at("boxes");
  // The unsaved drawing: No keeps it, Yes imports the file again.
  ASSERT_TRUE(r.count("keptByNo"));
  EXPECT_EQ(r.at("keptByNo"), lines);
  EXPECT_NE(r.at("keptByNoSaid").find("Import/export cancelled"), std::string::npos)
      << r.at("keptByNoSaid");
  ASSERT_TRUE(r.count("afterYes"));
  EXPECT_EQ(r.at("afterYes"), lines);
}

TEST_F(DxfImportRun, FileImportWithADxfGivesTheSameDrawing) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, fileImport), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("imported")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("imported").substr(0, std::string(kLines).size()), kLines);
  EXPECT_EQ(r.at("importedPlanes"), "3");
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(DxfImportRun, ADxfNamedOnTheCommandLineIsImportedWithoutAPrompt) {
  folder() = work();
  fs::create_directories(folder());
  std::ofstream(plan(), std::ios::binary) << fixtureText();
  EXPECT_EXIT(
      {
        // The import starts before the command loop: its options dialog is
        // answered as soon as it shows.
        yv::test::clickInDialog(yv::dwg_options::kOkId);
        run({"yorvane", plan()}, commandLineImported);
      },
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("imported")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("imported").substr(0, std::string(kLines).size()), kLines);
  EXPECT_EQ(r.at("importedPlanes"), "3");
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
