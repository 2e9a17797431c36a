/*
 * Draws rectangles, text and lines on a given device context and copies window rectangles to and
 * from bitmaps. XSetState has to come before XDrawLine, which reads the pen colour and XOR flag it
 * leaves behind. An image runs from XGetImage through XPutImage to XDestroyImage, and both copies
 * borrow the one memory context in Device_State.savedDc.
 */
#include "graphics/offscreen_images.h"

#include <new>
#include <string_view>

#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "platform/fonts/font.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace {

constexpr int kXorMode = 2;
constexpr int kFrameTextBackground = 0;  // the frame background colour
int g_xor = 0;

// Keeps the low 16 bits with their sign: 65535 becomes -1 and 40000 becomes -25536.
int word16(int v) { return static_cast<std::int16_t>(v); }

// The memory context lent for image transfers, with the bitmap it held.
struct Borrowed {
  std::uint32_t dc;
  pl::Hgdiobj previous;
  // The member dc must stay declared before previous, whose initialiser uses it.
  Borrowed(std::uint32_t bitmap)
      : dc(Device_State.savedDc), previous(pl::selectObject(dc, bitmap)) {}
  // Puts the old bitmap back, since a bitmap still selected in a context cannot be deleted or
  // selected elsewhere. A previous of 0 means the selection failed and there is nothing to undo.
  ~Borrowed() {
    if (previous != 0) pl::selectObject(dc, previous);
  }
};

}  // namespace

void XDrawRectangle(std::uint32_t dc, int, int, int left, int top, int width, int height) {
  const int l = word16(left), t = word16(top);
  pl::rectangle(dc, l, t, l + word16(width), t + word16(height));
}

void XDrawImageString(std::uint32_t dc, int, int, int x, int y, const char* text, int length) {
  if (length < 1 || text == nullptr) return;
  // The background colour and mode are restored after the text, so later output on this context is
  // not affected.
  const pl::Colour oldBk = pl::bkColour(dc);
  const pl::BkMode oldMode = pl::setBkMode(dc, pl::BkMode::Opaque);
  pl::setBkColour(dc, Colour_List.frameColours[kFrameTextBackground]);
  pl::textOut(dc, x, y, std::string_view(text, static_cast<std::size_t>(length)));
  pl::setBkColour(dc, oldBk);
  pl::setBkMode(dc, oldMode);
}

void XSetState(std::uint32_t dc, int viewport, std::uint32_t colour, std::uint32_t background,
               int mode, int backgroundMode) {
  pl::setTextColour(dc, colour);
  select_device_pen(dc, colour, 1, static_cast<int>(pl::PenStyle::Solid));
  // XDrawLine sets its end pixel in this colour.
  Device_Pen.penColour = colour;
  const int rop = static_cast<int>(mode == kXorMode ? pl::Rop2::XorPen : pl::Rop2::CopyPen);
  set_device_background(dc, background, rop, backgroundMode);
  g_xor = mode == kXorMode ? 1 : 0;
  // The drawing area's entry is updated on every call, the given viewport's only when its number
  // is in range.
  if (viewport >= 0 && viewport < yv::kDeviceViewportCount) {
    Viewport_Entry& e = Viewport_Table.entry[viewport];
    e.colourMode = mode;
    e.penWidth = 1;
  }
  Viewport_Table.entry[yv::kDrawingArea].colourMode = mode;
  Viewport_Table.entry[yv::kDrawingArea].penWidth = 1;
  // The pen now has a direct colour value, so no colour number describes it any more.
  Device_Pen.colourNumber = yv::kColourUnset;
}

std::uint32_t XSelectObject(std::uint32_t dc, int, std::uint32_t object) {
  return pl::selectObject(dc, object);
}

void XDrawLine(std::uint32_t dc, int, int, int x1, int y1, int x2, int y2) {
  pl::moveTo(dc, word16(x1), word16(y1));
  pl::lineTo(dc, word16(x2), word16(y2));
  // lineTo stops short of the end pixel. With XOR it is left out, because setPixel would write the
  // plain colour and drawing the line a second time would not erase it.
  if (g_xor == 0) pl::setPixel(dc, word16(x2), word16(y2), Device_Pen.penColour);
}

Panel_Image* XGetImage(std::uint32_t dc, int, int x, int y, int width, int height, int, int) {
  Panel_Image* image = new (std::nothrow) Panel_Image;
  if (image == nullptr) return nullptr;
  const pl::Hbitmap bitmap = pl::createCompatibleBitmap(dc, word16(width), word16(height));
  if (bitmap == 0) {
    delete image;
    return nullptr;
  }
  {
    // The inner block ends the loan before the image is handed out, so its bitmap is free to be
    // selected again or deleted.
    Borrowed memory(bitmap);
    pl::bitBlt(memory.dc, 0, 0, word16(width), word16(height), dc, word16(x), word16(y),
               pl::rop3::SrcCopy);
  }
  image->width = word16(width);
  image->height = word16(height);
  image->bitmap = image->drawnBitmap = bitmap;
  return image;
}

void XPutImage(std::uint32_t dc, int, int, const Panel_Image* image, int sx, int sy, int x, int y,
               int width, int height) {
  if (image == nullptr) return;
  Borrowed memory(image->drawnBitmap);
  pl::bitBlt(dc, word16(x), word16(y), word16(width), word16(height), memory.dc, word16(sx),
             word16(sy), pl::rop3::SrcCopy);
}

void XDestroyImage(Panel_Image** image) {
  if (image == nullptr || *image == nullptr) return;
  // Both bitmap members hold the same handle, so it is deleted once. A failure is only traced; the
  // record is freed and the pointer cleared all the same.
  if (!pl::deleteObject((*image)->drawnBitmap))
    ctracePrintf("XDestroyImage> deleteobject failed\n");
  delete *image;
  *image = nullptr;
}
