// Pen colours on the device: the table applied, colours darkened for
// printing, pens shown and hidden.
#include <gtest/gtest.h>

#include "database/pens.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "gui/system_colours.h"

using namespace yv::pen_colours;

namespace {

TEST(DarkenPrintColour, LightColoursGetDarker) {
  const struct {
    int in, out;
  } cases[] = {
      {999999, 0},                         // white (all 96 or more) prints black
      {969696, 0},      {959999, 636666},  // all light: each two thirds
      {515151, 343434}, {999900, 666600},  // two light channels: those two
      {510051, 340034}, {990000, 990000},  // one light channel: unchanged
      {505050, 505050},                    // none
      {0, 0},
  };
  for (const auto& c : cases) {
    int colour = c.in;
    Darken_Print_Colour(colour);
    EXPECT_EQ(colour, c.out) << c.in;
  }
}

TEST(ApplyColourTable, TheTableKeepsItsColoursWhenPensAreSwapped) {
  const System_Colours_Record saved = System_Colours;
  const Pen_Colour_Table_Record table = Pen_Colour_Table;
  System_Colours.drawingArea = kWhite;
  Pen_Colour_State = Pen_Colour_State_Record{};
  Pen_Colour_State.whitePenBlackened = 1;
  for (int p = 1; p <= yv::kPenCount; ++p) Pen_Colour_Table.colour[p - 1] = kWhite;
  Apply_Colour_Table();
  // Pen 8 is drawn black on the white area, but stays white in the table
  // (and so in the next save).
  for (int p = 1; p <= yv::kPenCount; ++p) EXPECT_EQ(Pen_Colour_Table.colour[p - 1], kWhite) << p;
  EXPECT_EQ(Pen_Colour_State.whitePenBlackened, 0);
  Pen_Colour_Table = table;
  System_Colours = saved;
}

TEST(SetPenDisplay, ShowsHidesAndMaps) {
  yv::resetPenTables();
  const struct {
    int pen, state, off, map;
  } cases[] = {
      {5, 0, yv::pens::kOff, 5},  // hidden, still mapped
      {5, -1, yv::pens::kOff, yv::pens::kNotDrawn},
      {5, 1, 0, yv::pens::kNotDrawn},                  // shown, the map as it was
      {5, 2, 0, 5},                                    // shown and drawn as itself
      {-69, -1, yv::pens::kOff, yv::pens::kNotDrawn},  // |pen| mod 64
  };
  for (const auto& c : cases) {
    Set_Pen_Display(c.pen, c.state);
    const int slot = (c.pen < 0 ? -c.pen : c.pen) % 64;
    EXPECT_EQ(Pen_Tables.penOff[slot + 1], c.off) << c.pen << " " << c.state;
    EXPECT_EQ(Pen_Tables.penMap[slot], c.map) << c.pen << " " << c.state;
  }
  yv::resetPenTables();
}

}  // namespace
