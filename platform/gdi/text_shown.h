// Inside the drawing layer: who is told of the texts drawn onto surfaces.
// The window layer's record of what a window showed listens here; nothing
// listens otherwise, and a text costs one look at the listener.
#pragma once

#include <string_view>

#include "platform/gdi/surface.h"

namespace pl::detail {

// Called with the surface a text was drawn onto and the text, when some of
// the text's box lies inside the context's clip (a text clipped away whole
// is not shown).
using TextShownListener = void (*)(const Surface* surface, std::string_view text);
void setTextShownListener(TextShownListener listener);
TextShownListener textShownListener();

}  // namespace pl::detail
