#pragma once
// Conversions between the toolkit's handle words and the window system's
// handles; for the toolkit's own files only.
#include "gui/window_table.h"
#include "platform/window/types.h"

namespace yv {

inline pl::Window toWindow(GxHandle h) { return pl::Window{h}; }
inline GxHandle toHandle(pl::Window w) { return static_cast<GxHandle>(w); }
// The window of a table entry (kNoWindow for a bad index).
pl::Window entryWindow(int index);

}  // namespace yv
