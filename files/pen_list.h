#pragma once
// The list dialog of the 64 pens.

// Mode -3: choice is the chosen row (pen + 1), 0 when cancelled.
void Select_Pens(int mode, int& choice);
