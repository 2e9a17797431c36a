#pragma once
// Installs the services that placing a picture calls through its hooks
// (output/placement_hooks.h): the view's pixel size and point projection,
// the bitmap display, the new symbol record and the bitmap symbol. The
// program's start-up calls it.

namespace yv {
void installPlacementHooks();
}  // namespace yv
