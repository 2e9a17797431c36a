/*
 * Checks the text that Update_Status_Line writes for the drawing area and for each viewport, and
 * the field that names the drawing file. The inputs are global records for layout, layer, symbol
 * file, drawing names, pen and scale, so SetUp gives them known values before a test composes a
 * line. TearDown clears or restores several of them, because a later test would otherwise read
 * what this one left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "console/output_areas.h"
#include "console/status_line.h"
#include "console_fixture.h"
#include "database/layers.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "files/drawing_names.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_services.h"

namespace {

class StatusLine : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    savedLayout_ = Viewport_Layout;
    Layer_Table.currentName.set("WALLS");
    Symbol_File_Names.current.set("ISOCT.SYM");
    Current_Drawing_Names.fileName.clear();
    Current_Drawing_Names.nameInStore.clear();
    Pen_State.currentPen = Pen_State.chosenPen = 5;  // the status shows the restored attributes
    Set_Drawing_Scale(2, 50.0);
  }
  void TearDown() override {
    Viewport_Layout = savedLayout_;
    Reference_Symbol_State.level = 0;
    Symbol_File_Names.current.clear();
    Current_Drawing_Names.fileName.clear();
    Current_Drawing_Names.nameInStore.clear();
    ConsoleTest::TearDown();
  }
  Viewport_Layout_Record savedLayout_{};
};

TEST_F(StatusLine, TheDrawingAreaShowsScaleUnitPenSymbolFileAndLayer) {
  Update_Status_Line();
  EXPECT_EQ(yv::statusText(1), "Scale 1:50; mm; Pen 5; ISOCT.SYM; WALLS");
  // The scale is shown in the current unit; the unit name follows it.
  Change_Units(3, 0);
  EXPECT_EQ(yv::statusText(1), "Scale 1:50; inch; Pen 5; ISOCT.SYM; WALLS");
}

TEST_F(StatusLine, EachViewportThatIsOnGetsItsOwnText) {
  Viewport_Layout.count = 3;
  Viewport_Layout.onFlags[1] = 1;
  Viewport_Layout.onFlags[2] = -1;  // off for this command
  Viewport_Layout.onFlags[3] = 1;
  Viewport_Layout.onFlags[4] = 1;  // beyond the layout's count
  // Every viewport shows a view at the drawing's scale, 1:50 with pixels of
  // 0.25 units, so that selecting one keeps the scale.
  yv::setPixelSize(0.25);
  View_Transform.xScale = View_Transform.yScale = 1.0 / (0.25 * 50.0);
  for (int v = 1; v <= yv::kViewSlots; ++v) yv::saveCurrent2DView(v);
  Select_Output_Area(13);
  Update_Status_Line();
  // Areas 12 to 15 stand for viewports 1 to 4. Viewport 2 stays empty because its flag is
  // negative, and viewport 4 because it lies past the count of 3, although its flag is 1.
  EXPECT_EQ(yv::statusText(12), "Scale 1:50; Pen  5; ISOCT.SYM; WALLS");
  EXPECT_EQ(yv::statusText(13), "");
  EXPECT_EQ(yv::statusText(14), "Scale 1:50; WALLS");
  EXPECT_EQ(yv::statusText(15), "");
  EXPECT_EQ(Get_Output_Area(), 13) << "the area current before is selected again";
  Select_Output_Area(1);
}

TEST_F(StatusLine, NothingIsRewrittenWhileAReferenceSymbolIsDrawn) {
  Update_Status_Line();
  Layer_Table.currentName.set("ROOF");
  // A level other than 0 holds the update back, so the text keeps WALLS although the layer is now
  // ROOF.
  Reference_Symbol_State.level = 1;
  Update_Status_Line();
  EXPECT_EQ(yv::statusText(1), "Scale 1:50; mm; Pen 5; ISOCT.SYM; WALLS");
}

TEST_F(StatusLine, TheFileFieldNamesTheDrawingShortly) {
  setAlternateDirectory("C:\\ALT\\", 7);
  const std::string longFolder = "D:\\" + std::string(150, 'F') + "\\";
  struct Case {
    // A file under the work directory is shortened to "*" and one under the alternate directory to
    // "_"; elsewhere only the drive goes. Just the last extension is cut, so B.V2.DTA keeps ".V2".
    // Without a file the field is empty even if a name is set.
    std::string file, inStore, field;
  } cases[] = {
      {"", "GROUND", ""},
      {yv::workDir() + "PLANS\\HOUSE.DTA", "GROUND", "*PLANS\\HOUSE|GROUND"},
      {"C:\\ALT\\JOBS\\A.DTA", "FIRST", "_JOBS\\A|FIRST"},
      {"D:\\OTHER\\B.V2.DTA", "X", "\\OTHER\\B.V2|X"},
      {"D:\\OTHER\\B.DTA", "", "\\OTHER\\B"},  // a file without a name in it
  };
  for (const Case& c : cases) {
    Current_Drawing_Names.fileName.set(c.file);
    Current_Drawing_Names.nameInStore.set(c.inStore);
    EXPECT_EQ(yv::drawingFileFieldText(), c.field) << c.file;
  }
  Current_Drawing_Names.fileName.set(longFolder + "PLAN.DTA");
  Current_Drawing_Names.nameInStore.set("LEVEL 2");
  // The folder alone has 154 characters, so the field must be cut to fit 128. The file and the
  // drawing name at its end survive the cut.
  const std::string shortened = yv::drawingFileFieldText();
  EXPECT_LE(shortened.size(), 128u);
  EXPECT_NE(shortened.find("..."), std::string::npos);
  EXPECT_EQ(shortened.substr(shortened.size() - 12), "PLAN|LEVEL 2");
  yv::resetDirectories();
}

}  // namespace
