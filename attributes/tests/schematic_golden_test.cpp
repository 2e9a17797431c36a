// The small schematic of attributes/tests/schematic_sheet.h after its
// cross-references, wire numbers and terminal numbers, drawn onto a memory
// window two pixels a unit and compared with a reference picture
// (YV_UPDATE_REFERENCES=1 writes it anew). The relay is named with its
// contacts assigned as the relay command leaves them; the numbers are
// written by the numbering commands over the whole drawing, their first
// numbers as offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "attributes/cross_references.h"
#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/tests/schematic_sheet.h"
#include "attributes/wire_numbering.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/messages.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/tests/drawing_state_reset.h"
#include "display/entity_drawing.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/kernel_view.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_files.h"

namespace schematicgolden {

namespace fs = std::filesystem;
namespace sheet = schematicsheet;

constexpr int kWidth = 800, kHeight = 150;
// The view: two pixels a unit, the lower left corner at world (-5, 220).
constexpr double kScale = 2.0, kLeft = -5.0, kBottom = 220.0;
constexpr int kWholeDrawingMethod = 1;
constexpr const char* kRelayName = "K7";

class SchematicGolden : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::test::clearDialogScript();
    start(kWidth, kHeight, 1280);
    yv::test::clearDrawingState();
    yv::test::useBuiltInLineTypes();
    yv::test::onePixelPerUnitView(kWidth, kHeight);
    View_Transform.xScale = View_Transform.yScale = kScale;
    View_Transform.xOrigin = kLeft;
    View_Transform.yOrigin = kBottom;
    Compute_View_Window();
    Draw_Switches.entityVisible = 1;
    yv::test::plainPenState();
    yv::resetPenTables();
    for (int& state : Layer_Table.state) state = 1;
    Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
    Symbol_File_Table.count = 1;
    // Characters side by side, as the shipped text defaults set them.
    Text_Settings.spacing = Text_Settings.wanted.spacing = 0.0;
    dir_ = fs::temp_directory_path() / "yv_schematic_golden";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    sheet_ = sheet::buildSheet();
    // Wires green, texts white, as the drawing window shows them.
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 255, 255, 255);
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    Close_Unit(yv::journal::kUnit);
    yv::test::stopDialogToolkit();
    fs::remove_all(dir_);
    DeviceTest::TearDown();
  }
  int device(sheet::Device d) const { return sheet_.devices[d]; }
  // The relay named, its contacts assigned and their references written,
  // as the relay command leaves them.
  void crossReference() {
    int status = 1;
    Scan_Line_Numbers(status);
    ASSERT_EQ(status, 0);
    Schematic_Settings.lineNumbersFlag = 1;
    const std::string name = kRelayName;
    for (sheet::Device d : {sheet::kRelay, sheet::kOpenContact, sheet::kClosedContact})
      Put_NGA(yv::kSymbolClass, device(d), yv::schematic::kDeviceAttribute, name,
              static_cast<int>(name.size()));
    const sheet::Sheet_Device& relay = sheet::kDevices[sheet::kRelay];
    Enter_Schematic_Text_Settings(true);
    Write_Schematic_Text(name, relay.x + 15, relay.y + 2, 2, "MAST_REF", name);
    Leave_Schematic_Text_Settings();
    Rebuild_Cross_References(name, 0);
  }
  // A numbering command over the whole drawing (the selection method list
  // answered) with the first number as offered.
  static void numberTheWholeDrawing(void (*command)()) {
    yv::test::answerDialogBox(kWholeDrawingMethod);
    yv::test::clickInDialog(kDlgOkId);
    command();
  }
  void drawEverything() {
    for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) Redraw_Line(n);
    int interrupt = 0;
    Draw_Symbol_Range(1, Drawing_Counts.highest(yv::kSymbolClass), interrupt);
    flush_polyline();
  }
  sheet::Sheet sheet_;
  fs::path dir_;
};

TEST_F(SchematicGolden, CrossReferencesWireAndTerminalNumbersStandBesideTheirDevices) {
  ASSERT_NO_FATAL_FAILURE(crossReference());
  numberTheWholeDrawing(Wire_Numbers_Command);
  numberTheWholeDrawing(Terminal_Numbers_Command);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  drawEverything();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/schematic_numbers.png"), "");
}

}  // namespace schematicgolden
