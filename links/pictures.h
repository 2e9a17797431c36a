#pragma once
// Bitmaps loaded for showing and shown at a drawing position. A name that
// begins with "*" lies in the work folder; any other name is looked for in
// the folder of the drawing's own store (a picture a drawing names), the work
// folder, the current drawing's folder, the alternate folder, INIFILES and
// the installation, in that order. The start-up picture, named by the
// settings, is not looked for beside a drawing first.
#include <string>

namespace yv::pictures {
inline constexpr double kDefaultPlace = -99999999.0;  // both coordinates: the default place
inline constexpr int kLoaded = 0;
inline constexpr int kNotFound = 1;     // no such file (message 728 was shown)
inline constexpr int kNotAPicture = 2;  // found, but not a picture that can be read
inline constexpr int kNotShown = 3;     // read, but nothing could be drawn
}  // namespace yv::pictures

// Resolves and measures the bitmap: status 0 with its width and height in
// pixels, and its upper-cased full name in text slot 1. Otherwise status 1
// or 2 (yv::pictures) and width and height stay as they were.
void Load_Bitmap_File(const std::string& name, int& width, int& height, int& status);
// The full name of the picture file a drawing names, looked for as above;
// empty when it is not found.
std::string Resolve_Picture_File(const std::string& name);
// Shows the bitmap stretched into the box of width by height drawing units
// whose lower-left corner is (x, y); -99999999.0 for both coordinates is the
// default place, the box centred in the view. Status 0 shown, else 1 to 3.
void Show_Picture_At(const std::string& name, double x, double y, double width, double height,
                     int& status);
// Shows the bitmap at its own size in pixels centred on the drawing area
// (the start-up picture). Status as Show_Picture_At.
void Show_Picture_Centred(const std::string& name, int& status);
