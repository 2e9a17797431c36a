// The colour dialog: a grid of basic colours and one of sixteen custom
// colours, and (opened fully, or after "Define Custom Colours") the colour
// editor: a hue and saturation spectrum, a luminance bar, the sample and
// fields for hue, saturation and luminance (0 to 240, hue below 240) and
// red, green and blue (0 to 255).
#pragma once

#include <array>
#include <string>

#include "platform/dialogs/dialog.h"

namespace pl {

namespace cc {
inline constexpr unsigned rgbInit = 0x0001;          // start from result
inline constexpr unsigned fullOpen = 0x0002;         // the editor shown at once
inline constexpr unsigned preventFullOpen = 0x0004;  // no editor
inline constexpr unsigned showHelp = 0x0008;
}  // namespace cc

namespace colourDialogId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int help = 1038;
inline constexpr int basicGrid = 801;
inline constexpr int customGrid = 802;
inline constexpr int basicLabel = 803;
inline constexpr int customLabel = 804;
inline constexpr int defineCustom = 805;
inline constexpr int addCustom = 806;
inline constexpr int spectrum = 807;
inline constexpr int luminance = 808;
inline constexpr int sample = 809;
inline constexpr int hue = 811;
inline constexpr int saturation = 812;
inline constexpr int lum = 813;
inline constexpr int red = 814;
inline constexpr int green = 815;
inline constexpr int blue = 816;
}  // namespace colourDialogId

struct ChooseColour {
  Window owner = kNoWindow;
  Colour result = 0;                // in (with cc::rgbInit) and out
  std::array<Colour, 16> custom{};  // in and out
  unsigned flags = 0;
  std::string title = "Colour";
  DialogProc hook;  // called first with every message
  LParam custData = 0;
};

bool chooseColour(ChooseColour& c);

// Hue, saturation and luminance (0..240 scale, hue 0..239) of a colour, and back.
struct Hls {
  int hue = 0, saturation = 0, luminance = 0;
  friend bool operator==(const Hls&, const Hls&) = default;
};
Hls hlsOf(Colour c);
Colour colourOfHls(const Hls& h);

}  // namespace pl
