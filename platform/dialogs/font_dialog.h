// The font dialog: a face from the installed families (and the usual
// system names), a style, a size in points, strike-out, underline and a
// colour, with a sample drawn in the choice.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/dialog.h"
#include "platform/fonts/font.h"

namespace pl {

namespace cf {
inline constexpr unsigned initFont = 0x0040;   // start from font
inline constexpr unsigned effects = 0x0100;    // strike-out, underline and colour shown
inline constexpr unsigned limitSize = 0x2000;  // sizes only from sizeMin to sizeMax
inline constexpr unsigned fixedPitchOnly = 0x4000;
inline constexpr unsigned showHelp = 0x0004;
}  // namespace cf

namespace fontDialogId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int help = 1038;
inline constexpr int face = 901;
inline constexpr int style = 902;
inline constexpr int size = 903;
inline constexpr int strikeOut = 904;
inline constexpr int underline = 905;
inline constexpr int colour = 906;
inline constexpr int sample = 907;
inline constexpr int effectsGroup = 908;
}  // namespace fontDialogId

struct ChooseFont {
  Window owner = kNoWindow;
  LogFont font;       // in (with cf::initFont) and out; height in pixels at 96 per inch
  int pointSize = 0;  // out: tenths of a point
  Colour colour = 0;  // in and out (with cf::effects)
  unsigned flags = 0;
  int sizeMin = 0, sizeMax = 0;  // points, with cf::limitSize
  std::string title = "Font";
  DialogProc hook;
};

bool chooseFont(ChooseFont& c);

// The families offered: the installed scalable families and the usual
// system names, sorted without regard to case, each once.
std::vector<std::string> fontFamilies(bool fixedPitchOnly);

}  // namespace pl
