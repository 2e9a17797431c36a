// The frame both slide-show settings dialogs share: the dialog shown again
// after the colour chooser, and the rounding of what it gives back.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/option_lists.h"
#include "display/slide_options.h"
#include "files/colour_choice.h"
#include "links/slide_show_settings.h"

namespace {
// A colour the chooser changed is the user's choice; one kept is not.
void pickColour() {
  Slide_Show_Display_Record& d = Slide_Show_Display;
  const int before = d.colour;
  Choose_Colour(d.colour);
  if (d.colour != before) d.colourChosen = 1;
}
}  // namespace

namespace yv {
void runSlideSettingsDialog(int title, int count, const int* codes, const int* prompts,
                            double* values, const double* ranges, int colourItem, int& result) {
  std::vector<std::string> texts(static_cast<std::size_t>(count));
  for (;;) {
    result = 0;
    Option_Dialog(title, count, codes, prompts, values, texts.data(), 1, ranges, result);
    if (result != colourItem) return;
    pickColour();
  }
}

int roundedValue(double v) { return static_cast<int>(std::lround(v)); }
int roundedMagnitude(double v) { return std::abs(roundedValue(v)); }
}  // namespace yv
