// Pointer shapes: the standard ones, a blank one and shapes of the program's
// own, also registered by name as resources.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/window/types.h"

namespace pl {

enum class CursorKind { arrow, wait, cross, sizeAll, hand, ibeam, blank, program };

// A program cursor: one byte per pixel, rows top-down.
struct CursorImage {
  enum : std::uint8_t { transparent = 0, black = 1, white = 2, invert = 3 };
  int width = 0;
  int height = 0;
  Point hotSpot;
  std::vector<std::uint8_t> shape;
};

// The same handle every time for a kind.
Cursor standardCursor(CursorKind kind);
// kNoCursor when the image is empty or its shape has the wrong size.
Cursor createCursor(const CursorImage& image);
// Standard cursors are never destroyed; false for them and for unknown handles.
bool destroyCursor(Cursor c);
CursorKind cursorKind(Cursor c);
// nullptr for a standard cursor.
const CursorImage* cursorImage(Cursor c);

// Shows the cursor; returns the one shown before.
Cursor setCursor(Cursor c);
Cursor currentCursor();
// Counts shows and hides; the pointer is seen while the count is 0 or more.
int showCursor(bool show);

// Program cursors registered by name at start ("nocursor" and the like).
void registerCursorResource(std::string_view name, const CursorImage& image);
// kNoCursor when no such resource.
Cursor loadCursor(std::string_view name);

}  // namespace pl
