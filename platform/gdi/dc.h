// Device contexts: a surface to draw on, an origin, a clip, the selected
// objects and the drawing state. A context keeps its selected objects and
// state until it is deleted, so a window can own one for its whole life.
#pragma once

#include <string_view>

#include "platform/gdi/objects.h"

namespace pl {

// The sixteen binary raster operations: the code minus one is the truth table
// of (pen, destination) -> result (bit 2*pen + destination).
enum class Rop2 {
  Black = 1,
  NotMergePen,
  MaskNotPen,
  NotCopyPen,
  MaskPenNot,
  Not,
  XorPen,
  NotMaskPen,
  MaskPen,
  NotXorPen,
  Nop,
  MergeNotPen,
  CopyPen,
  MergePenNot,
  MergePen,
  White,
};

enum class BkMode { Transparent = 1, Opaque = 2 };
enum class StretchMode { BlackOnWhite = 1, WhiteOnBlack = 2, ColourOnColour = 3, Halftone = 4 };

// Text alignment flags (combine one horizontal and one vertical choice).
namespace align {
inline constexpr unsigned Left = 0, Right = 2, Centre = 6;
inline constexpr unsigned Top = 0, Bottom = 8, Baseline = 24;
inline constexpr unsigned UpdateCp = 1;
inline constexpr unsigned HorizontalMask = 6, VerticalMask = 24;
}  // namespace align

// A context drawing on the given surface. Logical (0, 0) is the surface pixel
// at origin; the visible area is the whole surface until one is set. This is
// the context a window hands out.
Hdc createSurfaceDc(SurfacePtr surface, Point origin = {});
// A memory context: it draws on the bitmap selected into it (at first a 1x1
// monochrome one). The model context only gives the device caps.
Hdc createCompatibleDc(Hdc model);
bool deleteDc(Hdc dc);
bool isDc(Hdc dc);

// Window side: retarget a context (after a resize or a move), and restrict it
// to an area given in its own logical coordinates (for a paint, the update
// region); clearVisibleRegion makes the whole surface visible again.
bool setDcSurface(Hdc dc, SurfacePtr surface, Point origin);
bool setDcVisibleRegion(Hdc dc, const Region& logicalArea);
bool clearDcVisibleRegion(Hdc dc);
SurfacePtr dcSurface(Hdc dc);
Point dcOrigin(Hdc dc);
bool isMemoryDc(Hdc dc);

// Selection: pens, brushes, fonts and (memory contexts only) bitmaps return
// the previously selected object, 0 on failure. A region is selected as the
// clip (a copy) and the result is its RegionKind as a number.
Hgdiobj selectObject(Hdc dc, Hgdiobj object);
Hgdiobj currentObject(Hdc dc, ObjectKind kind);

// Saved states: saveDc returns a level (>0); restoreDc(dc, -1) pops the last.
int saveDc(Hdc dc);
bool restoreDc(Hdc dc, int level);

// Attributes; each returns the previous value (invalid context: the default).
Colour setTextColour(Hdc dc, Colour c);
Colour textColour(Hdc dc);
Colour setBkColour(Hdc dc, Colour c);
Colour bkColour(Hdc dc);
BkMode setBkMode(Hdc dc, BkMode mode);
BkMode bkMode(Hdc dc);
Rop2 setRop2(Hdc dc, Rop2 mode);
Rop2 rop2(Hdc dc);
FillMode setPolyFillMode(Hdc dc, FillMode mode);
FillMode polyFillMode(Hdc dc);
unsigned setTextAlign(Hdc dc, unsigned flags);
unsigned textAlign(Hdc dc);
StretchMode setStretchBltMode(Hdc dc, StretchMode mode);
StretchMode stretchBltMode(Hdc dc);
Point setBrushOrg(Hdc dc, Point origin);

// Clipping, in logical coordinates. selectClipRgn(dc, 0) removes the clip.
RegionKind selectClipRgn(Hdc dc, Hrgn region);
RegionKind selectClipRegion(Hdc dc, const Region* region);
RegionKind intersectClipRect(Hdc dc, int left, int top, int right, int bottom);
RegionKind excludeClipRect(Hdc dc, int left, int top, int right, int bottom);
// The bounding box of what can be drawn (surface, visible area and clip).
RegionKind getClipBox(Hdc dc, Rect& out);
// The drawable area itself, in logical coordinates.
Region drawableRegion(Hdc dc);

}  // namespace pl
