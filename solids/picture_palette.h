#pragma once
// The palette of the picture being read, used by picture saving and showing.

// Keeps `count` colours (0xRRGGBB) and hands them to the display device;
// result 0 when taken, 1 for a count outside 0 to 256 (the palette held
// stays as it was).
void Set_Picture_Palette(int count, const int* colours, int& result);
