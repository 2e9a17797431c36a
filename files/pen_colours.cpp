#include "files/pen_colours.h"

#include "graphics/colour_list.h"
#include "gui/system_colours.h"

using namespace yv::pen_colours;

Pen_Colour_State_Record Pen_Colour_State;

namespace {

enum class Swap { Off, Canvas, System };

}  // namespace

void Define_Pen_Colour(int pen, int& colour) {
  const int canvas = Pen_Colour_State.canvasWord, area = System_Colours.drawingArea;
  Swap swap = Swap::Off;
  int swapColour = kWhite;
  if (canvas == kBlackCanvas || canvas == kWhiteCanvas) {
    swap = Swap::Canvas;
    swapColour = canvas == kBlackCanvas ? kWhite : kBlack;
  } else if (area == kBlack || area == kWhite) {
    swap = Swap::System;
    swapColour = area == kBlack ? kWhite : kBlack;
  }
  if (swap != Swap::Off) {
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
      if (area == kWhite && colour == kLightYellow) colour = kDarkYellow;
      else if (area == kBlack && colour == kDarkYellow) colour = kLightYellow;
    } else if (pen == kAreaPen && swap == Swap::System && colour == swapColour) {
      colour = area;
    }
  }
  set_pen_rgb(pen, colour);
}
