// Image lists: numbered images of one size, cut from bitmap strips, drawn
// with a transparent colour and greyed for disabled buttons.
#pragma once

#include "platform/gdi/objects.h"

namespace pl {

using ImageList = std::uint32_t;  // 0 is none

ImageList createImageList(int width, int height);
bool destroyImageList(ImageList list);
// Cuts the strip into images of the list's size, left to right; the result
// is the index of the first one, -1 for a bad list or bitmap. Pixels of the
// transparent colour are not drawn (invalidColour: every pixel is).
int addImages(ImageList list, Hbitmap strip, Colour transparent = invalidColour);
int imageCount(ImageList list);
Size imageSize(ImageList list);

namespace ild {
inline constexpr unsigned normal = 0, disabled = 1, selected = 2;
}
bool drawImage(ImageList list, int index, Hdc dc, int x, int y, unsigned style = ild::normal);

}  // namespace pl
