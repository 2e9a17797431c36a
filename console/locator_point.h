#pragma once
// Points from the locator: the reader the point-input wrappers call, the
// state it shares with them, and the recording of a point answer.

// The point-input state shared with the graphics kernel's wrappers.
struct Point_Input_State_Record {
  double lastPoint[3] = {0.0, 0.0, 0.0};  // the last point given or taken
  double dragReference[2][3] = {};        // reference points of the drag echo
  double angleIncrement = 0.0;            // degrees; 0.01 or less: no angle steps
  double angleOffset = 0.0;               // degrees
  int secondButton = 0;                   // the answer being recorded came from key 2
};
extern Point_Input_State_Record Point_Input_State;

namespace yv::locator_key {
inline constexpr int kFirstButton = 1, kSecondButton = 2, kCancel = 4, kPassedThrough = 18;
inline constexpr int kTypedCharacter = 7, kLastPoint = 9;
}  // namespace yv::locator_key

// One point from the locator: key 1 or 2 a button with (x, y, z) in model
// coordinates on z = 0, 9 the last point is wanted, 3 and above cancelled.
void Read_Locator_Point(int& key, double& x, double& y, double& z, int readerMode);
// Records the point as an answer line of the macro recording.
void Record_Point_Answer(double x, double y, double z);
