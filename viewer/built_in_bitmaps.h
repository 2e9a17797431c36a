#pragma once
// The bitmaps the viewer carries: the 48 x 48 icon pictures (model 101/102,
// zoom 201/202, walk 301/302, help 401/402, exit 100) and the 200 x 67 logo
// 99, drawn by the program itself. Each is 24-bit RGB, rows bottom-up, with
// its border (and so its top-left pixel) in the key colour.
#include "viewer/bmp_reader.h"

namespace vz {

inline constexpr int kIconSide = 48;
inline constexpr int kLogoBitmap = 99;
inline constexpr int kLogoWidth = 200;
inline constexpr int kLogoHeight = 67;

// False for a number the program does not carry.
bool builtInBitmap(int number, RgbPicture& picture);
// Offers the logo as the program's bitmap resource 99 of the platform
// layer, for the libraries the program loads.
void registerLogoResource();

}  // namespace vz
