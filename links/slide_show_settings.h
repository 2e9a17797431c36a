#pragma once
// The slide show of a hot link's target and its second list: the run and
// active words the player reads, and the display settings the slide-show
// dialogs of the print item fill.
#include <string>

// The slide show's own display settings.
struct Slide_Show_Display_Record {
  int runWord = 0;  // non-zero: the slide show is run on the target
  int displayMode = 1;
  int titleBox = 1;
  int integer1 = 0, integer2 = 0;
  double sizeFactor = 1.0;
  int transitionIn = 1, transitionOut = 1;
  int textFont = 1;
  int colour = 999999;   // decimal rrggbb, channels 0 to 99
  int colourChosen = 0;  // 1 once the user chose a colour
};
extern Slide_Show_Display_Record Slide_Show_Display;

// The second list of a slide-show definition.
namespace yv::second_list {
// The setting words in order: the mode word (mode + 1 + 100 x text box),
// the two integers, transition in, transition out and the text font.
inline constexpr int kModeWord = 0, kInteger1 = 1, kInteger2 = 2, kTransitionIn = 3,
                     kTransitionOut = 4, kTextFont = 5, kWords = 6;
// The words the print item keeps around itself.
inline constexpr int kKeptWords = 2;
}  // namespace yv::second_list

struct Slide_Second_List_Record {
  std::string name = std::string(256, ' ');  // the list the definition names
  int activeWord = 0;                        // the setting word the second list runs with; 0 off
  int runWord = 0;
  int words[yv::second_list::kWords] = {102, 0, 0, 1, 1, 1};
  double sizeFactor = 1.0;
};
extern Slide_Second_List_Record Slide_Second_List;
