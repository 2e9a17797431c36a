// The caret: the one blinking mark that shows where typing goes, owned by
// the thread that made it. It belongs to a window, is drawn by inverting its
// rectangle on the window's pixels (so drawing it twice leaves no trace) and
// blinks on the queue's clock. For a window whose class owns a context, its
// size and place are in that context's logical units (its mapping mode);
// otherwise in pixels. Painting the window hides it between beginPaint and
// endPaint.
#pragma once

#include "platform/window/window.h"

namespace pl {

// A new caret replaces the old one; it starts hidden, at (0, 0).
// A width or height of 0 takes the width of a thin window border.
bool createCaret(Window w, int width, int height);
bool destroyCaret();
// Hides count: hides and shows nest; the caret is seen while no hide is left
// (a new caret counts as hidden once). kNoWindow means the caret's window.
bool showCaret(Window w);
bool hideCaret(Window w);
// Moving the caret shows it at once and starts its blink anew.
bool setCaretPos(int x, int y);
bool caretPos(Point& out);
// Milliseconds between blinks; 0 keeps it steady.
void setCaretBlinkTime(unsigned ms);
unsigned caretBlinkTime();
// The caret's window (kNoWindow when there is none) and whether it is drawn
// at this moment, with the client rectangle (pixels) it covers.
Window caretWindow();
bool caretDrawn(Rect* pixels = nullptr);

}  // namespace pl
