#pragma once
// Placing a picture file in the drawing as a bitmap symbol.
#include <string>

struct Bitmap_Placement_Record {
  // How a placed bitmap fills its frame (1: stretched to the frame).
  int stretchMode = 0;
};
extern Bitmap_Placement_Record Bitmap_Placement;

namespace yv::bitmap_placement {
inline constexpr int kSizeOnly = 1;  // mode: measure the picture, place nothing
inline constexpr int kPlaced = 0, kNotPlaced = 1;
// Prompts of the two corners.
inline constexpr int kCornersPrompt = 526, kSecondPointPrompt = 409;
}  // namespace yv::bitmap_placement

// Places the picture file `name` (also in text slot 1) as a bitmap symbol
// with the current attributes: the user gives one corner and then a point
// across the picture; the horizontal distance gives the width, the height
// follows the picture's shape (the second button at the second point takes
// the vertical distance as the height instead). The second button at the
// first point places the picture at the origin at its size in pixels; a
// cancel places nothing. status 0 placed (or, in kSizeOnly mode, measured);
// 1 otherwise. A file that is no picture the program reads is named in the
// text window.
void Place_Bitmap_Command(const std::string& name, int mode, int& status);
// The bitmap import step itself, as above: picture is the status.
void imgPlaceBitmap(const std::string& name, int mode, int& picture);
// The pixel size of the picture named in text slot 1; 0 by 0 when it is no
// picture the program reads.
void imgBitmapFileSize(int& width, int& height);
