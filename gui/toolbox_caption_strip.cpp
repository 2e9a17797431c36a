// The close-box picture (a raised button face with a dark cross, drawn at
// the strip's size) and the title font of the caption strip.
#include "gui/toolbox_caption_strip.h"

#include <algorithm>

#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/objects.h"
#include "platform/window/resources.h"

namespace {

constexpr int kSide = 10;       // the caption strip's height
constexpr int kCrossInset = 2;  // the cross stays clear of the raised edge

pl::Pixel sysPixel(pl::SysColour c) { return pl::pixelOf(pl::getSysColour(c)); }

pl::Surface closeBox() {
  pl::Surface s(kSide, kSide, sysPixel(pl::SysColour::ButtonFace));
  const pl::Pixel light = sysPixel(pl::SysColour::ButtonHighlight);
  const pl::Pixel dark = sysPixel(pl::SysColour::ButtonShadow);
  const pl::Pixel ink = sysPixel(pl::SysColour::ButtonText);
  for (int i = 0; i < kSide; ++i) {
    s.setPixel(i, 0, light);
    s.setPixel(0, i, light);
    s.setPixel(i, kSide - 1, dark);
    s.setPixel(kSide - 1, i, dark);
  }
  // Two pixels thick, corner to corner inside the edge.
  for (int i = kCrossInset; i < kSide - kCrossInset; ++i) {
    const int j = kSide - 1 - i;
    for (int t = 0; t < 2; ++t) {
      const int x = std::min(i + t, kSide - 1 - kCrossInset);
      s.setPixel(x, i, ink);
      s.setPixel(x, j, ink);
    }
  }
  return s;
}

}  // namespace

void yv::registerCloseBoxBitmap() { pl::registerBitmapResource("close", closeBox()); }

GxObject yv::toolboxCaptionFont() {
  // Made once; made again when the window system was started anew.
  static GxObject font = 0;
  if (font == 0 || pl::objectKind(font) != pl::ObjectKind::Font) {
    pl::LogFont lf;
    lf.height = kSide;  // the cell: ascent and descent inside the strip
    lf.faceName = "MS Sans Serif";
    font = pl::createFont(lf);
  }
  return font;
}
