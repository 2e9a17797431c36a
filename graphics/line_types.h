#pragma once
// Line types of the drawing primitives.

// Goes through the user line types after a layer purge (same mode).
void List_Line_Types(int mode);
