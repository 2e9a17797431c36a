// Switching font numbers with the text settings each keeps.
#include "symbols/symbol_selection.h"

#include <gtest/gtest.h>

#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "database/tests/fresh_drawing.h"
#include "geometry/drawing_scale.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::test;

class SymbolSelection : public FreshDrawing {
 protected:
  // The base class prepares the drawing first. The settings are global and would carry over from
  // an earlier test, so they are reset before the two file names are entered, which gives the
  // tests font numbers 1 and 2.
  void SetUp() override {
    FreshDrawing::SetUp();
    Text_Settings = Text_Settings_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Drawing_Scale_Common.baseScale = 1.0;
    for (const char* name : {"FIRST", "SECOND"}) {
      int entry = 0;
      Find_Or_Add_Symbol_File(entry, yv::fixedField(name, yv::names::kNameChars));
    }
  }
};

// A refused number must leave the current font as it was, for large negative values too, where
// taking the magnitude must not lead to a slot.
TEST_F(SymbolSelection, NumbersOutsideTheSlotsAreRefused) {
  Text_Settings.fontNumber = 1;
  Select_Symbol_File(0);
  // This is a full copy, so the later comparison is with the saved state and not with the live
  // one.
  const Symbol_File_Settings_Record before = Symbol_File_Settings;
  for (int n : {121, -121, 1 << 30, -(1 << 30), 100000}) {
    SCOPED_TRACE(n);
    Select_Symbol_File(n);
    EXPECT_EQ(Text_Settings.fontNumber, 1);
  }
  Text_Settings.fontNumber = 500;  // a stray current number saves nothing
  Select_Symbol_File(0);
  EXPECT_EQ(Symbol_File_Settings.slots[1].baseScale, before.slots[1].baseScale);
}

// Selecting 0 saves without switching. The first save finds both slots unsaved and gives them
// height 4.0; the second writes 9.0 to the current slot 1 only.
TEST_F(SymbolSelection, SavingFillsTheCurrentAndUnsavedSlots) {
  Text_Settings.fontNumber = 1;
  Set_Text_Height(4.0);
  Select_Symbol_File(0);
  Set_Text_Height(9.0);
  Select_Symbol_File(0);  // slot 2 saved already: only the current one moves
  struct Case {
    int slot;
    double height;
  } cases[] = {{1, 9.0}, {2, 4.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Symbol_File_Settings.slots[c.slot].baseScale, 1.0);
    EXPECT_EQ(Symbol_File_Settings.slots[c.slot].words[3], c.slot);
    EXPECT_EQ(Symbol_File_Settings.slots[c.slot].reals[2], c.height);
  }
}

// The restored height is multiplied by the present base scale over the saved one: 5.0 saved at
// scale 1.0 becomes 10.0 at scale 2.0.
TEST_F(SymbolSelection, SelectingRestoresAndRescalesOnce) {
  struct Case {
    double baseScale, wantHeight;
  } cases[] = {{1.0, 5.0}, {2.0, 10.0}, {0.5, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseScale);
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Drawing_Scale_Common.baseScale = 1.0;
    Text_Settings.fontNumber = 2;
    Set_Text_Height(5.0);
    Select_Symbol_File(0);
    // The height is changed after the save, so only a real restore can bring back 5.0.
    Set_Text_Height(1.0);
    Drawing_Scale_Common.baseScale = c.baseScale;
    // A negative number selects the slot without saving the current settings first; otherwise the
    // height 1.0 would replace the saved 5.0.
    Select_Symbol_File(-2);
    EXPECT_EQ(Text_Settings.fontNumber, 2);
    EXPECT_DOUBLE_EQ(yv::textHeight(), c.wantHeight);
    EXPECT_EQ(Symbol_File_Settings.slots[2].baseScale, c.baseScale);
    // The restore also moved the slot's base scale to the present one. Without that, this second
    // selection would scale again, from 10.0 to 20.0 in the second case.
    Select_Symbol_File(2);  // the slot now matches: no second rescale
    EXPECT_DOUBLE_EQ(yv::textHeight(), c.wantHeight);
  }
}

}  // namespace
