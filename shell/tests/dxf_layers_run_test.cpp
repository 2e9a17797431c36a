// File > Open > DXF of an ezdxf drawing with layers on, off (a negative
// colour), frozen and hidden, a line type per layer and the current layer
// WALLS, headless: the drawing's layers are made with their pens, states
// and widths, the lines are on their layers, and WALLS is current after
// the import, and the drawing area shows the line of WALLS alone. The run ends the process, so it runs in a death test; what
// it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDxf = 103, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
std::string drawing() { return folder() + "/LAYERS.DXF"; }

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/layers_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool imported() {
  return Drawing_Counts.inUse(yv::kLineClass) > 0 && yv::test::dialogStepsLeft() == 0;
}

// "pen,colour code,on" of the layer, "none" when missing; its style word
// (the width) apart.
std::string layerText(const std::string& name, std::string& width) {
  int number = Layer_Number_Of(name);
  if (number <= 0) return "none";
  std::string field;
  int pen = 0, styleCode = 0, colourCode = 0, on = 0, background = 0;
  Get_Layer_Fields(number, field, pen, styleCode, colourCode, on, background);
  width = std::to_string(styleCode);
  return std::to_string(pen) + "," + std::to_string(colourCode) + "," + std::to_string(on);
}

std::string layerName(int number) {
  std::string field;
  int pen = 0, styleCode = 0, colourCode = 0, on = 0, background = 0;
  Get_Layer_Fields(number, field, pen, styleCode, colourCode, on, background);
  return field.substr(0, field.find_last_not_of(' ') + 1);
}

// The layer of each live line, in line order.
std::string lineLayers() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(n, style, colour, layerWord);
    text += layerName(yv::layerOfWord(layerWord)) + ";";
  }
  return text;
}

void reportLayers() {
  for (const char* name : {"0", "WALLS", "DOORS", "FROZEN", "HIDDEN"}) {
    std::string width;
    report(std::string("layer") + name, layerText(name, width));
    report(std::string("width") + name, width);
  }
  report("lines", frametest::liveLinesText());
  report("lineLayers", lineLayers());
  report("current", layerName(Current_Layer()));
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dxf_layers_open.png"));
}

void openLayers() {
  yv::test::runWhenIdle([] {
    std::ofstream(drawing(), std::ios::binary) << fixtureText();
    yv::test::answerInDialog(drawing());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        reportLayers();
        yv::test::clearDialogScript();
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

class DxfLayersRun : public frametest::ProgramRunBase {};

TEST_F(DxfLayersRun, FileOpenDxfMakesTheDrawingsLayers) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openLayers), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("current")) << "the run did not come back from the import";
  // Pen of the colour (250 is pen 58 of the 64), visible only when on and
  // not frozen; every layer of the same width; the line types beyond the
  // program's own styles leave the layer record solid (colour code 1).
  struct Case {
    const char* layer;
    int pen, on;
  };
  const Case cases[] = {
      {"0", 7, 1}, {"WALLS", 1, 1}, {"DOORS", 5, 0}, {"FROZEN", 3, 0}, {"HIDDEN", 58, 1}};
  for (const Case& c : cases) {
    const std::string layer = c.layer;
    EXPECT_EQ(r.at("layer" + layer), std::to_string(c.pen) + ",1," + std::to_string(c.on)) << layer;
    EXPECT_EQ(r.at("width" + layer), r.at("width0")) << layer;
  }
  EXPECT_NE(r.at("width0"), "");
  EXPECT_EQ(r.at("lines"), "0,0>1000,0;0,0>0,1000;");
  EXPECT_EQ(r.at("lineLayers"), "WALLS;DOORS;");
  EXPECT_EQ(r.at("current"), "WALLS");
  // Only the line of WALLS shows: DOORS is off.
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
