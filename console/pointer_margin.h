#pragma once
// Whether the pointer lies well inside the current viewport.

// inside 1 when the device point (x, y) lies at least the margin away from
// every edge of the current viewport: 1.5 % of its width (height), rounded,
// at most 8 pixels.
void Pointer_Inside_Margin(int x, int y, int& inside);
