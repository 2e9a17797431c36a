#pragma once
// The zoom, pan, view and change-code commands that the menus reach, and
// the display words the zooms of the menu set around their calls.

#include "display/view_commands.h"  // Zoom_With_Code

// The one symbol to which layer drawing is limited (0 none).
extern int Restricted_Symbol_Word;

// The zoom and pan command: the method from the menu preset; 4 pans, 5 pans
// with two viewports; -3 the extents, other negative codes the extents of
// window -code.
void Zoom_Command(int& code, int& flag);
// Picks the viewport and rotates its view; status 2 and above when the pick
// was cancelled, 8 when the angle was.
void Rotate_View_Command(int& status);
// Turns the 2D view: mode 1 by the given angle (degrees), other modes ask the
// angle, the current rotation offered back to 0; a cancel gives status 8
// and leaves the view as it was.
void Rotate_View(int& status, int mode, double angle);
// 1 recall, 2 store, 3 delete a named view.
void Stored_Views_Command(int& item);
// With two or more viewports asks which one to work in and makes it
// current (status 1); status 2 and above when cancelled. A window id in the
// pending word of Viewport_Output_State is taken without asking.
void Pick_Viewport(int& status);
#include "display/view_history.h"
