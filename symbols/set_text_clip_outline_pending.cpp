#include "base/engine_reset.h"
#include "base/pending.h"
#include "symbols/text_drawing.h"

namespace {
int clipRows = 0;
}  // namespace

YV_ENGINE_RESET_HOOK([] { clipRows = 0; });

// The text drawing does not clip yet: the outline's row count is only kept.
void Set_Text_Clip_Outline(int count) {
  YV_PENDING();
  clipRows = count;
}

int Text_Clip_Outline() { return clipRows; }
