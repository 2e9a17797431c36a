// The steps of the drawing clear that reset other subsystems' state: the
// start-up defaults of the workstation, the names of the drawing, the defined
// area, the symbol-file table, the store lock and the services each mode calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/journal_work_file.h"
#include "database/clear_drawing.h"
#include "base/units.h"
#include "database/parts_file.h"
#include "database/parts_files.h"
#include "database/file_name_forms.h"
#include "database/held_drawings.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/dialog_windows.h"
#include "display/view_commands.h"
#include "files/colour_tables.h"
#include "files/drawing_names.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_mode.h"
#include "shell/workstation.h"
#include "solids/trace_boundary_state.h"
#include "symbols/held_drawing_table.h"
#include "graphics/cursor_readout.h"

namespace {

using namespace yv;

class Clear_Owners : public test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    saved_ = Clear_State;
    Clear_State = Clear_Drawing_State{0, 0, 0, 0, 0};
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    clearPendingCallLog();
    viewCommandLog().clear();
  }
  void TearDown() override {
    Clear_State = saved_;
    resetWorkstation();
    resetDrawingSettings();
    Defined_Area = Defined_Area_Record{};
    Store_Names.lockedPaths[0].assign(256, ' ');
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  static bool called(const std::string& call) {
    const auto& log = pendingCallLog();
    return std::find(log.begin(), log.end(), call) != log.end();
  }
  Clear_Drawing_State saved_{};
};

TEST_F(Clear_Owners, ScaleUnitPenAndStyleComeFromTheWorkstation) {
  struct Case {
    int words[4];
    double scale;  // in the unit
    int unit, pen, style;
  };
  const Case cases[] = {
      {{1, 1, 1, 0}, 1.0, 1, 1, 0},
      {{2, 3, 5, 4}, 2.0, 3, 5, 4},
      {{50, 2, 0, 31}, 50.0, 2, 0, 31},
      // Values a drawing cannot use fall back to 1, 1, 1 and 0.
      {{0, 9, 64, 32}, 1.0, 1, 1, 0},
      {{-5, 0, -1, -1}, 1.0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] * 1000 + c.words[1]);
    std::copy(std::begin(c.words), std::end(c.words), Workstation.stationWords);
    Change_Units(4, 1);  // the previous drawing was in feet
    Clear_Drawing(clear::kFull);
    EXPECT_EQ(currentUnit(), c.unit);
    EXPECT_EQ(Drawing_Counts.stateWord(counts::kStateUnitIndex), c.unit);
    EXPECT_NEAR(drawingScale() * unitFactor(c.unit), c.scale, 1e-12);
    EXPECT_NEAR(baseScale(), drawingScale(), 1e-15);
    EXPECT_EQ(Pen_State.currentPen, c.pen);
    EXPECT_EQ(Pen_State.penSetting, c.pen);
    EXPECT_EQ(Pen_State.lineStyleCode, c.style);
    EXPECT_EQ(Pen_State.styleSetting, c.style);
  }
}

TEST_F(Clear_Owners, ClearingLetsGoOfTheDrawingsHeldForReferenceSymbols) {
  int index = 0;
  Find_Held_Drawing("D.DTA|PLAN", index, 1);
  Store_Held_Drawing_Entry();
  Held_Drawing_Current.state = yv::held_state::kNone;
  ASSERT_EQ(Held_Drawings.count, 1);
  Clear_Drawing(0);
  EXPECT_EQ(Held_Drawings.count, 0);
  Find_Held_Drawing("D.DTA|PLAN", index, 0);
  EXPECT_EQ(index, 0);
}

TEST_F(Clear_Owners, ATraceInHandStopsDrawingItsMarks) {
  Trace_State.active = 1;
  Clear_Drawing(0);
  EXPECT_EQ(Trace_State.active, 0);
}

TEST_F(Clear_Owners, TheDefaultScaleMovesNoSizesOfTheNewDrawing) {
  // Whatever the previous drawing's scale, a new drawing starts with the
  // display size 1 and the grid 10 at its default scale.
  Workstation.stationWords[0] = 20;
  Set_Drawing_Scale(2, 7.0);
  Clear_Drawing(0);
  EXPECT_DOUBLE_EQ(drawingScale(), 20.0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displaySize, 1.0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.twiceDisplaySize, 2.0);
  EXPECT_DOUBLE_EQ(gridSpacing(0), 10.0) << "the grid of a new drawing, read from its counts block";
}

TEST_F(Clear_Owners, NamesOfTheDrawingAndTheDefinedAreaAreEmptied) {
  struct Case {
    int mode;
    bool storePathKept;
  };
  for (const Case c : {Case{2, false}, Case{0, false}, Case{-1, true}}) {
    SCOPED_TRACE(c.mode);
    Store_Directory_State.drawingName = fixedField("PLAN-7", 32);
    Current_Drawing_Names.fileName.set("C:\\WORK\\PLAN.DTA");
    Current_Drawing_Names.nameInStore.set("PLAN-7");
    Current_Drawing_Names.further.set("OTHER");
    Current_Drawing_Names.storePath.set("C:\\WORK\\");
    Defined_Area.kind = defined_area::kRectangle;
    Defined_Area.xMax = 10.0;
    Defined_Area.xMin = -10.0;
    Defined_Area.changed = 1;
    Clear_Drawing(c.mode);
    EXPECT_EQ(Store_Directory_State.drawingName, std::string(32, ' '));
    EXPECT_EQ(trimmedRight(Current_Drawing_Names.fileName.view()), "");
    EXPECT_EQ(trimmedRight(Current_Drawing_Names.nameInStore.view()), "");
    EXPECT_EQ(trimmedRight(Current_Drawing_Names.further.view()), "");
    EXPECT_EQ(trimmedRight(Current_Drawing_Names.storePath.view()).empty(), !c.storePathKept);
    EXPECT_EQ(Defined_Area.kind, defined_area::kNone);
    EXPECT_EQ(Defined_Area.xMax, 0.0);
    EXPECT_EQ(Defined_Area.changed, 0);
  }
}

TEST_F(Clear_Owners, OnlyTheTextFontIsLeftInTheSymbolFileTable) {
  Symbol_File_Table.count = 3;
  Symbol_File_Table.names[2] = fixedField("ROMAN", names::kNameChars);
  Symbol_File_Table.names[3] = fixedField("GOTHIC", names::kNameChars);
  Symbol_File_Table.loadState[3] = 7;
  Symbol_File_Table.textFont.assign(names::kNameChars, ' ');
  Clear_Drawing(0);
  EXPECT_EQ(Symbol_File_Table.count, 1);
  EXPECT_EQ(trimmedRight(Symbol_File_Table.textFont), "ASCIISYM")
      << "a blank font name gets the built-in font";
  EXPECT_EQ(trimmedRight(Symbol_File_Table.names[1]), "ASCIISYM");
  EXPECT_EQ(trimmedRight(Symbol_File_Table.names[2]), "");
  EXPECT_EQ(trimmedRight(Symbol_File_Table.names[3]), "");
  EXPECT_EQ(Symbol_File_Table.loadState[3], names::kNewSymbolFileState);
  // A font chosen by the user survives the next clear.
  Symbol_File_Table.textFont = fixedField("ROMAN", names::kNameChars);
  Clear_Drawing(0);
  EXPECT_EQ(trimmedRight(Symbol_File_Table.names[1]), "ROMAN");
}

TEST_F(Clear_Owners, EachModeReachesItsServices) {
  struct Case {
    int mode;
    bool layout, icon, lockReleased;
  };
  const Case cases[] = {
      {2, true, true, true},
      {0, false, true, false},
      {-1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    clearPendingCallLog();
    viewCommandLog().clear();
    Redraw_Link_State.displayState = 3;
    // An open lock on a store that is gone: releasing it only blanks the slot.
    Store_Names.lockedPaths[0] = fixedField(dir_.string() + "/GONE.DTA", 256);
    // The axes icon's clearing of the viewports forgets the last readout.
    Cursor_Readout_State.lastNonBlank = "12";
    // The pens take the screen colour table again.
    Colour_Table_State.screenCopy[0] = 990000;
    Pen_Colour_Table.colour[0] = 0;
    // The local-axes command's triples block new axes until they are cleared.
    Drawing_Counts.setReal(counts::kRealAxesTriples + counts::kAxesTripleReals - 1, 1.0);
    Bitmap_Display_Mode_Word.mode = 2;
    Clear_Drawing(c.mode);
    EXPECT_EQ(Bitmap_Display_Mode_Word.mode, 0) << "pictures off until the next drawing shows them";
    EXPECT_EQ(Drawing_Counts.real(counts::kRealAxesTriples + counts::kAxesTripleReals - 1), 0.0);
    EXPECT_EQ(Pen_Colour_Table.colour[0], 990000);
    EXPECT_EQ(Redraw_Link_State.displayState, 0);
    // Every clear starts a new, empty working parts file.
    EXPECT_TRUE(yv::unitOpen(yv::parts::kWorkingUnit));
    EXPECT_EQ(Work_Parts_File.header[127], 1);
    // The journal goes to this instance's own work file.
    EXPECT_FALSE(yv::journal::workFilePath().empty());
    EXPECT_EQ(Cursor_Readout_State.lastNonBlank.find_first_not_of(' ') == std::string::npos,
              c.icon);
    const auto& views = viewCommandLog();
    EXPECT_EQ(std::find(views.begin(), views.end(), "layout -1") != views.end(), c.layout);
    EXPECT_EQ(trimmedRight(Store_Names.lockedPaths[0]).empty(), c.lockReleased);
  }
}

TEST_F(Clear_Owners, ADeclinedClearCallsNothing) {
  // A drawing with changes, and the answer no to the discard question.
  int n = 0;
  double x = 1.0, y = 2.0, z = 0.0;
  Store_Point(x, y, z, n, 0.5f);
  ASSERT_GT(n, 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Colour_Table_State.screenCopy[0] = 990000;
  Pen_Colour_Table.colour[0] = 0;
  Bitmap_Display_Mode_Word.mode = 2;
  Clear_Drawing(clear::kInteractive);
  EXPECT_EQ(Bitmap_Display_Mode_Word.mode, 2) << "the pictures stay on";
  EXPECT_EQ(Pen_Colour_Table.colour[0], 0) << "the pens keep their colours";
  EXPECT_EQ(Drawing_Counts.highest(1), 1) << "the drawing is kept";
}

}  // namespace
