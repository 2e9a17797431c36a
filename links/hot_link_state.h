#pragma once
// The words of hot-link mode that every subsystem reads: the hot-link word
// and its flags, and what is known of the link being followed.
#include <array>

namespace yv::hot_link {
inline constexpr int kOff = 0;        // hot-link mode off
inline constexpr int kWaiting = 1;    // waiting for a pick
inline constexpr int kFollowing = 2;  // following a picked link
inline constexpr int kStepping = 9;   // stepping the link history
// A drawing link's entity word is -(symbol + kDrawingLinkOffset).
inline constexpr int kDrawingLinkOffset = 10000000;
}  // namespace yv::hot_link

struct Hot_Link_State_Record {
  int word = 0;               // yv::hot_link::kOff ... kStepping
  int suspended = 0;          // hot links suspended by the menu toggle
  int linkBeingFollowed = 0;  // a KIRN program started from a link runs
  int leftByUser = 0;         // the user left the mode: the next command end does not resume it
  int noRButExit = 0;   // [Miscellaneous] "NoRButExit": cancels ignored in the minimum layouts
  int programQuit = 0;  // a program started from a link asked to leave the mode
  int running = 0;      // 1 while the pick loop runs: a command's end inside it does not re-enter
  int programSavedWord = 0;  // the word a program kept while it suspended hot links
};
extern Hot_Link_State_Record Hot_Link_State;

struct Link_Display_Words_Record {
  // The followed link: 0 none; the symbol for a zoom link, its negative for
  // a picture or reference-symbol link, -(symbol + 10000000) for a drawing.
  int entity = 0;
  int entityCopy = 0;
  int historyStepping = 0;  // set while the link history is stepped
  int textTarget = 0;       // a text target is shown after a zoom
  int refsymFromLink = 0;   // a reference symbol is opened through GO_REFSYM
  // The link box: device pixels {right, left, top, bottom} of the followed
  // link's symbol, counted from the bottom of the drawing area.
  std::array<int, 4> box = {0, 0, 0, 0};
  // The appear number of an increment-appear link that goes on to a further
  // action: the appear layer is stepped before that action (0 none).
  int appearStep = 0;
};
extern Link_Display_Words_Record Link_Display_Words;

// The current entity of a link command that names one (kind 5: a symbol):
// after a drawing was opened for it, that symbol's zoom, file or text
// action runs (Run_Current_Link_Action). 0 none.
struct Current_Link_Entity_Record {
  int kind = 0;
  int number = 0;
};
extern Current_Link_Entity_Record Current_Link_Entity;
