#pragma once
// Bitmap symbols (code 994) as records: a picture file's name as the text
// and a box in the drawing. The box is the insertion point (its lower-left
// corner when width and height are positive), the width (the height real,
// words 8-9) and the height (the width-ratio real, words 18-19); the
// picture's size in pixels is kept as the reals of words 44-47.
#include <string>

#include "database/symbol_record.h"

namespace yv::symbol {
inline constexpr int kPixelSizes = 44;  // reals: pixel width, pixel height
}  // namespace yv::symbol

// Makes the symbol just reserved and loaded in the symbol area (n out) a
// bitmap symbol showing `imageFile` (trimmed) at (x, y, 0): code 994, the
// direction of `angle` (radians), the current attributes and layer, width
// and height, pixel sizes and extents from (x, y) to (x + width, y +
// height); written and journalled as new in an undo step of its own. With
// nothing reserved (the symbol store was full) nothing is written: n is 0.
void Create_Bitmap_Symbol(int& n, const std::string& imageFile, double x, double y, double width,
                          double height, double pixelWidth, double pixelHeight, double angle,
                          int word6, int word40, int word41, int word5);

namespace yv {
// The extents of a bitmap symbol's record made its box (either sign of
// width and height), z 0; the six reals as the record keeps them.
void setBitmapBoxExtents(Symbol_Record& r);
}  // namespace yv
