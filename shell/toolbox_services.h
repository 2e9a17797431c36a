#pragma once
#include <string>
// The toolboxes as the program's frame and command loop use them.

// Fills the built-in commands' help texts and the group captions; the
// model is live from here to tbCloseDown.
void tbInit();
// import 0: reads the program's own toolbox.620 (work directory, then the
// program directory; the older toolbox.tbx when there is none) and builds
// its toolboxes; import 1: adds the toolboxes of the export file path. A
// damaged file is refused with a message and builds nothing.
void tbReadFile(int importFlag, const char* path = nullptr);
// Writes toolbox.620 into the work directory (nothing while the model is not
// live or the tool bars are at their minimum presentation).
void tbWriteFile();
// Runs the command of the pressed button: the reader's first code is the
// button window. A code that matches no button does nothing. Returns 0.
int tbDispatch(int (*reader)());
// True when the window-table index is a toolbox window in use.
bool tbIsToolboxWindow(int index);
// The toolbox of a window-table index, -1 when none.
int tbFindByWindow(int window);
// A floating active toolbox (by its toolbox index) is hidden, made inactive
// and reported in the text window; gives the previous active flag.
int tbDeactivate(int toolbox);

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
// The tooltip of a button or fly-out sub-button window: a built-in
// command's name as its menu shows it ("File > Open > Sub-Drawing"), a user
// button's own tooltip; "" for a window that is no button.
std::string tbButtonTipText(unsigned buttonWindow);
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
