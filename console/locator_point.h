#pragma once
// Points from the locator: the reader the point-input wrappers call, the
// state it shares with them, and the recording of a point answer.
#include "database/point_operations.h"

// The point-input state shared with the graphics kernel's wrappers. Its
// last point is the database's (Last_Point_Common): the point given or
// taken last, which a stored point also sets.
struct Point_Input_State_Record {
  double dragReference[2][3] = {};  // reference points of the drag echo
  double angleIncrement = 0.0;      // degrees; 0.01 or less: no angle steps
  double angleOffset = 0.0;         // degrees
  int secondButton = 0;             // the answer being recorded came from key 2
};
extern Point_Input_State_Record Point_Input_State;

namespace yv {
inline void lastPoint(double& x, double& y, double& z) {
  x = Last_Point_Common.x;
  y = Last_Point_Common.y;
  z = Last_Point_Common.z;
}
inline void keepLastPoint(double x, double y, double z) {
  Last_Point_Common.x = x;
  Last_Point_Common.y = y;
  Last_Point_Common.z = z;
}
}  // namespace yv

namespace yv::locator_key {
inline constexpr int kFirstButton = 1, kSecondButton = 2, kCancel = 4, kPassedThrough = 18;
inline constexpr int kTypedCharacter = 7, kLastPoint = 9;
}  // namespace yv::locator_key

// One point from the locator: key 1 or 2 a button with (x, y, z) in model
// coordinates on z = 0, 9 the last point is wanted, 3 and above cancelled.
void Read_Locator_Point(int& key, double& x, double& y, double& z, int readerMode);
// Records the point as an answer line of the macro recording.
void Record_Point_Answer(double x, double y, double z);
