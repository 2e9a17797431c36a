#pragma once
// The raster picture commands of the File menu: mode 1 saves the drawing
// area as a raster picture file, any other mode shows one until a button
// is pressed.
#include <string>

void Raster_Picture_Command(int mode);
// Shows the picture stretched over the drawing window until a mouse button
// is pressed (typed keys are ignored), then the drawing again.
void Show_Picture_Until_Key(const std::string& file);
