#include "base/pending.h"
#include "gui/toolbox_buttons.h"

// The button frames are image files loaded through the image layer, which is
// not built yet: user pictures are drawn without them.
void tbLoadButtonFrames() { YV_PENDING(); }
void tbFreeButtonFrames() { YV_PENDING(); }
