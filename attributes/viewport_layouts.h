#pragma once
// Viewport layouts: layout n (1 to 8) opens 1, 2, 2, 3, 3, 3, 4 or 4
// viewports and redraws them.
void Select_Viewport_Layout(int n);
