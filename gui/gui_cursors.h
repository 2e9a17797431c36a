#pragma once
// Cursors of the toolkit: the busy cursor and the cursor kinds of the
// drawing window.

// Busy flag := flag; unless a slide show plays, shows the wait cursor when
// set, else the current drawing cursor. Returns the previous flag.
int guiSetBusyCursor(int flag);
void yvBusyCursorFlag(int& flag);
// Kind 1 cross, 2 size-all, 3 wait, 4 hand (the arrow while a KIRN program's
// run-time menu exists), 5 I-beam, any other the arrow; becomes the current
// drawing cursor. Nothing while a slide show plays or the display layer
// holds the cursor.
void gxSetCursorKind(int kind);
void yvSetCursorShape(int kind, int previous);
void yvSetCursorShapeRef(int& kind, int& previous);
void yvSetWaitCursor(int& flag);

namespace yv {
// The kind of the current drawing cursor (what gxSetCursorKind last set).
int drawingCursorKind();
void resetCursorState();
}  // namespace yv
