#pragma once
// The drawing window and the system clipboard: a rectangle of the window
// copied to the clipboard as a bitmap, and the clipboard's bitmap copied
// onto the window. Positions are device points of the current viewport
// (y upwards from its bottom row), the upper-left corner of the rectangle.
#include <cstdint>

namespace yv::clipboard {
inline constexpr int kPasteIntoRectangle = 1;  // any other mode centres
inline constexpr char kBusyText[] = "Unable to open clipboard";
inline constexpr char kBusyCaption[] = "Clipboard is being used by another application";
}  // namespace yv::clipboard

// status 0 when the clipboard got the bitmap, 1 otherwise.
void copy_to_clipboard(int x, int y, int width, int height, int& status);
// Mode 1 copies the lower-left part of the bitmap into the rectangle; any
// other mode centres it in the current viewport (the rectangle is ignored),
// or shows its upper-left part over the whole viewport when it is larger.
// Unscaled in both modes.
void paste_from_clipboard(int mode, int x, int y, int width, int height);
// A new bitmap of the drawing window's pixels from the client point
// (left, top), width by height; 0 when none can be made.
std::uint32_t grab_window_bitmap(int left, int top, int width, int height);
