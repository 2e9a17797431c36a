// The slide show's display settings: the display mode, the title box, two
// integers, the size factor, the transitions in and out and the text font,
// and the colour chooser behind the colour button.
#include <algorithm>
#include <iterator>

#include "display/slide_options.h"
#include "links/slide_show_settings.h"

namespace {
using namespace yv::slide_options;
// Items count from 1, so the colour button is index 8 in the arrays below. Codes, prompts and
// values share one item order, and kRanges holds two numbers per item; an added item must go into
// all of them.
constexpr int kItems = 9, kColourItem = 9;
constexpr int kDisplayMode = 3806, kFirstMode = 3807, kModes = 2;
constexpr int kTitleBox = 3454, kInteger1 = 3797, kInteger2 = 3798, kSize = 3815;
constexpr int kCodes[kItems] = {kList, kWhole, kWhole, kWhole, kReal, kList, kList, kList, kButton};
constexpr int kPrompts[kItems] = {kDisplayMode,  kTitleBox,      kInteger1, kInteger2,    kSize,
                                  kTransitionIn, kTransitionOut, kTextFont, kColourButton};
// The meaning of a pair depends on the item's code: low and high for a number, but first text
// message and number of texts for a drop-down, so 3807 and 2 offer two modes. The button's pair is
// 0, 0.
constexpr double kRanges[2 * kItems] = {kFirstMode,
                                        kModes,
                                        kAnyLow,
                                        kAnyHigh,
                                        kAnyLow,
                                        kAnyHigh,
                                        kAnyLow,
                                        kAnyHigh,
                                        kSizeLow,
                                        kSizeHigh,
                                        kFirstTransition,
                                        kTransitions,
                                        kFirstTransition,
                                        kTransitions,
                                        kFirstFont,
                                        kFonts,
                                        0,
                                        0};
}  // namespace

int Slide_Options_A() {
  double values[kItems];
  // The dialog works on a copy, so a cancel leaves the remembered fields and the display record
  // untouched.
  std::copy(std::begin(Slide_Dialog_Fields.display), std::end(Slide_Dialog_Fields.display), values);
  int result = 0;
  yv::runSlideSettingsDialog(kDisplayTitle, kItems, kCodes, kPrompts, values, kRanges, kColourItem,
                             result);
  if (result < 0) return 1;
  // Remembered as the dialog gave them, before any rounding, for the next showing.
  std::copy(values, values + kItems, Slide_Dialog_Fields.display);
  Slide_Show_Display_Record& d = Slide_Show_Display;
  // Drop-downs come back negative, so the magnitude is taken: -2 stores mode 2. The title box and
  // the two integers may really be negative and keep their sign.
  d.displayMode = yv::roundedMagnitude(values[0]);
  d.titleBox = yv::roundedValue(values[1]);
  d.integer1 = yv::roundedValue(values[2]);
  d.integer2 = yv::roundedValue(values[3]);
  d.sizeFactor = values[4];
  d.transitionIn = yv::roundedMagnitude(values[5]);
  d.transitionOut = yv::roundedMagnitude(values[6]);
  d.textFont = yv::roundedMagnitude(values[7]);
  return 0;
}
