// Window bitmaps, bitmap files, the clipboard and the save-under of dialogs.
#include "gui/window_bitmaps.h"

#include <vector>

#include "graphics/clipboard_command.h"
#include "base/safe_replace.h"
#include "gui/event_reader.h"
#include "gui/gui_fonts.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "output/image_settings.h"
#include "platform/files.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dib.h"
#include "platform/window/clipboard.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace {

// Displays of up to 8 colour bits work with a palette.
constexpr int kLargestPaletteBits = 8;

GxBitmap g_pasted = 0;

bool goodBitmap(GxBitmap b) { return b != 0 && pl::objectKind(b) == pl::ObjectKind::Bitmap; }

void notice(int message) { gxNoticeBox(gxMessageText(message)); }

pl::Window drawingWindow() { return yv::toWindow(gxDrawingWindowHandle()); }

// A bitmap holding a copy of the surface's pixels.
GxBitmap bitmapOf(const pl::Surface& s) {
  if (s.width() <= 0 || s.height() <= 0) return 0;
  return pl::bitmapFromSurface(std::make_shared<pl::Surface>(s));
}

// Copies w x h from (sx, sy) of the bitmap to (x, y) of dc.
void copyFromBitmap(pl::Hdc dc, int x, int y, int w, int h, GxBitmap bitmap, int sx, int sy) {
  pl::Hdc memory = pl::createCompatibleDc(dc);
  if (!memory) return;
  pl::Hgdiobj old = pl::selectObject(memory, bitmap);
  if (old) {
    pl::bitBlt(dc, x, y, w, h, memory, sx, sy, pl::rop3::SrcCopy);
    pl::selectObject(memory, old);
  }
  pl::deleteDc(memory);
}

// Copies w x h from (sx, sy) of dc into the bitmap at (x, y).
void copyIntoBitmap(GxBitmap bitmap, int x, int y, int w, int h, pl::Hdc dc, int sx, int sy) {
  pl::Hdc memory = pl::createCompatibleDc(dc);
  if (!memory) return;
  pl::Hgdiobj old = pl::selectObject(memory, bitmap);
  if (old) {
    pl::bitBlt(memory, x, y, w, h, dc, sx, sy, pl::rop3::SrcCopy);
    pl::selectObject(memory, old);
  }
  pl::deleteDc(memory);
}

// Copies w x h from (sx, sy) of the source bitmap to (x, y) of the target.
void copyBetweenBitmaps(GxBitmap target, int x, int y, int w, int h, GxBitmap source, int sx,
                        int sy) {
  pl::Hdc memory = pl::createCompatibleDc(gxTextDC);
  if (!memory) return;
  pl::Hgdiobj old = pl::selectObject(memory, target);
  if (old) {
    copyFromBitmap(memory, x, y, w, h, source, sx, sy);
    pl::selectObject(memory, old);
  }
  pl::deleteDc(memory);
}

// Drawing back into the drawing window goes to the whole window, whatever
// viewport's clip the display layer has selected.
void restoreIntoDrawing(GxBitmap bitmap, int x, int y, int w, int h) {
  pl::Hdc dc = gxDrawingWindowDC();
  if (!dc || !goodBitmap(bitmap)) return;
  int saved = pl::saveDc(dc);
  pl::selectClipRgn(dc, 0);
  copyFromBitmap(dc, x, y, w, h, bitmap, 0, 0);
  if (saved > 0) pl::restoreDc(dc, saved);
}

}  // namespace

// ---- image layer settings

void gxSetImageMode(int mode) {
  if (mode == kImageFormatBmp || mode == kImageFormatTiff) Image_Settings.outputFormat = mode;
}

void imgSetOutputFormat(int type) { gxSetImageMode(type); }

void yvSetJpegScale(int& n) {
  if (n < 0) {
    Image_Settings.jpegScale = kJpegSizeOnlyScale;
    Image_Settings.sizeOnly = 1;
  } else {
    Image_Settings.jpegScale = n;
    Image_Settings.sizeOnly = 0;
  }
}

void imgSetJpegScale(int n) { yvSetJpegScale(n); }

int gxByteOrderMark() { return kTiffByteOrderMark; }

// ---- captures, files, drawing

GxBitmap gxCaptureClient(int index) {
  pl::Window w = yv::entryWindow(index);
  if (w == pl::kNoWindow || !pl::isWindow(w)) return 0;
  return bitmapOf(pl::composeWindow(w));
}

GxBitmap gxCaptureScreen() {
  int sw = pl::systemMetric(pl::Metric::screenWidth);
  int sh = pl::systemMetric(pl::Metric::screenHeight);
  if (sw <= 0 || sh <= 0) return 0;
  pl::Surface screen(sw, sh, 0);
  std::vector<pl::Window> tops = pl::topLevelWindows();  // top first
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    if (!pl::isVisible(*it)) continue;
    pl::Surface shown = pl::composeWindow(*it);
    pl::Rect at = pl::clientRectOnScreen(*it);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        screen.setPixel(at.left + x, at.top + y, shown.pixel(x, y));
  }
  return bitmapOf(screen);
}

int gxWriteBitmapFile(int index, GxBitmap bitmap, const std::string& path) {
  (void)index;  // the pixels are the bitmap's own; no context is needed to read them
  if (!goodBitmap(bitmap)) return 1;
  pl::SurfacePtr pixels = pl::bitmapSurface(bitmap);
  if (!pixels) return 1;
  int bits = gxDisplayMetrics.colourBits <= kLargestPaletteBits ? 8 : 24;
  std::vector<std::uint8_t> bytes = pl::bmpFileBytes(*pixels, bits);
  if (bytes.empty()) return 1;
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return yv::writeWholeFile(path, content) == 0 ? 0 : 1;
}

void gxDeleteBitmap(GxBitmap bitmap) {
  if (!goodBitmap(bitmap)) return;
  if (bitmap == g_pasted) g_pasted = 0;
  pl::deleteObject(bitmap);
}

void gxBitmapInfo(GxBitmap bitmap, int& w, int& h) {
  pl::Size size{};
  if (goodBitmap(bitmap) && pl::bitmapSize(bitmap, size)) {
    w = size.width;
    h = size.height;
  } else {
    w = h = 0;
  }
}

void gxDrawBitmapInto(int index, GxBitmap bitmap) {
  pl::Size size{};
  GxDc dc = gxWindowDC(index);
  if (!dc || !goodBitmap(bitmap) || !pl::bitmapSize(bitmap, size)) {
    pl::messageBox(yv::toWindow(hwndMain), gxMessageText(kBitmapDrawFailedMessage),
                   gxProgramTitle(), pl::mb::ok | pl::mb::iconExclamation);
    return;
  }
  copyFromBitmap(dc, 0, 0, size.width, size.height, bitmap, 0, 0);
}

// ---- clipboard

void gxPutClipboardBitmap(GxBitmap bitmap) {
  if (!pl::openClipboard(yv::toWindow(hwndMain))) {
    notice(kClipboardOpenFailedMessage);
    return;
  }
  pl::SurfacePtr pixels = goodBitmap(bitmap) ? pl::bitmapSurface(bitmap) : nullptr;
  if (!pixels || !pl::setClipboardBitmap(*pixels)) notice(kClipboardPutFailedMessage);
  pl::closeClipboard();
  g_pasted = 0;
}

void gxCopyToClipboard(GxBitmap bitmap) {
  pl::SurfacePtr pixels = goodBitmap(bitmap) ? pl::bitmapSurface(bitmap) : nullptr;
  if (!pixels) {
    notice(kClipboardPutFailedMessage);
    return;
  }
  // The copy is what goes on the clipboard; the clipboard keeps its own
  // pixels, so the copy is deleted afterwards in every case.
  GxBitmap copy = pl::createBitmap(pixels->width(), pixels->height(), 32);
  if (copy) copyBetweenBitmaps(copy, 0, 0, pixels->width(), pixels->height(), bitmap, 0, 0);
  if (!pl::openClipboard(yv::toWindow(hwndMain))) {
    notice(kClipboardOpenFailedMessage);
    gxDeleteBitmap(copy);
    return;
  }
  if (!pl::emptyClipboard()) {
    notice(kClipboardEmptyFailedMessage);
    pl::closeClipboard();
    gxDeleteBitmap(copy);
    return;
  }
  pl::SurfacePtr copied = copy ? pl::bitmapSurface(copy) : nullptr;
  if (!copied || !pl::setClipboardBitmap(*copied)) notice(kClipboardPutFailedMessage);
  pl::closeClipboard();
  gxDeleteBitmap(copy);
}

GxBitmap gxPasteFromClipboard() {
  pl::Window focus = pl::focusWindow();
  if (focus == pl::kNoWindow) focus = yv::toWindow(hwndMain);
  if (!pl::openClipboard(focus)) {
    notice(kClipboardOpenFailedMessage);
    return 0;
  }
  std::optional<pl::Surface> pixels = pl::clipboardBitmap();
  // Closed in every case: a clipboard left open would refuse the next open.
  pl::closeClipboard();
  if (!pixels) {
    notice(kClipboardNoBitmapMessage);
    return 0;
  }
  g_pasted = bitmapOf(*pixels);
  return g_pasted;
}

void gxSetPastedBitmap(GxBitmap bitmap) { g_pasted = bitmap; }
GxBitmap gxPastedBitmap() { return g_pasted; }

void guiPasteBitmapCommand() {
  if (!pl::clipboardHas(pl::cf::bitmap)) return;
  int code = 0;
  Clipboard_Bitmap(code);
}

// ---- save-under

GxBitmap gxSaveUnder(int index, int& x, int& y, int& w, int& h) {
  pl::Rect area;
  if (index == -1) {
    area = pl::Rect{x, y, x + w, y + h};
  } else {
    pl::Window covering = yv::entryWindow(index);
    area = pl::isWindow(covering) ? pl::windowRect(covering) : pl::Rect{};
  }
  x = y = w = h = 0;
  pl::Window drawing = drawingWindow();
  pl::Hdc dc = gxDrawingWindowDC();
  if (!pl::isWindow(drawing) || !dc) return 0;
  pl::Rect client = pl::clientRectOnScreen(drawing);
  pl::Rect part = area.intersect(client);
  if (part.empty()) return 0;
  part = part.offset(-client.left, -client.top);
  GxBitmap saved = pl::createCompatibleBitmap(dc, part.width(), part.height());
  if (!saved) return 0;
  copyIntoBitmap(saved, 0, 0, part.width(), part.height(), dc, part.left, part.top);
  x = part.left;
  y = part.top;
  w = part.width();
  h = part.height();
  return saved;
}

void gxValidateDrawing() {
  pl::Window drawing = drawingWindow();
  if (pl::isWindow(drawing)) pl::validateRect(drawing, nullptr);
}

void gxRestoreUnder(GxBitmap bitmap, int x, int y, int w, int h) {
  gxValidateDrawing();
  if (!goodBitmap(bitmap)) return;
  restoreIntoDrawing(bitmap, x, y, w, h);
  gxDeleteBitmap(bitmap);
}

GxBitmap gxMoveUnder(GxBitmap oldBitmap, int x, int y, int w, int h, GxBitmap newBitmap, int nx,
                     int ny, int nw, int nh) {
  gxValidateDrawing();
  if (!goodBitmap(oldBitmap)) return newBitmap;
  restoreIntoDrawing(oldBitmap, x, y, w, h);
  // Where the two places overlap the screen still shows the dialog, so the
  // new image takes that part of the drawing from the old one.
  pl::Rect before{x, y, x + w, y + h};
  pl::Rect after{nx, ny, nx + nw, ny + nh};
  pl::Rect both = before.intersect(after);
  if (!both.empty() && goodBitmap(newBitmap))
    copyBetweenBitmaps(newBitmap, both.left - nx, both.top - ny, both.width(), both.height(),
                       oldBitmap, both.left - x, both.top - y);
  gxDeleteBitmap(oldBitmap);
  return newBitmap;
}
