// The CLIPBOARD selection as another X client reads it: its bitmap, asked
// for as "image/bmp" (the target the program offers for pictures).
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace desktop {

// The picture that the selection's owner on the display gives; none when
// there is no owner, it offers no bitmap, or no answer comes within limit.
std::optional<pl::Surface> clipboardBitmapOf(const std::string& display,
                                             std::chrono::milliseconds limit);

}  // namespace desktop
