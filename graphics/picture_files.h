#pragma once
// Picture files on the drawing window: a bitmap file (BMP) measured, and
// drawn stretched into a rectangle of the current viewport. Names are in
// the drive form or Linux paths.
#include <string>

namespace yv {

// True with the picture's size in pixels when the file is a picture this
// layer reads.
bool pictureFileSize(const std::string& name, int& width, int& height);

// Draws the picture stretched into the rectangle whose lower-left corner is
// the device point (x, y) of the current viewport, width by height pixels.
// False when the picture cannot be read, the rectangle is empty, or the
// output goes nowhere (no window, drawing suppressed, printing).
bool drawPictureFile(const std::string& name, int x, int y, int width, int height);

}  // namespace yv
