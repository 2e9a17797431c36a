#pragma once
// The drawing window's arrow-key navigation: while it is on, the Left, Up,
// Right and Down keys steer the 3D view (View_Navigation_Key codes 65, 66,
// 67 and 68) instead of going into the key ring.
void Set_Arrow_Key_Navigation(int on);
int Arrow_Key_Navigation_On();

namespace yv {
// The navigation code of a window key while the navigation is on; 0 for a
// key that is not an arrow key or while the navigation is off.
int arrowNavigationCode(int key);
}  // namespace yv
