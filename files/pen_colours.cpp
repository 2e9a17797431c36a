/*
 * Decides the colour each pen gets on the device and switches pens on and off. Definitions go
 * through Define_Pen_Colour, which reads the canvas word and the system's drawing area colour and
 * may replace the colour before the device gets it. Both must therefore be current before
 * Apply_Colour_Table sends the table.
 */
#include "files/pen_colours.h"

#include "base/engine_reset.h"
#include "database/layers.h"
#include "database/pens.h"
#include "display/entity_drawing.h"
#include "files/pen_colour_table.h"
#include "graphics/colour_list.h"
#include "gui/system_colours.h"

using namespace yv::pen_colours;

YV_ENGINE_RECORD(Pen_Colour_State_Record, Pen_Colour_State);

namespace {

enum class Swap { Off, Canvas, System };

constexpr int kRedStep = 10000, kGreenStep = 100, kChannels = 100;
constexpr int kWhiteFrom = 96, kLightFrom = 51;
constexpr int kShownAbove = 0, kMappedAgainAbove = 1, kUnmappedBelow = 0;  // Set_Pen_Display states

}  // namespace

void Define_Pen_Colour(int pen, int& colour) {
  const int canvas = Pen_Colour_State.canvasWord, area = System_Colours.drawingArea;
  Swap swap = Swap::Off;
  int swapColour = kWhite;
  // The canvas word wins over the system's drawing area; with neither black nor white, colours
  // pass unchanged. On a black system area pen 8 given 0 is defined as 999999.
  if (canvas == kBlackCanvas || canvas == kWhiteCanvas) {
    swap = Swap::Canvas;
    swapColour = canvas == kBlackCanvas ? kWhite : kBlack;
  } else if (area == kBlack || area == kWhite) {
    swap = Swap::System;
    swapColour = area == kBlack ? kWhite : kBlack;
  }
  if (swap != Swap::Off) {
    // Tested first: in a print view a white pen 61 turns black even on a black background, where
    // the next branch would leave it white.
    if (pen == kPrintFramePen && colour == kWhite && Pen_Colour_State.printView != 0) {
      colour = kBlack;
    } else if (pen == kFramePen || pen == kPrintFramePen) {
      if (swap == Swap::System && colour == area) {
        colour = swapColour;
      } else if (swap == Swap::Canvas && canvas == kBlackCanvas && colour == kBlack) {
        colour = kWhite;
      } else if (swap == Swap::Canvas && canvas == kWhiteCanvas && colour == kWhite) {
        colour = kBlack;
        Pen_Colour_State.whitePenBlackened = 1;
      }
    } else if (pen == kFirstPen && swap == Swap::System) {
      if (area == kWhite && colour == kLightYellow)
        colour = kDarkYellow;
      else if (area == kBlack && colour == kDarkYellow)
        colour = kLightYellow;
    } else if (pen == kAreaPen && swap == Swap::System && colour == swapColour) {
      colour = area;
    }
  }
  set_pen_rgb(pen, colour);
}

void Apply_Colour_Table() {
  Pen_Colour_State.whitePenBlackened = 0;
  for (int p = 1; p <= yv::kPenCount; ++p) {
    // A copy, because Define_Pen_Colour writes the swapped colour back through its reference.
    int c = Pen_Colour_Table.colour[p - 1];
    Define_Pen_Colour(p, c);
  }
}

void Darken_Print_Colour(int& colour) {
  int rgb[3] = {colour / kRedStep, (colour / kGreenStep) % kChannels, colour % kChannels};
  int light = 0, white = 0;
  for (int v : rgb) {
    if (v >= kLightFrom) ++light;
    if (v >= kWhiteFrom) ++white;
  }
  // White channels also count as light, so this must come before the darkening.
  if (white == 3) {
    colour = kBlack;
    return;
  }
  if (light < 2) return;
  // Whole-number thirds: 997000 has channels 99, 70 and 0, which become 66, 46 and 0, giving
  // 664600.
  for (int& v : rgb)
    if (v >= kLightFrom) v = 2 * v / 3;
  colour = rgb[0] * kRedStep + rgb[1] * kGreenStep + rgb[2];
}

void Set_Pen_Display(int pen, int state) {
  // The sign is dropped first, so the remainder cannot be negative; penOff counts from 1, penMap
  // from 0.
  const int slot = (pen < 0 ? -pen : pen) % yv::pens::kPens + 1;
  if (state > kShownAbove) {
    Pen_Tables.penOff[slot] = 0;
    if (state > kMappedAgainAbove) Pen_Tables.penMap[slot - 1] = slot - 1;
  } else {
    Pen_Tables.penOff[slot] = yv::pens::kOff;
    if (state < kUnmappedBelow) Pen_Tables.penMap[slot - 1] = yv::pens::kNotDrawn;
  }
}

void Show_All_Pens() {
  Set_All_Layers_Flag(1);
  // State 1 leaves penMap alone, so a pen mapped to another stays mapped.
  for (int p = 0; p < yv::pens::kPens; ++p) Set_Pen_Display(p, 1);
  Redraw_Picture();
}
