// File > Save As > DXF in the running program, headless: the fixture
// drawing is written after the user typed the name into the file prompt,
// said yes to creating the file and chose the release in the options
// dialog. ezdxf reads the file and finds nothing to mend, and its layers
// and entities are the drawing's. Cancel in the options dialog writes
// nothing; Save As > DWG says that DWG cannot be written and writes a DXF;
// a save with GenerateDXF=1 writes the DXF beside the store without a
// question. Each run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/text_window.h"
#include "console/prompt_form.h"
#include "exchange/export_driver.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/ezdxf_drawing.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/export_fixture_drawing.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kSaveAsSubDrawing = 107, kSaveAsDxf = 109, kSaveAsDwg = 110, kExitCommand = 185;
constexpr int kR12Line = 0, kR2018Line = 8;  // lines of the options dialog's release list

// What the run does, set by the test before it starts the program.
struct Scenario {
  std::string out;  // the name typed into the file prompt
  int releaseLine = kR2018Line;
  bool cancelOptions = false;
  std::string store;  // Save As > Sub-Drawing into this store
};
Scenario& scenario() {
  static Scenario s;
  return s;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}
bool answered() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  report("said", said());
  std::string boxes;
  for (const std::string& b : yv::test::messageBoxTextsShown()) boxes += b + "/";
  std::replace(boxes.begin(), boxes.end(), '\n', '|');
  report("boxes", boxes);
  report("dxfName", yv::usedText(Export_Default_Names.dxf.view()));
  report("dwgName", yv::usedText(Export_Default_Names.dwg.view()));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void whenAnswered() {
  frametest::runWhen(answered, [] { yv::test::runWhenIdle(leave); });
}

// The name typed, the new file agreed to, the release chosen and OK (or
// Cancel) clicked in the options dialog.
void answerExport(bool askCreate) {
  const Scenario& s = scenario();
  yv::test::answerInDialog(s.out);
  if (askCreate) yv::test::clickInDialog(yv::prompt_form::kOk);
  if (s.cancelOptions) {
    yv::test::clickInDialog(yv::dwg_options::kCancelId);
  } else {
    yv::test::selectInDialog(yv::dwg_options::kVersionList, s.releaseLine);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
  }
}

void saveAsDxf() {
  yv::test::runWhenIdle([] {
    frametest::buildExportFixture();
    answerExport(true);
    yv::test::postMenuCommand(kSaveAsDxf);
    whenAnswered();
  });
}

void saveAsDwg() {
  yv::test::runWhenIdle([] {
    frametest::buildExportFixture();
    yv::test::answerNextMessageBoxOk();  // the notice: DWG cannot be written
    answerExport(true);
    yv::test::postMenuCommand(kSaveAsDwg);
    whenAnswered();
  });
}

void saveWithGenerateDxf() {
  yv::test::runWhenIdle([] {
    frametest::buildExportFixture();
    yv::test::answerInDialog(scenario().store);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
    yv::test::chooseInDialog(1);                    // the first free entry
    yv::test::answerInDialog("GROUND");             // its name
    yv::test::postMenuCommand(kSaveAsSubDrawing);
    whenAnswered();
  });
}

class DxfExportRun : public frametest::ProgramRunBase {
 protected:
  // The shipped dxf.ini, and the work folder's copy the export writes its
  // options back into (and finds first).
  std::string dxfIni() const { return install() + "/INIFILES/dxf.ini"; }
  std::string workDxfIni() const { return work() + "/INIFILES/dxf.ini"; }
  // Puts key=value into the section of an initialisation file (made when
  // missing).
  static void setKey(const std::string& file, const std::string& section, const std::string& line) {
    std::string text = read(file);
    const std::string head = "[" + section + "]";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
      text += "\n" + head + "\n" + line + "\n";
    else
      text.insert(at + head.size(), "\n" + line);
    std::ofstream(file, std::ios::binary) << text;
  }
  // The referee's verdict on a written file, with its entities by kind and
  // its layers.
  static void expectSound(const std::string& file, const char* acadver, bool r12 = false) {
    ASSERT_TRUE(fs::exists(file)) << file;
    const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(file);
    ASSERT_TRUE(v.ran) << file;
    EXPECT_EQ(v.errors, 0) << file;
    EXPECT_EQ(v.fixes, 0) << file;
    for (const std::string& f : v.findings) ADD_FAILURE() << file << ": " << f;
    if (acadver[0] != 0) { EXPECT_EQ(yv::test::fileAcadver(file), acadver) << file; }
    // Layers and colours: WALLS in pen 3, the off layer HIDDEN written too
    // (IgnoreLayerOffEntities is off) in pen 5, and the layer "0".
    const auto layers = yv::test::linesStarting(v, "LAYER\t");
    for (const char* layer : {"LAYER\t0\t7\t", "LAYER\tWALLS\t3\t", "LAYER\tHIDDEN\t5\t"}) {
      EXPECT_TRUE(std::any_of(layers.begin(), layers.end(),
                              [&](const std::string& l) { return l.rfind(layer, 0) == 0; }))
          << layer << " in " << file;
    }
    // The entities of model space by kind, layer and colour.
    const struct {
      const char* prefix;
      int count;
    } entities[] = {
        {"ENT\t*MODEL\tLINE\tWALLS\t1\t0.000000 0.000000 ", 1},  // plain, pen 1
        {"ENT\t*MODEL\tLINE\tWALLS\t2\t", 1},                    // dashed, pen 2
        {"ENT\t*MODEL\tLINE\tWALLS\t4\t", 1},                    // arrow ends, pen 4
        {"ENT\t*MODEL\tLINE\tHIDDEN\t", 1},                      // on the off layer
        {"ENT\t*MODEL\tCIRCLE\tWALLS\t", 2},
        // R12 has no ELLIPSE: there the ellipse is a block of its own, inserted.
        {"ENT\t*MODEL\tELLIPSE\tWALLS\t", r12 ? 0 : 1},
        {"ENT\t*MODEL\tINSERT\tWALLS\t", r12 ? 1 : 0},
        {"ENT\t*MODEL\tPOLYLINE\tWALLS\t", 1},  // the curve
    };
    for (const auto& e : entities) {
      EXPECT_EQ(static_cast<int>(yv::test::linesStarting(v, e.prefix).size()), e.count)
          << e.prefix << " in " << file;
    }
  }
};

TEST_F(DxfExportRun, SaveAsDxfWritesTheDrawingInTheChosenReleaseAndEncoding) {
  const struct {
    const char* what;
    int line;
    bool binary;
    const char* acadver;
    const char* release;
  } cases[] = {{"R2018", kR2018Line, false, "AC1032", "12"},
               {"R12", kR12Line, false, "AC1009", "4"},
               {"R2018 binary", kR2018Line, true, "", "12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.binary) {
      for (const std::string& ini : {dxfIni(), workDxfIni()})
        if (fs::exists(ini)) setKey(ini, "DefaultsOut", "BinaryDxf=1");
    }
    scenario() = Scenario{};
    scenario().out = work() + "/PLAN.DXF";
    scenario().releaseLine = c.line;
    std::remove(frametest::reportFile().c_str());
    EXPECT_EXIT(run({"yorvane"}, saveAsDxf), ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("said")) << "the run did not come back from the export";
    EXPECT_NE(r.at("said").find("DXF translation finished"), std::string::npos) << r.at("said");
    EXPECT_EQ(r.at("dxfName"), scenario().out);
    expectSound(scenario().out, c.acadver, c.line == kR12Line);
    // As another program draws it.
    if (c.line == kR2018Line && !c.binary) {
      const std::string png = work() + "/PLAN.PNG";
      ASSERT_TRUE(yv::test::ezdxfDraw(scenario().out, png)) << "ezdxf draw (python3-matplotlib?)";
      EXPECT_EQ(yv::test::differenceFromReference(png, "dxf_export_plan.png"), "");
    }
    if (c.binary) {
      std::ifstream in(scenario().out, std::ios::binary);
      std::string sentinel(18, '\0');
      in.read(sentinel.data(), 18);
      EXPECT_EQ(sentinel, "AutoCAD Binary DXF");
    }
    // The options are written back: the release chosen.
    const std::string ini = read(workDxfIni());
    EXPECT_NE(ini.find("[DefaultsOut]"), std::string::npos);
    EXPECT_NE(ini.find(std::string("Acadver=") + c.release), std::string::npos) << ini;
    fs::remove(scenario().out);
  }
}

TEST_F(DxfExportRun, CancelInTheOptionsDialogWritesNoFile) {
  scenario() = Scenario{};
  scenario().out = work() + "/PLAN.DXF";
  scenario().cancelOptions = true;
  EXPECT_EXIT(run({"yorvane"}, saveAsDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("said")) << "the run did not come back from the export";
  EXPECT_NE(r.at("said").find("Import/export cancelled"), std::string::npos) << r.at("said");
  EXPECT_EQ(r.at("said").find("DXF translation finished"), std::string::npos);
  EXPECT_FALSE(fs::exists(scenario().out));
}

TEST_F(DxfExportRun, SaveAsDwgSaysDwgCannotBeWrittenAndWritesADxf) {
  scenario() = Scenario{};
  scenario().out = work() + "/SITE.DXF";
  EXPECT_EXIT(run({"yorvane"}, saveAsDwg), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not come back from the export";
  EXPECT_NE(r.at("boxes").find("DWG files cannot be written: the drawing is written as DXF"),
            std::string::npos)
      << r.at("boxes");
  EXPECT_EQ(r.at("dwgName"), scenario().out);
  EXPECT_EQ(r.at("dxfName"), "DXFFILE");
  expectSound(scenario().out, "");
}

TEST_F(DxfExportRun, ASaveWithGenerateDxfWritesTheDxfBesideTheStoreWithoutAsking) {
  setKey(installFile("YORVANE.INI"), "miscellaneous", "GenerateDXF=1");
  scenario() = Scenario{};
  scenario().store = work() + "/HOUSE.DTA";
  EXPECT_EXIT(run({"yorvane"}, saveWithGenerateDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("said")) << "the run did not come back from the save";
  const std::string dxf = work() + "/HOUSE___GROUND.DXF";
  EXPECT_EQ(r.at("dxfName"), dxf);
  expectSound(dxf, "");
}

}  // namespace
