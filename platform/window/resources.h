// Resources the program registers at start: strings by number and bitmaps
// by name or number (menus, accelerators and cursors: see their headers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/window/types.h"

namespace pl {

void registerStringResource(int id, std::string_view text);
std::optional<std::string> loadString(int id);

void registerBitmapResource(std::string_view name, const Surface& bitmap);
void registerBitmapResource(int id, const Surface& bitmap);
// A copy of the bitmap; nullptr when there is no such resource.
SurfacePtr loadBitmap(std::string_view name);
SurfacePtr loadBitmap(int id);

}  // namespace pl
