// The import's settings files in the running program, headless: File >
// Open > DXF with a dxflayer.ini and a dxf.ini in the work folder renames,
// restyles and switches off the drawing's layers as mapped (dxf.ini's
// MaxMappedLayers limiting the map, which says so in a box), and the
// drawing area shows it (a golden picture); a setting
// changed in the options dialog is in the work folder's dxf.ini afterwards,
// and the next run's dialog shows it. Each run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "exchange/line_weights.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;
namespace D = yv::dwg_options;

constexpr int kOpenDxf = 103, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
std::string plan() { return folder() + "/PLAN.DXF"; }

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/import_plan_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool imported() { return Drawing_Counts.inUse(yv::kLineClass) > 0 && answered(); }

// "pen,width word,style word,on" of a layer; "none" when the drawing has
// no layer of that name.
std::string layerFields(const std::string& name) {
  int number = Find_Layer(name, 0);
  if (number <= 0) return "none";
  std::string shown;
  int pen = 0, width = 0, style = 0, on = 0, background = 0;
  Get_Layer_Fields(number, shown, pen, width, style, on, background);
  return std::to_string(pen) + "," + std::to_string(width) + "," + std::to_string(style) + "," +
         std::to_string(on);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void reportLayers() {
  for (const char* name : {"MAUER", "WALLS", "DOORS", "Defpoints"}) report(name, layerFields(name));
  std::string boxes;
  for (const std::string& b : yv::test::messageBoxTextsShown()) boxes += b + "/";
  for (char& c : boxes)
    if (c == '\n') c = '|';
  report("boxes", boxes);
  report("picture", yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) +
                                                      "/dxf_import_layer_map.png"));
}

void openMapped() {
  yv::test::runWhenIdle([] {
    std::ofstream(plan(), std::ios::binary) << fixtureText();
    yv::test::answerInDialog(plan());
    yv::test::clickInDialog(D::kOkId);
    yv::test::answerNextMessageBoxOk();  // the layer map is full
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        reportLayers();
        leave();
      });
    });
  });
}

// The options changed as a user changes them: 4 decimal places of
// dimension texts, and the entities of frozen layers translated.
void openChangingOptions() {
  yv::test::runWhenIdle([] {
    std::ofstream(plan(), std::ios::binary) << fixtureText();
    yv::test::answerInDialog(plan());
    yv::test::typeInDialog(D::kDimPlacesEdit, "4");
    yv::test::clickInDialog(D::kFrozenBox);
    yv::test::clickInDialog(D::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, [] { yv::test::runWhenIdle(leave); });
  });
}

// The next run's dialog, looked at and cancelled.
void openLookingAtOptions() {
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog(plan());
    yv::test::lookAtDialog([](int row) {
      char places[80] = {};
      dlgGetText(row, D::kDimPlacesEdit, places, 79);
      report("places", places);
      report("frozen", dlgCheckState(row, D::kFrozenBox));
    });
    yv::test::clickInDialog(D::kCancelId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] { yv::test::runWhenIdle(leave); });
  });
}

std::string sectionOf(const std::string& text, const std::string& name) {
  const std::size_t at = text.find("\n[" + name + "]\n");
  if (at == std::string::npos) return {};
  const std::size_t end = text.find("\n[", at + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

class DxfImportSettingsRun : public frametest::ProgramRunBase {};

TEST_F(DxfImportSettingsRun, TheLayerMapRenamesRestylesAndSwitchesOffLayers) {
  folder() = work();
  fs::create_directories(folder());
  std::ofstream(folder() + "/dxflayer.ini") << "/* the drawing's layers */\n"
                                               "\"WALL*\" \"MAUER\" 5 2 3\n"
                                               "doors -1\n"
                                               "DEFPOINTS 4\n";
  std::ofstream(folder() + "/dxf.ini") << "[DefaultsIn]\nMaxMappedLayers=2\nSaveDefaults=0\n";
  EXPECT_EXIT(run({"yorvane"}, openMapped), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("MAUER")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("WALLS"), "none");
  // Pen 5, the width of index 3 (70), style 2 (the record's word 3), on.
  const int width = Map_Code_12(dwg_line_weight_code(70) + 1);
  EXPECT_EQ(r.at("MAUER"), "5," + std::to_string(width) + ",3,1");
  const std::string doors = r.at("DOORS");
  ASSERT_NE(doors, "none");
  EXPECT_EQ(doors.substr(doors.rfind(',') + 1), "0") << doors << ": switched off";
  // The third line is beyond the map's two entries: Defpoints keeps the
  // pen of its colour 7.
  EXPECT_EQ(r.at("Defpoints").substr(0, 2), "7,") << r.at("Defpoints");
  EXPECT_NE(r.at("boxes").find("Layer map full"), std::string::npos) << r.at("boxes");
  // The walls drawn in pen 5 and line style 2, the doors not drawn.
  EXPECT_EQ(r.at("picture"), "");
  // SaveDefaults=0: only SaveDefaults is written back.
  std::ifstream in(folder() + "/dxf.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[DefaultsIn]\nMaxMappedLayers=2\nSaveDefaults=0\n");
}

TEST_F(DxfImportSettingsRun, AChangedOptionIsSavedAndShownAfterARestart) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openChangingOptions), ExitedWithCode(0), "");
  const std::string ini = read(work() + "/INIFILES/dxf.ini");
  const std::string section = sectionOf(ini, "DefaultsIn");
  EXPECT_NE(section.find("\nDefaultDimPlaces=4\n"), std::string::npos) << section;
  EXPECT_NE(section.find("\nDontTransFrozenEnts=0\n"), std::string::npos) << section;
  EXPECT_NE(section.find("\nChainLines=1,10,0.000001\n"), std::string::npos) << section;
  // The export's sections are as shipped.
  const std::string shipped = read(installFile("INIFILES/dxf.ini"));
  EXPECT_EQ(sectionOf(ini, "DefaultsOut"), sectionOf(shipped, "DefaultsOut"));
  EXPECT_EXIT(run({"yorvane"}, openLookingAtOptions), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("places")) << "the second run showed no options dialog";
  EXPECT_EQ(r.at("places"), "4");
  EXPECT_EQ(r.at("frozen"), "0");
}

}  // namespace
