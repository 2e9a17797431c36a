#pragma once
// Output areas of the drawing window.

// Selects where drawing goes (1 the drawing area, 10 the saved area ...).
void Select_Output_Area(int area);
