#pragma once
// Start-up and close-down of the display device, and the drawing window it
// draws on.
#include <cstdint>

// Brings the device up on the drawing window: contexts, colour list,
// brushes, off-screen bitmaps, fonts, cursors and the base layout. The flag
// is kept for the on-screen panels (1 in the program's start).
void inityv(int flag);
// Takes the device down; the other subsystems release their buffers first.
void closeg();

namespace yv {
// The drawing window the device draws on (a window handle as a word), or a
// memory window of the size when none is given: a bitmap of its own that
// stands for the window's client area.
void noteDrawingWindow(std::uint32_t window);
void useMemoryDrawingWindow(int width, int height);
// The screen size the display layer noted at start-up.
void noteScreenSize(int width, int height);
// Reports these display colours instead of the display's own (0 bits: the
// display's own again).
void overrideDisplayColours(int bitsPerPixel, int planes, int numColours);
// Counts the display's colours again into the colour list's sizes.
void refreshDeviceColours();
// The line height of the text area for a screen width and character height.
int textLineHeight(int screenWidth, int charHeight);
}  // namespace yv
