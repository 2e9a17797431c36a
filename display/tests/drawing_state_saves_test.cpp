// The drawing-state saves: pen colours sent again only where they changed,
// pen flags, and nested attribute saves undone in reverse order.
#include <gtest/gtest.h>

#include "database/int_stacks.h"
#include "database/layers.h"
#include "display/drawing_state_saves.h"
#include "display/tests/regeneration_fixture.h"
#include "files/pen_colour_table.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/pen_state.h"

namespace {

using regentest::Regeneration;

// Pen colours sit three entries further on in the device's table: pen 1 is entry 4.
pl::Colour deviceColourOfPen(int pen) { return yv::device::entryColour(pen + 3); }
// Takes a decimal colour through the device's own conversions, so that it can be compared with
// what an entry holds.
pl::Colour shown(int decimal) { return yv::device::colourWord(yv::device::decimalColour(decimal)); }

TEST_F(Regeneration, PenColoursAreSentAgainOnlyWhereTheyChanged) {
  // Table and device start out agreeing for every pen, so the later differences come only from the
  // changes made below.
  for (int p = 1; p <= yv::kPenCount; ++p) {
    Pen_Colour_Table.colour[p - 1] = 990000;
    set_pen_rgb(p, 990000);
  }
  Push_Pen_Colours();
  // The loaded drawing changes pen 3; pen 5 shows another colour on the
  // device only, which a pop must leave alone.
  Pen_Colour_Table.colour[2] = 9900;
  set_pen_rgb(3, 9900);
  set_pen_rgb(5, 99);
  // The pop compares the table with the saved colours, not with the device. Pen 3 differs (9900
  // against 990000) and is sent again; pen 5 still has 990000 in the table, so the 99 on the
  // device stays.
  Pop_Pen_Colours();
  EXPECT_EQ(Pen_Colour_Table.colour[2], 990000);
  EXPECT_EQ(deviceColourOfPen(3), shown(990000)) << "a changed pen is restored on the device";
  EXPECT_EQ(deviceColourOfPen(5), shown(99)) << "an unchanged pen is not sent again";
  EXPECT_EQ(deviceColourOfPen(1), shown(990000));
}

TEST(DrawingStateSaves, NestedAttributeSavesAreUndoneInReverse) {
  Init_Int_Stacks();
  // The depth is taken before any save, so that the last check can show that each save was matched
  // by a restore.
  const int depth = Int_Stacks.depthA;
  auto set = [](int style, int pen, int type, int aux) {
    Pen_State.chosenStyleCode = style;
    Pen_State.chosenPen = pen;
    Pen_State.chosenLineType = type;
    Pen_State.chosenAuxCode = aux;
  };
  auto now = [] {
    const Pen_State_Record& p = Pen_State;
    return std::vector<int>{p.chosenStyleCode, p.chosenPen, p.chosenLineType, p.chosenAuxCode,
                            Layer_Table.indicator};
  };
  set(1, 2, 3, 4);
  Layer_Table.indicator = 1;
  Save_Draw_Attributes();
  // Saving also clears the indicator, so the drawing that follows starts with it at 0.
  EXPECT_EQ(Layer_Table.indicator, 0);
  set(5, 6, 7, 8);
  Layer_Table.indicator = 1;  // a nested drawing refreshed the indicator
  Save_Draw_Attributes();
  set(9, 10, 11, 12);
  // The first restore drops 9 to 12 and brings back the inner save, 5 to 8; the second brings back
  // the outer one, 1 to 4. The indicator was 1 at both saves and returns with them.
  Restore_Draw_Attributes();
  EXPECT_EQ(now(), (std::vector<int>{5, 6, 7, 8, 1}));
  Restore_Draw_Attributes();
  EXPECT_EQ(now(), (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(Int_Stacks.depthA, depth);
}

// The first and last flags used, 0 and 63, show that the saves cover the whole range between them.
// The final check needs flag 63 to be 0 when the test starts, as it is not set before the first
// push.
TEST(DrawingStateSaves, PenFlagsComeBackAcrossNestedSaves) {
  Init_Int_Stacks();
  Pen_Bookkeeping.penFlags[0] = 1;
  Push_Pen_Flags();
  Pen_Bookkeeping.penFlags[0] = 2;
  Pen_Bookkeeping.penFlags[63] = 7;
  Push_Pen_Flags();
  Pen_Bookkeeping.penFlags[0] = 3;
  // Flag 0 goes from 3 back to 2, then to 1 at the next pop; flag 63 keeps its 7 here because it
  // was set before the second push.
  Pop_Pen_Flags();
  EXPECT_EQ(Pen_Bookkeeping.penFlags[0], 2);
  EXPECT_EQ(Pen_Bookkeeping.penFlags[63], 7);
  Pop_Pen_Flags();
  EXPECT_EQ(Pen_Bookkeeping.penFlags[0], 1);
  EXPECT_EQ(Pen_Bookkeeping.penFlags[63], 0);
}

}  // namespace
