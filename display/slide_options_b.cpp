// The second list's display settings: its mode and text box packed in the
// first setting word, two integers, the size factor, the transitions and
// the text font, and the colour chooser behind the colour button.
#include <algorithm>
#include <iterator>

#include "display/slide_options.h"
#include "links/slide_show_settings.h"

namespace {
using namespace yv::slide_options;
namespace w = yv::second_list;
// The label button comes first, so the mode is item 2 and sits at values[1]. The arrays below must
// keep this order, because the stores in Slide_Options_B use fixed indexes.
constexpr int kItems = 10, kLabelItem = 1, kColourItem = 10;
constexpr int kLabel = 3818, kMode = 3816, kFirstMode = 3819, kModes = 4;
constexpr int kTextBox = 3451, kInteger1 = 3797, kInteger2 = 3798, kSize = 3815;
// Lifts the text box value above the two decimal digits left to the mode in the packed word.
constexpr int kTextBoxWeight = 100;
constexpr int kCodes[kItems] = {kButton, kList, kWhole, kWhole, kWhole,
                                kReal,   kList, kList,  kList,  kButton};
constexpr int kPrompts[kItems] = {kLabel, kMode,         kTextBox,       kInteger1, kInteger2,
                                  kSize,  kTransitionIn, kTransitionOut, kTextFont, kColourButton};
// Two numbers per item, in item order: first message and count for the drop-downs, low and high
// for the numbers, and 0, 0 for the buttons at both ends.
constexpr double kRanges[2 * kItems] = {0,
                                        0,
                                        kFirstMode,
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

int Slide_Options_B() {
  double values[kItems];
  // Starts from the last accepted entries, on a copy that is written back only after the exit test
  // below.
  std::copy(std::begin(Slide_Dialog_Fields.secondList), std::end(Slide_Dialog_Fields.secondList),
            values);
  int result = 0;
  yv::runSlideSettingsDialog(kSecondListTitle, kItems, kCodes, kPrompts, values, kRanges,
                             kColourItem, result);
  // The label button ends the dialog like a cancel, and this test stands before both stores, so
  // whatever was typed before pressing it is dropped.
  if (result < 0 || result == kLabelItem) return 1;
  std::copy(values, values + kItems, Slide_Dialog_Fields.secondList);
  Slide_Second_List_Record& s = Slide_Second_List;
  // The mode is stored one higher than its drop-down number, with the text box in the hundreds.
  // Choice 3 comes back as -3, its magnitude plus 1 is 4, and a text box value of 1 makes the word
  // 104. The four modes thus take 2 to 5 in the low digits, and a reader must undo both steps.
  s.words[w::kModeWord] =
      yv::roundedMagnitude(values[1]) + 1 + kTextBoxWeight * yv::roundedValue(values[2]);
  s.words[w::kInteger1] = yv::roundedValue(values[3]);
  s.words[w::kInteger2] = yv::roundedValue(values[4]);
  // The size factor has a field of its own outside the words and is stored unrounded, so a
  // fraction such as 0.5 survives.
  s.sizeFactor = values[5];
  s.words[w::kTransitionIn] = yv::roundedMagnitude(values[6]);
  s.words[w::kTransitionOut] = yv::roundedMagnitude(values[7]);
  s.words[w::kTextFont] = yv::roundedMagnitude(values[8]);
  return 0;
}
