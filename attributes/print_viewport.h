#pragma once
// The viewport a print takes its picture from.

// With a viewport layout, asks which viewport to print and zooms to it;
// cancelled 1 when the user cancelled (nothing is printed then), else 0.
void Choose_Print_Viewport(int& cancelled);
