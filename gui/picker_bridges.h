#pragma once
// The engine's calls of status line 1's pickers: the layer list, the pen
// picker and the line-width picker disabled and enabled together, and the
// pen picks that a replayed recording makes (codes 500 and 501).

void yvDisablePickers();
void yvEnablePickers();
// Code 500: pen n picked as the pen picker picks it (not recorded again).
void guiPickPen(int& n);
// Code 501: the view command with the option words preset to (n + 1, 0)
// and (1, 1); the cursor back to normal unless a command runs.
void guiPickPenView(int& n);
