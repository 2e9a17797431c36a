#pragma once
// The toolboxes as the program's frame and command loop use them.

// Prepares the toolbox command texts.
void tbInit();
// Reads the toolbox file toolbox.620 (import flag 0: the program's own).
void tbReadFile(int importFlag);
// Writes the toolbox file.
void tbWriteFile();
// Runs toolbox button command through its path, read by the code reader.
void tbDispatch(int (*reader)());
// True when the window-table index is a toolbox window.
bool tbIsToolboxWindow(int index);
// Closes a shown toolbox window and reports it on the status line.
void tbDeactivate(int index);

// What the toolkit's toolbox and button procedures ask of the toolbox layer.
// 1 while the toolboxes are locked in place (no caption strip, no dragging).
int tbLocked();
// Height of a floating toolbox's caption strip in pixels (0 while locked).
int tbCaptionHeight();
// True when the window-table index is a floating toolbox (it draws its own
// caption strip).
bool tbIsFloatingWindow(int index);
// Draws the toolbox's title in its caption strip between left and right.
void tbPaintCaption(int index, int left, int right);
// Shows the help text of a toolbox button (or fly-out sub-button) on the
// status line.
void tbShowButtonHelp(unsigned buttonWindow);
// 2 for the commands that Enter repeats (the macro-sequence slots), else 0.
int tbCommandClass(int id);
// A palette button dragged and let go: the dragged control and the screen
// rectangle where its outline was dropped.
void tbDropButton(unsigned picture, int left, int top, int right, int bottom);

namespace yv {
// The last drop the toolbox layer was given (tests).
struct ToolboxDrop {
  unsigned picture = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  int count = 0;
};
ToolboxDrop& lastToolboxDrop();
// Makes a toolkit toolbox window known as floating (or not any more).
void noteFloatingToolbox(int index, bool floating);
}  // namespace yv
