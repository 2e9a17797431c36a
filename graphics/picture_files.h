#pragma once
// Picture files on the drawing window: a BMP, TIFF or JPEG file (the
// reader chosen by the name's extension) measured, and drawn stretched
// into a rectangle of the current viewport. Names are in the drive form or
// Linux paths.
#include <string>

namespace yv {

// True with the picture's size in pixels when the file is a picture this
// layer reads: a JPEG file's own size, else the picture's (its width
// brought down to a multiple of 4).
bool pictureFileSize(const std::string& name, int& width, int& height);

// Draws the picture stretched into the rectangle whose lower-left corner is
// the device point (x, y) of the current viewport, width by height pixels.
// False when the picture cannot be read, the rectangle is empty, or the
// output goes nowhere (no window, drawing suppressed, printing).
bool drawPictureFile(const std::string& name, int x, int y, int width, int height);

// Draws the picture at its own size in pixels (made smaller, keeping its
// shape, when the drawing area is smaller) centred on the drawing area of
// the drawing window. False as drawPictureFile.
bool drawPictureCentred(const std::string& name);

}  // namespace yv
