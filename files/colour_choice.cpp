/*
 * Splits a decimal rrggbb colour into channels, widens them for the chooser and packs the answer
 * again; an answer equal to the channels passed in leaves the caller's colour untouched.
 */
#include "files/colour_choice.h"

#include "gui/application_dialogs_pictures.h"
#include "shell/colour_codes.h"

namespace {

// Decimal channels 0 .. 99 against the chooser's 0 .. 255.
int toByte(int channel) { return yv::colour_codes::channelOfPair(channel); }
int toDecimal(int byte) { return yv::colour_codes::pairOfChannel(byte); }

}  // namespace

void Choose_Colour(int& colour) {
  // 123456 gives 12, 34 and 56.
  int red = toByte(colour / 10000 % 100), green = toByte(colour / 100 % 100),
      blue = toByte(colour % 100);
  const int r0 = red, g0 = green, b0 = blue;
  yvChooseColour(red, green, blue);
  if (red == r0 && green == g0 && blue == b0) return;  // cancelled or kept
  colour = toDecimal(red) * 10000 + toDecimal(green) * 100 + toDecimal(blue);
}
