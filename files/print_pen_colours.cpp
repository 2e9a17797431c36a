// The pens switched to print colours for the output pass of a print and
// back to the screen's afterwards.
#include "base/engine_reset.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "output/print_options.h"
#include "output/svg_output.h"

namespace {

constexpr int kPrintOn = 1;
constexpr int kOwnColourPens[] = {60, yv::pen_colours::kPrintFramePen};

struct Print_Save_Table_Record {
  int colour[yv::kPenCount] = {};
  int taken = 0;  // a restore without a save takes the table's colours
};
YV_ENGINE_RECORD(Print_Save_Table_Record, Print_Save_Table);

bool keepsOwnColour(int pen) {
  for (int p : kOwnColourPens)
    if (p == pen) return true;
  return false;
}

int printColour(int pen, int colour) {
  if (Svg_Output.on != 0 || keepsOwnColour(pen)) return colour;
  if (Print_Device_Options.colourPrinting == 0) return yv::pen_colours::kBlack;
  if (Print_Device_Options.darkColours != 0) Darken_Print_Colour(colour);
  return colour;
}

}  // namespace

// The table keeps the screen colours; only the device's pens change.
void Set_Print_Pen_Colours(int mode) {
  Print_Save_Table_Record& t = Print_Save_Table;
  const bool on = mode == kPrintOn;
  for (int pen = 1; pen <= yv::kPenCount; ++pen) {
    int& saved = t.colour[pen - 1];
    if (on || t.taken == 0) saved = Pen_Colour_Table.colour[pen - 1];
    int colour = on ? printColour(pen, saved) : saved;
    Define_Pen_Colour(pen, colour);
  }
  t.taken = on ? 1 : 0;
}
