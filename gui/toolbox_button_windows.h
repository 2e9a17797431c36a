#pragma once
// Toolbox button windows as the toolbox layer makes them: owner-drawn child
// buttons of class ToolBoxButtonClass, one picture cell each, registered in
// the button table with a value; the size of a button picture; the thin
// border of a window.
#include "gui/window_table.h"
#include "platform/gdi/surface.h"

// A button child of the entry's window at (x, y) with the control id: the
// size of picture 4000, 2 more each way when bordered. w and h are set to
// that size; 0 when the window could not be made.
GxHandle gxCreateToolboxButton(int index, int bordered, int id, int value, int x, int y, int& w,
                               int& h);
// The value registered for a button window, -1 when none.
int gxToolboxButtonValue(GxHandle window);
// The size of the bitmap resource (0 x 0 when there is none); 0.
int gxBitmapSize(int resourceId, int& w, int& h);
// The thin window border's width and height.
void gxThinBorder(int& w, int& h);
// Moves a child window to (x, y) of its parent with the size.
void gxPlaceChild(GxHandle window, int x, int y, int w, int h);
// The window's outer rectangle relative to the entry's client area.
void gxChildRect(GxHandle window, int index, int& left, int& top, int& right, int& bottom);
// The outer screen rectangle of an entry.
void gxScreenRect(int index, int& left, int& top, int& right, int& bottom);
// Lets the window system deliver what is waiting (shows, hides, paints).
void gxProcessPending();
// Draws a text into the entry's window with a transparent background in the
// small font and caption text colour; the extent of a text in that font.
void gxDrawCaptionText(int index, int x, int y, const char* text);
int gxCaptionTextWidth(const char* text);
// The button pictures of the built-in toolbox commands (identifier and
// identifier + 1 pressed), registered once.
void gxRegisterToolboxPictures();
namespace yv {
// The up and pressed pictures of built-in command index: the command's own
// picture from BUTTONS/ of the program folder in the button's frame. False
// when that file is missing or unreadable; a pattern of the command's group
// and place stands in for it then.
bool toolboxCommandPictures(int index, pl::Surface& up, pl::Surface& down);
}  // namespace yv
// The control id of a child window (0 when none).
int gxControlIdOf(GxHandle window);
// True when the entry's screen rectangle meets the given one.
bool gxRectsMeet(int index, int left, int top, int right, int bottom);
// Moves a child window (with its children) into the entry's window, keeping
// its position numbers; false when either is not a window.
bool gxReparentChild(GxHandle window, int index);
