#pragma once
// The drawing window's locator-event mode: while it is on, the right
// button gives no code of its own (its configured code is kept aside), so
// that a program reading the locator ring sees it as pointer input.
struct Locator_Mode_Record {
  int on = 0;
  int savedRightCode = 0;  // the right button's configured code while on
};
extern Locator_Mode_Record Locator_Mode;

// 1 switches the mode on, 0 off (the right button's code restored).
void Set_Locator_Mode(int flag);
