// The display the program's windows are shown on, chosen before the program
// reads or writes anything, so that a start without one leaves no trace.
#pragma once

// True when windows can be shown (or YV_HEADLESS=1 keeps them in memory).
// Otherwise says why on standard error, naming DISPLAY, and gives the exit
// code to end with in exitCode. Errors the display reports later go to the
// trace, and the program goes on.
bool gxChooseDisplay(const char* program, int& exitCode);
