#pragma once
// Bitmaps loaded for showing and shown at a drawing position.
#include <string>

// Resolves and loads the bitmap; status below 1 when it was loaded.
void Load_Bitmap_File(const std::string& name, int& width, int& height, int& status);
// Shows the loaded bitmap at (x, y) with the size; -99999999.0 for both
// coordinates is the default place.
void Show_Picture_At(const std::string& name, double x, double y, double width, double height, int& status);
