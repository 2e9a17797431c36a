#pragma once
// Stopping a playing macro from the keyboard: long searches ask between
// their steps whether the user wants the playback to end.

namespace yv {
inline constexpr int kEscapeKey = 27;
}  // namespace yv

// A stop asked for by other code (a link action, a program): the next check
// during playback answers it and clears it.
struct Playback_Stop_Record {
  int requested = 0;
};
extern Playback_Stop_Record Playback_Stop;

// During macro playback, looks at the keyboard without waiting: stop 1 when
// Escape was pressed (the key is taken) or a stop was requested; 0 otherwise
// and always when no macro plays.
void Check_Playback_Stop(int& stop);
