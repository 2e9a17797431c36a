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
  Technology,       // 1 raster display
  RasterCaps,       // bit flags of rasterCaps below
  PhysicalWidth,    // the whole sheet in pixels (printers; else HorzRes)
  PhysicalHeight,   // (else VertRes)
  PhysicalOffsetX,  // left edge of the printable area on the sheet, pixels
  PhysicalOffsetY,  // top edge
};

namespace technology {
inline constexpr int RasterDisplay = 1, RasterPrinter = 2, Metafile = 5;
}

// A device other than the display: a printer's page or a recording's
// reference. width and height are the printable area in pixels.
struct DeviceGeometry {
  int width = 0, height = 0;
  int pixelsPerInchX = 0, pixelsPerInchY = 0;
  int physicalWidth = 0, physicalHeight = 0;
  int offsetX = 0, offsetY = 0;
  int technology = technology::RasterPrinter;
  friend bool operator==(const DeviceGeometry&, const DeviceGeometry&) = default;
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
