// The drawing's stored views and stored local axes: packing the named views
// to the front, and a cleared drawing without views, axes or saved
// symbol-file settings.
#include <gtest/gtest.h>

#include <string>

#include "database/clear_drawing.h"
#include "database/tests/journal_fixture.h"
#include "display/stored_views.h"
#include "geometry/view_records.h"
#include "symbols/symbol_file_settings.h"

using namespace yv;

namespace {

// The one number x goes into both the origin and area[2], so a test can tell whether a slot's area
// travelled with its name. Clearing comes first because a zeroed slot lacks the unit matrix and
// scale.
Stored_View_Slot named(const std::string& name, double x) {
  Stored_View_Slot v{};
  clearStoredView(v);
  v.name.set(name);
  v.xOrigin = x;
  v.areaKind = 1;
  v.area[2] = x;
  return v;
}

TEST(StoredViews, PackingMovesNamedViewsWithTheirAreasToTheFront) {
  clearStoredViews();
  // Slots count from 1, so gaps lie before each view: 2, 5 and 30 must become 1, 2 and 3, in that
  // order.
  Stored_View_Table.slots[2] = named("B", 2);
  Stored_View_Table.slots[5] = named("C", 5);
  Stored_View_Table.slots[30] = named("D", 30);
  EXPECT_EQ(packStoredViews(), 3);
  EXPECT_EQ(Stored_View_Table.count, 3);
  const char* names[] = {"B", "C", "D"};
  const double xs[] = {2, 5, 30};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Stored_View_Table.slots[i].name.str(), fixedField(names[i - 1], 32)) << i;
    EXPECT_EQ(Stored_View_Table.slots[i].xOrigin, xs[i - 1]) << i;
    EXPECT_EQ(Stored_View_Table.slots[i].area[2], xs[i - 1]) << i;
  }
  // Slots 5 and 30 held views before packing; a leftover name or areaKind of 1 there would leave a
  // duplicate behind.
  for (int i = 4; i <= kStoredViewSlots; ++i) {
    EXPECT_FALSE(storedViewNamed(Stored_View_Table.slots[i])) << i;
    EXPECT_EQ(Stored_View_Table.slots[i].areaKind, 0) << i;
  }
  // The table is shared by the whole program, so it is emptied again for whatever runs next.
  clearStoredViews();
}

TEST(StoredViews, AnEmptySlotHasNoNameEvenWhenNeverWritten) {
  Stored_View_Slot zero{};
  EXPECT_FALSE(storedViewNamed(zero));
  Stored_View_Slot blank{};
  clearStoredView(blank);
  EXPECT_FALSE(storedViewNamed(blank));
  EXPECT_EQ(blank.matrix[0], 1.0);
  EXPECT_EQ(blank.matrix[1], 0.0);
  EXPECT_EQ(blank.xScale, 1.0);
}

class ClearedDrawing : public test::FreshJournal {};

TEST_F(ClearedDrawing, HasNoStoredViewsAxesOrSavedSymbolFileSettings) {
  // Every value checked below is first made non-default, so the test cannot pass on untouched
  // state.
  Stored_View_Table.slots[1] = named("KEEP?", 1);
  Stored_View_Table.count = 1;
  Stored_Axes_Names.names[4].set("AXES   4");
  Stored_Axes_Names.highestSlot = 4;
  Local_Axes_State.storedAxes[3][3] = 12.5;
  Symbol_File_Settings.slots[2].baseScale = 1.0;
  Symbol_File_Settings.loaded[2] = 1;
  Clear_Drawing(clear::kFull);
  EXPECT_EQ(Stored_View_Table.count, 0);
  EXPECT_FALSE(storedViewNamed(Stored_View_Table.slots[1]));
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 0);
  EXPECT_EQ(std::string(trimmedRight(Stored_Axes_Names.names[4].view())), "");
  EXPECT_EQ(Local_Axes_State.storedAxes[3][3], 0.0);
  // Cleared axes are not all zeros: element 15 must be 1, while the 12.5 in element 3 goes.
  EXPECT_EQ(Local_Axes_State.storedAxes[3][15], 1.0);
  EXPECT_EQ(Symbol_File_Settings.slots[2].baseScale, 0.0);
  EXPECT_EQ(Symbol_File_Settings.loaded[2], 0);
}

}  // namespace
