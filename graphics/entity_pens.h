#pragma once
// Device colours, point markers and attribute words the entity operations
// set around their drawing, the attribute changes of stored entities, and
// the screen test of an extents box.
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/point_markers.h"
#include "graphics/redraw_timing.h"
#include "graphics/small_services.h"
#include "graphics/view_window.h"

// Device colours of the entity operations.
namespace yv::colour {
inline constexpr int kOwn = 0;         // every entity in its own pen colour
inline constexpr int kBackground = 1;  // the window background: erases
inline constexpr int kInverting = 2;
inline constexpr int kPrevious = -99;
}  // namespace yv::colour
