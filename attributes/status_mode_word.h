#pragma once
// The status mode word of the tools commands (groups 3 and 4): 1 or -1 on,
// 0 off. The screen layout dialog and the display options show it.
struct Status_Mode_Record {
  int word = 0;
};
extern Status_Mode_Record Status_Mode;
