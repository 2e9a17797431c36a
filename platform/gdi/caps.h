// Device capabilities, system colours and the display geometry they report.
#pragma once

#include "platform/gdi/objects.h"

namespace pl {

enum class DeviceCap {
  HorzRes,      // width in pixels
  VertRes,      // height in pixels
  HorzSize,     // width in millimetres
  VertSize,     // height in millimetres
  BitsPixel,    // 32 for colour contexts, 1 for monochrome memory contexts
  Planes,       // 1
  NumColours,   // -1: more than a palette holds
  SizePalette,  // 0: no palette
  LogPixelsX,   // pixels per logical inch
  LogPixelsY,
  AspectX,  // relative pixel width, height and diagonal
  AspectY,
  AspectXY,
  Technology,  // 1 raster display
  RasterCaps,  // bit flags of rasterCaps below
};

namespace rasterCaps {
inline constexpr int Bitblt = 1, StretchBlt = 2, DibToDevice = 4, Palette = 8;
}

// What the display reports; the window backends set it at start
// (default 1280 x 1024 at 96 pixels per inch).
void setDisplayGeometry(int width, int height, int pixelsPerInch);
int getDeviceCaps(Hdc dc, DeviceCap cap);

enum class SysColour {
  ScrollBar,
  Background,
  ActiveCaption,
  InactiveCaption,
  Menu,
  Window,
  WindowFrame,
  MenuText,
  WindowText,
  CaptionText,
  ActiveBorder,
  InactiveBorder,
  AppWorkspace,
  Highlight,
  HighlightText,
  ButtonFace,
  ButtonShadow,
  GrayText,
  ButtonText,
  InactiveCaptionText,
  ButtonHighlight,
  DarkShadow3D,
  Light3D,
  InfoText,
  InfoBackground,
};
inline constexpr int sysColourCount = static_cast<int>(SysColour::InfoBackground) + 1;

Colour getSysColour(SysColour which);
void setSysColour(SysColour which, Colour c);
// A solid brush of the colour, owned by the system (deleting it does nothing).
Hbrush getSysColourBrush(SysColour which);

}  // namespace pl
