#pragma once
// Waits for a mouse click on the drawing window, handling window messages
// meanwhile: the print-trace lines and commands that wait for a click.

// While the print-trace switch is on: the pan and drag gestures locked,
// waits for a button press and then for its end (a release, a move or a
// key), then unlocks them. Nothing while the switch is off.
void Wait_For_Click();
// The same wait whatever the switch, the gestures locked only when the flag
// is set; code is the press's locator code (0 when the wait ended without
// one: the program is asked to end, or no one can press anything).
void Wait_For_Button(int lockFlag, int& code);
// 1 when a macro is playing (its playing flag is set), else 0.
void Macro_Flag_Word(int& flag);
