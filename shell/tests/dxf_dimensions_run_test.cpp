// File > Open > DXF of a drawing with a dimension of each kind (written by
// Debian's ezdxf, exchange/tests/data/write_dimensions_fixture.py) in the
// running program, headless: the rotated, aligned and angular dimensions
// become the drawing's own dimension records with their direction words,
// terminators and texts, the other kinds reference symbols of their
// blocks, and the drawing area shows them (a golden picture). The run ends
// the process, so it runs in a death test; what it saw goes to a report
// file. In the options dialog the user may ask for two decimal places, or
// for every dimension to be shown through its block.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "symbols/dimension_settings.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace dim = yv::dimension;

constexpr int kOpenDxf = 103, kExitCommand = 185;
constexpr int kReferenceCode = 998;

std::string& folder() {
  static std::string f;
  return f;
}
std::string drawingFile() { return folder() + "/DIMENSIONS.DXF"; }

// What the user does in the import options dialog before OK.
enum class Choice { kDefaults, kTwoPlaces, kDimensionBlocks };
Choice& choice() {
  static Choice c = Choice::kDefaults;
  return c;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string textOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each dimension record as "kind direction terminator texts;", in number
// order.
std::string dimensionWords() {
  std::string words;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    const Dimension_Record& r = Current.dimension.rec;
    if (r.w[dim::kFirstPoint] <= 0) continue;
    int kind = 0, code = 0;
    Split_Halves(r.w[dim::kKind], kind, code);
    Dimension_Format format;
    Unpack_Dimension_Format(code, format);
    words += std::to_string(kind) + " " + std::to_string(r.w[dim::kReference]) + " " +
             std::to_string(format.decimals) + " " + std::to_string(r.w[dim::kWord5] % 16) + " " +
             std::to_string(r.w[dim::kTextLengths]) + ";";
  }
  return words;
}

int referenceSymbols() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == kReferenceCode) ++count;
  }
  return count;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

// The import is over when its last item is in: a dimension record, or
// with the blocks chosen the eleventh reference symbol.
bool imported() {
  const bool in = choice() == Choice::kDimensionBlocks
                      ? Drawing_Counts.inUse(yv::kSymbolClass) >= 11
                      : Drawing_Counts.inUse(yv::kDimensionClass) > 0;
  return in && yv::test::dialogStepsLeft() == 0;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void seen() {
  yv::test::runWhenIdle([] {
    report("dimensions", dimensionWords());
    report("references", std::to_string(referenceSymbols()));
    report("said", said());
    if (choice() == Choice::kDefaults)
      report("picture", yv::test::drawingWindowDifference(reference("dxf_dimensions.png")));
    leave();
  });
}

void openDimensions() {
  yv::test::runWhenIdle([] {
    std::ofstream(drawingFile(), std::ios::binary)
        << textOf(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/dimensions_ac1015.dxf");
    std::ofstream(folder() + "/dxf.ini", std::ios::binary)
        << textOf(std::string(YV_SOURCE_DIR) + "/data/INIFILES/dxf.ini");
    yv::test::answerInDialog(drawingFile());
    if (choice() == Choice::kTwoPlaces)
      yv::test::typeInDialog(yv::dwg_options::kDimPlacesEdit, "2");
    if (choice() == Choice::kDimensionBlocks)
      yv::test::clickInDialog(yv::dwg_options::kDimBlocksRadio);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, seen);
  });
}

class DxfDimensionsRun : public frametest::ProgramRunBase {};

TEST_F(DxfDimensionsRun, FileOpenDxfMakesDimensionRecordsAndDimensionBlocks) {
  folder() = work();
  choice() = Choice::kDefaults;
  EXPECT_EXIT(run({"yorvane"}, openDimensions), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("dimensions")) << "the run did not come back from the import";
  // Rotated with open arrows and "about <> mm"; at 200 degrees with ticks
  // and "text"; aligned; the two angular ones; the overrides' dots and
  // " cm"; the unknown style's arch ticks; the one whose block is empty.
  EXPECT_EQ(r.at("dimensions"),
            "4 3010000 0 13 60300100;4 3012000 0 9 40000100;1 3001200 0 3 100;"
            "7 3010000 0 9 100;7 3010000 0 3 100;4 3010000 0 8 300100;4 3010000 0 9 100;"
            "4 3010000 0 3 100;");
  // Diameter, radius, ordinate and the turned text through their blocks.
  EXPECT_EQ(r.at("references"), "4");
  const std::string& s = r.at("said");
  EXPECT_NE(s.find("Time taken: "), std::string::npos) << s;
  EXPECT_EQ(s.find("Not translated yet"), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(DxfDimensionsRun, TwoPlacesTypedInTheOptionsDialogGiveEveryDimensionTwoDecimals) {
  folder() = work();
  choice() = Choice::kTwoPlaces;
  EXPECT_EXIT(run({"yorvane"}, openDimensions), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("dimensions")) << "the run did not come back from the import";
  const std::string& d = r.at("dimensions");
  std::size_t records = 0;
  for (std::size_t at = d.find(';'); at != std::string::npos; at = d.find(';', at + 1)) ++records;
  EXPECT_EQ(records, 8u) << d;
  for (std::size_t at = 0; at < d.size(); at = d.find(';', at) + 1) {
    // kind, direction, then the decimals of each record.
    const std::size_t first = d.find(' ', at), second = d.find(' ', first + 1);
    EXPECT_EQ(d.substr(second + 1, 2), "2 ") << d.substr(at, d.find(';', at) - at);
  }
}

TEST_F(DxfDimensionsRun, DimensionBlocksChosenInTheOptionsDialogShowEveryDimensionAsItsBlock) {
  folder() = work();
  choice() = Choice::kDimensionBlocks;
  EXPECT_EXIT(run({"yorvane"}, openDimensions), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("dimensions")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("dimensions"), "");
  // Every dimension but the one whose block is empty.
  EXPECT_EQ(r.at("references"), "11");
}

}  // namespace
