#pragma once
// What the on-screen panels draw with: the panel font and its metrics, the
// interface colours, filled boxes, lines, opaque texts, saved screen areas
// and block copies on the drawing window, the pointer and the button, and
// the painter that draws a picture into a cell. Coordinates are client
// pixels of the drawing window. Without a drawing window every drawing call
// does nothing and the metrics are those of a plain 8 x 16 cell.
#include <string_view>

#include "graphics/offscreen_images.h"

namespace yv::panel_display {

// The panel font's average character width and height, whether it is
// proportional, whether the fixed-font mode is on, and the drawing window's
// client size.
struct Metrics {
  int charWidth = 8;
  int fontHeight = 16;
  bool proportional = false;
  bool fixedFontMode = false;
  int width = 0;
  int height = 0;
};
Metrics metrics();
// The pixel width of a text in the panel font.
int textWidth(std::string_view text);

// The interface colours a panel is drawn in.
enum class Colour { face, light, shadow, text, highlight };

// Whole-window clip for the panels (the clip of the current output area is
// selected again at the end); the panel-drawing flag is set meanwhile.
void beginPanelOutput();
void endPanelOutput();

void fillBox(int x, int y, int width, int height, Colour colour = Colour::face);
// A line with both end pixels.
void line(int x1, int y1, int x2, int y2, Colour colour);
// A box's four edges in the inverting mode: drawn twice it is gone.
void outlineBox(int x, int y, int width, int height);
// The text on the given baseline, opaque on the panel face.
void text(int x, int baseline, std::string_view text, Colour colour);
// Copies a window area by (dx, dy).
void copyArea(int x, int y, int width, int height, int dx, int dy);

// A saved window area (null when there is no window or no memory), put back
// at a place, and destroyed (the pointer becomes null).
Panel_Image* saveArea(int x, int y, int width, int height);
void putArea(const Panel_Image* image, int x, int y);
void destroyArea(Panel_Image*& image);

// Paints the picture of cell `cell` (from 0) of a panel with the identifier
// into the inner box; `length` is the length of the cell's text.
void paintCell(int identifier, int cell, int x, int y, int width, int height, int length);

// The pointer in client pixels of the drawing window, and whether its first
// button is held.
void pointer(int& x, int& y);
bool buttonHeld();
// Shows what was drawn.
void flush();

}  // namespace yv::panel_display
