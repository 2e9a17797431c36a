#pragma once
// The look of a floating toolbox's caption strip: the bitmap resource
// "close" the toolbox procedure stretches over the close box, and the font
// of the title, sized to the strip so that titles are neither cut at the
// top nor wider than the narrow toolboxes they name.
#include "gui/window_table.h"

namespace yv {
// Registers the program's own close-box picture (a raised button with a
// cross), replacing one registered before.
void registerCloseBoxBitmap();
// The title font: the dialog face, as high as the strip.
GxObject toolboxCaptionFont();
}  // namespace yv
