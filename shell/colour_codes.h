#pragma once
// Decimal colour pairs (0 to 99, as in RRGGBB codes) and the chooser's
// channels (0 to 255). Choose_Colour_Code and its kin: shell/system_colours.h.

namespace yv::colour_codes {
inline constexpr double kChannelScale = 2.5757575;
// pair x 2.5757575 and channel / 2.5757575, rounded to the nearest.
int channelOfPair(int pair);
int pairOfChannel(int channel);
}  // namespace yv::colour_codes
