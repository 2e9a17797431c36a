// File > Open > DXF of a drawing whose lines, arc and polyline are drawn in
// the line types DASHED, DOT, DASHDOT and CENTER (written by Debian's ezdxf,
// exchange/tests/data/write_line_types_fixture.py), in the running program,
// headless: each entity's record names the program line type made of its
// DXF line type, and the drawing area shows them dashed and dotted (a
// golden picture). The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "commands/construction_tools.h"
#include "graphics/line_type_table.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

std::string& file() {
  static std::string f;
  return f;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/line_types_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lineTypeName(int n) {
  std::string name;
  int length = 0, composite = 0;
  Line_Type_Name(n, name, length, composite);
  return n == 0 ? "SOLID" : name.substr(0, static_cast<std::size_t>(length));
}

// The line type of each live line and circle, by name: "DASHED;DOT;...".
std::string lineTypesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    int style = 0, lineType = 0;
    Get_Line_Attr_Pair(n, style, lineType);
    text += lineTypeName(lineType) + ";";
  }
  text += "|";
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    int layerWord = 0;
    Get_Circle_Layer_Word(n, layerWord);
    text += lineTypeName(yv::colourOfWord(layerWord)) + ";";
  }
  return text;
}

// What the test looks at once the drawing is imported.
void seen() {
  report("types", lineTypesText());
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  report("said", said);
  report("picture", yv::test::drawingWindowDifference(reference("dxf_line_types.png")));
}

void openDxf() { frametest::dxf_open::openThen(file(), fixtureText(), seen); }

class DxfLineTypesRun : public frametest::ProgramRunBase {};

TEST_F(DxfLineTypesRun, FileOpenDxfShowsDashedAndDottedLines) {
  file() = work() + "/LTYPES.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("types")) << "the run did not come back from the import";
  // The four lines and the GAS_LINE line, then the arc's circle record.
  // The polyline is a curve; the arrow blocks become part files: nothing is
  // left untranslated.
  EXPECT_EQ(r.at("types"), "DASHED;DOT;DASHDOT;CENTER;GAS_LINE;|DASHED;");
  const std::string& said = r.at("said");
  // No kind is reported untranslated: not the ARC, not the POLYLINE.
  EXPECT_EQ(said.find("Not translated yet"), std::string::npos) << said;
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
