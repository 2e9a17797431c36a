// File > Open > DXF of a drawing with two layouts of viewports, in the
// running program, headless (fixture written by Debian's ezdxf,
// exchange/tests/data/write_viewports_fixture.py), with paper space and one
// drawing for each viewport chosen in the options dialog: the import store
// holds "MODEL", a layer-set drawing for each distinct set of frozen
// layers, and a drawing for each layout whose viewports are reference
// symbols on "_MODEL_SPACE", which File > Open > Sub-Drawing opens again.
// The end report says how many layer-set drawings were made. Each run ends
// the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/import_names.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;
namespace opt = yv::dwg_options;

constexpr int kOpenDxf = 103, kOpenSubDrawing = 101, kExitCommand = 185;
constexpr int kSheet1Entry = 2;  // the layouts' drawings are saved first, Sheet 2's first
constexpr int kReferenceCode = 998;
constexpr int kLayerMask = 0xFFF;
// The run's fixture and whether one drawing is made for each viewport.
struct Run_Choice {
  const char* fixture = "viewports_ac1015.dxf";
  bool eachViewport = true;
  bool openSheet = false;
};
Run_Choice& choice() {
  static Run_Choice c;
  return c;
}
constexpr const char* kDrawings[] = {"MODEL", "1", "2", "3", "SHEET 1", "SHEET 2"};

std::string& folder() {
  static std::string f;
  return f;
}
std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + choice().fixture);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), ::toupper);
  return text;
}

std::string layerName(int word) {
  int number = word & kLayerMask, pen = 0, style = 0, colour = 0, on = 0, background = 0;
  std::string name;
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  return std::string(yv::trimmedRight(name));
}

// The live reference symbols: text, layer and boundary word.
std::string references() {
  std::string out;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    const Symbol_Record& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] != kReferenceCode) continue;
    std::string text(yv::trimmedRight(yv::symbolText(i)));
    const std::size_t bar = text.find('|');
    if (bar != std::string::npos) text = text.substr(bar);  // without the work folder
    out += upper(text) + "@" + layerName(r.w[yv::symbol::kLayer]) + "#" +
           std::to_string(r.w[yv::symbol::kTie2]) + ";";
  }
  return out;
}

// Each drawing of the import store loaded in turn: whether it is there,
// its lines and its reference symbols.
void reportStore() {
  for (const char* drawing : kDrawings) {
    Clear_Drawing(yv::clear::kFull);
    int mode = yv::import_stores::kLoad, status = 0;
    std::string store = Dxf_Import_Names.storeName, name = drawing;
    Dxf_Store_Drawing(mode, store, name, status);
    const std::string key = std::string("drawing ") + drawing;
    report(key, status == 0 ? "found" : "missing");
    if (status != 0) continue;
    report(key + " lines", Drawing_Counts.inUse(yv::kLineClass));
    report(key + " circles", Drawing_Counts.inUse(yv::kCircleClass));
    std::string shown;
    for (const char* layer : {"A", "B", "C"}) {
      const int n = Layer_Number_Of(layer);
      shown += std::string(layer) + (n > 0 && (Layer_State(n) & 1) != 0 ? "+" : "-");
    }
    report(key + " layers", shown);
    report(key + " references", references());
  }
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return upper(text);
}

bool imported() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool symbolsShown() {
  return Drawing_Counts.inUse(yv::kSymbolClass) > 0 && yv::test::dialogStepsLeft() == 0;
}

// File > Open > Sub-Drawing of Sheet 1's drawing, as the user opens it.
void openSheet() {
  Clear_Drawing(yv::clear::kFull);
  yv::test::answerInDialog(yv::workDir() + Dxf_Import_Names.storeName);
  yv::test::chooseInDialog(kSheet1Entry);
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen(symbolsShown, [] {
    yv::test::runWhenIdle([] {
      report("sheet references", references());
      leave();
    });
  });
}

void importLayouts() {
  yv::test::runWhenIdle([] {
    const std::string file = folder() + "/" + choice().fixture;
    std::ofstream(file, std::ios::binary) << fixtureText();
    yv::test::answerInDialog(file);
    yv::test::clickInDialog(opt::kPaperSpaceBox);
    if (choice().eachViewport) yv::test::clickInDialog(opt::kViewportSubdBox);
    // The choices stay this run's: the next run starts from the defaults.
    yv::test::clickInDialog(opt::kSaveDefaultsBox);
    yv::test::clickInDialog(opt::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        report("final lines", Drawing_Counts.inUse(yv::kLineClass));
        report("final references", references());
        report("said", said());
        reportStore();
        if (choice().openSheet)
          openSheet();
        else
          leave();
      });
    });
  });
}

class DxfLayoutsRun : public frametest::ProgramRunBase {};

TEST_F(DxfLayoutsRun, TheStoreHoldsModelTheLayerSetsAndTheLayouts) {
  folder() = work();
  choice() = Run_Choice{};
  choice().openSheet = true;
  EXPECT_EXIT(run({"yorvane"}, importLayouts), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("final lines")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("final lines"), "3") << "the import ends on MODEL";
  EXPECT_EQ(r.at("drawing MODEL"), "found");
  EXPECT_EQ(r.at("drawing MODEL lines"), "3");
  EXPECT_EQ(r.at("drawing MODEL layers"), "A+B+C+");
  // A and B frozen (two viewports share the drawing); C frozen.
  EXPECT_EQ(r.at("drawing 1"), "found");
  EXPECT_EQ(r.at("drawing 1 layers"), "A-B-C+");
  EXPECT_EQ(r.at("drawing 2"), "found");
  EXPECT_EQ(r.at("drawing 2 layers"), "A+B+C-");
  EXPECT_EQ(r.at("drawing 3"), "missing");
  EXPECT_EQ(r.at("drawing SHEET 1"), "found");
  EXPECT_EQ(r.at("drawing SHEET 2"), "found");
  // Sheet 1: the own viewport and the one switched off have none; the first
  // viewport without a number takes number 1, the own viewport's.
  EXPECT_EQ(r.at("drawing SHEET 1 references"),
            "|1@_MODEL_SPACE#40000001;|1@_MODEL_SPACE#40000002;|2@_MODEL_SPACE#40000003;"
            "|MODEL@_MODEL_SPACE#40000005;|MODEL@_MODEL_SPACE#40000006;");
  // Sheet 2: its line, its circle and both clipped viewports. The circle's
  // clip is the layout's first curve, its outline; the polyline clip is the
  // third (the second is the polyline itself).
  EXPECT_EQ(r.at("drawing SHEET 2 lines"), "1");
  EXPECT_EQ(r.at("drawing SHEET 2 circles"), "1") << "the circle itself; its clip is its outline";
  const std::string& sheet2 = r.at("drawing SHEET 2 references");
  EXPECT_EQ(sheet2, "|MODEL@_MODEL_SPACE#40000001;|MODEL@_MODEL_SPACE#40000003;");
  const std::string& s = r.at("said");
  EXPECT_NE(s.find("LAYER-SET DRAWINGS MADE: 2"), std::string::npos) << s;
  ASSERT_TRUE(r.count("sheet references")) << "Sheet 1 was not opened";
  EXPECT_EQ(r.at("sheet references"), r.at("drawing SHEET 1 references"));
}

// One drawing for all viewports: every viewport shows "MODEL" and no
// layer-set drawing is made. A drawing saved on a layout ends its import on
// that layout (paper space itself: "Sheet 1").
TEST_F(DxfLayoutsRun, OneDrawingForAllViewportsAndTheLayoutTheFileShowed) {
  struct Case {
    Run_Choice run;
    const char* finalReferences;
  };
  const Case cases[] = {
      {{"viewports_ac1015.dxf", false}, ""},
      {{"viewports_on_layout_ac1015.dxf", true},
       "|1@_MODEL_SPACE#40000001;|1@_MODEL_SPACE#40000002;|2@_MODEL_SPACE#40000003;"
       "|MODEL@_MODEL_SPACE#40000005;|MODEL@_MODEL_SPACE#40000006;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run.fixture) + (c.run.eachViewport ? " each" : " one"));
    folder() = work();
    choice() = c.run;
    fs::remove(frametest::reportFile());
    EXPECT_EXIT(run({"yorvane"}, importLayouts), ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("final lines")) << "the run did not come back from the import";
    EXPECT_EQ(r.at("final references"), c.finalReferences);
    EXPECT_EQ(r.at("drawing MODEL"), "found");
    EXPECT_EQ(r.at("drawing SHEET 1"), "found");
    if (c.run.eachViewport) continue;
    EXPECT_EQ(r.at("final lines"), "3") << "the import ends on MODEL";
    EXPECT_EQ(r.at("drawing 1"), "missing");
    EXPECT_EQ(r.at("drawing SHEET 1 references"),
              "|MODEL@_MODEL_SPACE#40000001;|MODEL@_MODEL_SPACE#40000002;"
              "|MODEL@_MODEL_SPACE#40000003;|MODEL@_MODEL_SPACE#40000005;"
              "|MODEL@_MODEL_SPACE#40000006;");
    EXPECT_EQ(r.at("said").find("LAYER-SET DRAWINGS MADE"), std::string::npos);
  }
}

}  // namespace
