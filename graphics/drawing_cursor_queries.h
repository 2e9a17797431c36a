#pragma once
// The drawing cursor as programs ask for it and set it back to the arrow.

// 1 when the drawing cursor is on with a rubber-band kind set, or when in
// the echo mode (2) it shows the empty pointer shape; else 0.
int Drawing_Cursor_State();
// The drawing window shows the standard arrow pointer and the drawing
// cursor goes to the echo mode (2).
void Show_Arrow_Cursor();
