#pragma once
// Services of the menu routing and the command loop that the toolkit calls.

// Stores the path of menu command (word parameter) through mnStorePath and
// its step texts through mnLoadPathTexts; unknown ids are ignored.
void mnSetCommandPath(unsigned long wordParameter);
// The macro recorder's stop request, set before command 562 runs.
void mnSetMacroStop(int flag);
// Runs a command group of the shell's own (tools and settings, views,
// zoom, delete, undo, move and copy ...); item may be rewritten. Returns 0.
int Dispatch_Menu_Group(int& group, int& item);
// True while a recorded command file is replayed; the next code of that file.
bool yvReplayingFile();
int yvNextReplayedCode();
// Feeds a starting replay's commands to the menu tree until it ends.
void yvRunReplayLoop();
// Reloads the current pen colour table (the main window back at its normal
// display).
void yvReloadColourTable();
// 0 when the user declines to quit, -7 after arranging the end of the loop.
int tcQuit(int doNotAsk);
// Write the toolbox settings file and free the toolbox memory: the first two
// steps after tcQuit agrees to a system Close (the close-down follows).
void tbCloseDown();
void tbFreeMemory();
// Closes an open fly-out toolbox and puts back the drawing under it.
void tbCloseFlyout();
