#pragma once
// Boxes (rectangles) and lines at set angles; both run until cancelled.

namespace yv::set_angles {
inline constexpr int kMostAngles = 100;
}  // namespace yv::set_angles

// What Line at Set Angles keeps from one run to the next.
struct Set_Angles_Settings {
  double angles[yv::set_angles::kMostAngles + 1] = {};  // degrees, from 1
  double defaultAngle = 10.0;
  int count = 1;
};
extern Set_Angles_Settings Set_Angles;

void Box_Command();
void Lines_At_Set_Angles_Command();
