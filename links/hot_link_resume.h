#pragma once
// The return to hot-link mode after a command.

struct Hot_Link_Resume_Record {
  // 1 while hot-link mode runs a command itself: the command's end does not
  // return to hot-link mode, and clears the flag.
  int suppression = 0;
};
extern Hot_Link_Resume_Record Hot_Link_Resume;

// Returns the program to hot-link mode after a command when that mode was
// active before it.
void Resume_Hot_Link_Mode();
