#pragma once
// The 256 colour pens of window drawing, the current colour index and small
// drawing operations on window-table entries (into the entry's stored device
// context).
#include <cstdint>

#include "gui/window_table.h"

inline constexpr int kColourPenCount = 256;

// Current colour index := i; the drawing colour and the entry's text colour
// := colour i; selects pen i.
void gxSetColourIndex(int index, int i);
// Fills the client area with the entry's background colour (shown entries
// with a window only).
void gxFillBackground(int index);
// Circle outline in the square (x, y) .. (x + d, y + d).
void gxCircle(int index, int x, int y, int d);
void gxLine(int index, int x1, int y1, int x2, int y2);
// Rectangle filled with the current drawing colour.
void gxFillRect(int index, int x, int y, int w, int h);
// A line between the two stored end points.
void gxLineStored(int index);

namespace yv {
// Makes the 256 pens (pen i in palette colour i) and their colour table;
// deletes them.
void makeColourPens();
void freeColourPens();
// The pen of the current colour index (0 before the pens exist).
GxObject currentColourPen();
int currentColourIndex();
std::uint32_t currentDrawingColour();
// Colour i of the pens' table (0 outside it).
std::uint32_t penTableColour(int i);
// The end points gxLineStored draws between.
void setStoredLine(int x1, int y1, int x2, int y2);
}  // namespace yv
