#pragma once
// Colour ramps of the shaded output: the colour list above the 64 pens is
// divided into equal ramps, one per pen taking part, each filled with shades
// from 15 % to the full colour of its pen. Ramp colour numbers start at 65.

// -999 switches the ramps off and does nothing else; otherwise n ramps are
// built and entriesPerRamp receives their size. Mode 1 widens the drawing
// area to the whole window while the ramps are in use. No ramps, or more
// than the list holds, are refused with a message (entriesPerRamp 0).
void set_colour_ramps(int n, int mode, int& entriesPerRamp);
// A nonzero flag ends ramp mode 1; with ramp mode 1 still on and the drawing
// area widened, it is put back.
void end_colour_ramps(int flag, int area);
// Colour numbers first .. last take the shades of the ramp's pen.
void fill_colour_ramp(int first, int last, int ramp);

namespace yv {
inline constexpr int kRampsOff = -999;
inline constexpr int kFirstRampColour = 65;
inline constexpr int kRampSpareColours = 68;
inline constexpr int kMaxRampEntries = 255;
}  // namespace yv
