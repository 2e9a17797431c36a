#pragma once
// Resources the toolkit loads when it registers its classes: the main
// accelerator table (resource 100) and the shared cursors.
#include "platform/window/cursor.h"
#include "platform/window/types.h"

namespace yv {

inline constexpr const char* kMainAcceleratorName = "100";

pl::Accelerators mainAccelerators();
void loadToolkitResources();
void freeToolkitResources();

}  // namespace yv
