#pragma once
// The presentation settings that the slide-show player and the directives of
// a playing macro share: the automatic hand marker shown at each point
// given, the hand's look, and the player's speed factor.
#include <string>

struct Slideshow_Presentation_Record {
  int autoHand = 0;   // 1: the hand is shown at each point given
  int handPause = 0;  // how long it stays, in tenths of a second
  // "HAND_AUTOPOS": two fractions of the window; the hand then moves in
  // from that far away instead of appearing on the point.
  std::string autoPosition = std::string(256, ' ');
  std::string handIcon = std::string(256, ' ');
  double handFactor = 0.0;
  int handMode = 0;
  // Pauses are multiplied by it while the slide-show player runs; the
  // player sets it from its speed option.
  double speedFactor = 1.0;
};
extern Slideshow_Presentation_Record Slideshow_Presentation;

// A pause of tenths of a second as the slide-show player runs it: times the
// speed factor while the player runs, rounded to the nearest tenth.
int Presentation_Pause_Tenths(int tenths);
