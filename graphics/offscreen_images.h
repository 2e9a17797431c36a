#pragma once
// Drawing primitives of the on-screen panels, in the manner of a window
// system's drawing library: rectangles, opaque strings, lines, a drawing
// state, and images that keep a window rectangle and put it back. The
// context is the drawing window's (a handle as a word); coordinates are its
// pixels, passed on as 16-bit values. Arguments marked ignored exist for the
// panel code's calling convention only.
#include <cstdint>

// A saved rectangle of the window (owned by the caller from XGetImage to
// XDestroyImage).
struct Panel_Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t bitmap = 0;
  std::uint32_t drawnBitmap = 0;  // the one drawn and deleted
};

// From (left, top) to (left + width, top + height), current pen and brush.
void XDrawRectangle(std::uint32_t dc, int ignored1, int ignored2, int left, int top, int width,
                    int height);
// Opaque text in the interface text-background colour; nothing for a length
// below 1.
void XDrawImageString(std::uint32_t dc, int ignored1, int ignored2, int x, int y, const char* text,
                      int length);
// Text colour and pen := colour; background and raster operation (XOR when
// mode is 2, else copy); the viewport's colour mode, colour and pen width.
void XSetState(std::uint32_t dc, int viewport, std::uint32_t colour, std::uint32_t background,
               int mode, int backgroundMode);
std::uint32_t XSelectObject(std::uint32_t dc, int ignored, std::uint32_t object);
// Unless drawing inverts, the end pixel is set too.
void XDrawLine(std::uint32_t dc, int ignored1, int ignored2, int x1, int y1, int x2, int y2);
// A new image of the rectangle; null when memory or the bitmap cannot be had.
Panel_Image* XGetImage(std::uint32_t dc, int ignored1, int x, int y, int width, int height,
                       int ignored2, int ignored3);
void XPutImage(std::uint32_t dc, int ignored1, int ignored2, const Panel_Image* image, int sx,
               int sy, int x, int y, int width, int height);
// Deletes the image's bitmap, frees it and sets the pointer to null; nothing
// for a null pointer.
void XDestroyImage(Panel_Image** image);
