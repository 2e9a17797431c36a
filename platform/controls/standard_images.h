// The standard small images of toolbars (16 by 15 pixels, in colour): the
// pictures of the common commands, appended to an image list so that a
// toolbar can show them beside images of its own.
#pragma once

#include "platform/controls/image_list.h"

namespace pl {

// Positions within the standard images (add the first index that
// addStandardImages returned).
namespace stdImage {
inline constexpr int cut = 0, copy = 1, paste = 2, undo = 3, redo = 4, deleteItem = 5, fileNew = 6,
                     fileOpen = 7, fileSave = 8, printPreview = 9, properties = 10, help = 11,
                     find = 12, replace = 13, print = 14, count = 15;
}

// Appends the standard images; the index of the first one, -1 when the list
// is not one of 16 by 15 images.
int addStandardImages(ImageList list);

}  // namespace pl
