#pragma once
// Sound files played through a player program of the desktop (paplay,
// pw-play or aplay, the first one installed), started from an argument
// vector; one sound plays at a time.
#include <string>

namespace pl {

enum class Sound_Mode {
  once,  // starts it and goes on
  loop,  // starts it again each time it ends, until stopped
  wait,  // plays it to its end before returning; only when nothing plays
};

enum class Sound_Result { started, played, noFile, noPlayer, busy, failed };

// Plays the file; a sound that plays is stopped first (except for a wait
// while one plays, which gives busy and changes nothing).
Sound_Result playSoundFile(const std::string& path, Sound_Mode mode);
// Stops what plays, a loop included.
void stopSound();
// Whether a sound plays now.
bool soundPlaying();
// The player program that would be used ("" when none is installed).
std::string soundPlayer();

}  // namespace pl
