// The system colour chooser on decimal RRGGBB codes and packed 0xRRGGBB
// values: each pair 0 to 99 is shown as a channel 0 to 255.
#include "shell/colour_codes.h"

#include <cmath>

#include "console/typed_input.h"
#include "gui/application_dialogs_pictures.h"
#include "shell/system_colours.h"

namespace yv::colour_codes {
int channelOfPair(int pair) { return static_cast<int>(std::lround(pair * kChannelScale)); }
int pairOfChannel(int channel) { return static_cast<int>(std::lround(channel / kChannelScale)); }
}  // namespace yv::colour_codes

void Colour_Chooser(int& r, int& g, int& b) {
  // A slide show plays on unattended: no dialog waits in it.
  if (Is_Slideshow_Running() != 0) return;
  yvChooseColour(r, g, b);
}

void Choose_Colour_Code(int& code) {
  using namespace yv::colour_codes;
  int r = channelOfPair(code / 10000), g = channelOfPair(code / 100 % 100),
      b = channelOfPair(code % 100);
  Colour_Chooser(r, g, b);
  code = pairOfChannel(r) * 10000 + pairOfChannel(g) * 100 + pairOfChannel(b);
}

void Choose_Packed_Colour(int& value) {
  int r = value / 65536, g = value / 256 % 256, b = value % 256;
  Colour_Chooser(r, g, b);
  value = r * 65536 + g * 256 + b;
}
