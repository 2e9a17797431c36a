#pragma once
// The input that follows the pointer until it has moved a given distance
// (or a key or button ends it), and the rubber-band anchor it starts its
// echo from.

// The anchor (set once by a program, never cleared while it runs) and the
// position the next tracking measures its movement from: where the last
// tracking ended or the anchor set last, whichever came later.
struct Kirn_Track_State_Record {
  int anchorSet = 0;
  double anchor[3] = {0.0, 0.0, 0.0};
  double from[2] = {0.0, 0.0};
};
extern Kirn_Track_State_Record Kirn_Track_State;

namespace yv::kirn {
// The key of a tracking that no key ended yet.
inline constexpr int kNoTrackKey = -999;
}  // namespace yv::kirn

// The anchor := (x, y, z); the next tracking measures from (x, y).
void Kirn_Set_Rubber_Band_Anchor(double x, double y, double z);

// Follows the pointer: keyFlag e not 0 takes the locator ring's next code
// as the key of a press (the locator-event mode on meanwhile); mode d: tens
// 1 or more the echo cursor (2 also the marks cursor type), units 1 or more
// the rubber band of that kind from the anchor; distance r: a move of r or
// more in x or y ends the wait, and so does a key or button. (x, y, z) the
// position reached; key the locator code that ended it when e is not 0,
// else kNoTrackKey (as after a move). Kirn_Last_Input keeps the start
// of the movement in x, y (the end once the distance was reached) and the
// key in its key word.
void Kirn_Track_Input(int keyFlag, int mode, double distance, double& x, double& y, double& z,
                      int& key);
