#pragma once
// Flashing candidate entities and pen sets for the user.

// Shows the picture restricted to a set of pens (code 64: the all-zero mask).
void Flash_Pen_Mask(int code);
