#pragma once
// Slide-show settings and running words, read by the player, the script
// reader, the slide pictures, the cursor markers and the prompt line.
//
// Kept elsewhere: the ask flag of the settings dialog is
// Slide_Show_Display.runWord (links/slide_show_settings.h); the text box is
// Slide_Frame_Setting (below); the hand picture, automatic hand position,
// hand factor, hand mode, speed factor and the automatic hand's flag and
// value are in Slideshow_Presentation (links/presentation_settings.h); the
// transition speed step is Presentation_State.transitionSpeedStep
// (links/hot_link_mode.h); the zoom box text is Transition_Zoom_Box
// (links/screen_transitions.h).
#include <cstdint>
#include <string>
#include <vector>

namespace yv::slideshow {
inline constexpr int kTextChars = 256;
inline constexpr int kMostTransitions = 102;
// The settings dialog's thirteen answers: the step delay (seconds), ten
// check boxes, the loop check box and the sound delay (seconds).
inline constexpr int kDialogItems = 13;
}  // namespace yv::slideshow

struct Slideshow_State_Record {
  // Settings (delays in hundredths of a second; switches 0 or 1).
  int stepDelay = 400;
  int textAssociation = 1;
  int soundAssociation = 1;
  int pictureTitle = 0;
  int titleBox = 1;
  int titleWithFolder = 1;
  int counterLine = 1;
  int keyHelpLine = 1;
  int subfolders = 1;
  int stepEffect = 0;  // 0 the drawing's effect, 1 a random motion, negative none
  int loop = 0;
  int soundDelay = 0;
  int randomCount = 0;
  int firstEntry = 1;
  int increment = 1;
  int groupMode = 0;  // 1 collecting, -1 end of group, 0 off
  int onlyWithText = 0;
  int autoCount = 0;
  int stopOnSub = 0;  // stay on the last drawing after the show
  int folderOverride = 0;
  std::string prefix = std::string(yv::slideshow::kTextChars, ' ');
  std::string extraStatusLine = std::string(yv::slideshow::kTextChars, ' ');
  std::string handPosition = std::string(yv::slideshow::kTextChars, ' ');
  std::string handStart = std::string(yv::slideshow::kTextChars, ' ');
  std::string handIconMacro = std::string(yv::slideshow::kTextChars, ' ');
  std::string handSpecial = std::string(yv::slideshow::kTextChars, ' ');
  // The transition effects a random one is drawn from (at most 102).
  std::vector<int> transitions;
  // The settings dialog's last answers, its initial answers next time.
  int dialogAnswers[yv::slideshow::kDialogItems] = {4, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0};
  // Set while the hot-link loop waits for a confirming click: the link
  // cursor is then the back-button symbol.
  int backButtonMarker = 0;

  // Running words of the player.
  int pictureListMode = 0;
  int pass = 0;
  int step = 0, stepTotal = 0;
  int lastEntry = 0;
  int currentKey = 0, lastKey = 0;  // equal: no new key
  int savedHotLinkWord = 0;
  int savedScreenMode = 0;
  // The step mark (hundredths of the player's clock) the step delay runs
  // from.
  std::int64_t stepMark = 0;
  // The centre offset of the last fitted slide picture (its title is
  // placed from it).
  double pictureOffsetX = 0.0, pictureOffsetY = 0.0;
};
extern Slideshow_State_Record Slideshow_State;

// True while the slide-show player runs.
int Slideshow_Player_Active();
// Non-zero: a text page shown during the slide show is framed.
extern int Slide_Frame_Setting;

namespace yv {
// Marks the player running or stopped (the player's start and end).
void setSlideshowPlayerActive(int active);
}  // namespace yv
