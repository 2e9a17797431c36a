// Frames, the temporary clip region, clearing to the background and the
// background gradients of the viewports.
#include <cmath>
#include <vector>

#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_svg.h"
#include "graphics/viewports.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace {

using yv::device::entryColour;

constexpr int kNarrowest = 4;  // no frame for narrower viewports

// A clip number outside the table leaves the clip of the context as it is.
void selectViewportClip(std::uint32_t dc) {
  const int clip = Viewport_Table.clipNumber;
  if (clip >= 0 && clip < yv::kDeviceViewportCount)
    pl::selectClipRgn(dc, Viewport_Table.clipRegion[clip]);
}

// Draws one line of a gradient in the colour on the backing store.
void gradientLine(std::uint32_t dc, pl::Colour c, int x1, int y1, int x2, int y2) {
  // The pen lives for this one line. The old pen is selected again before the delete, because GDI
  // does not delete a pen that is still selected in a context.
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, c);
  const pl::Hgdiobj old = pl::selectObject(dc, pen);
  // CopyPen makes the line replace the pixels below it whatever raster operation the context had,
  // and that operation is put back after the line.
  const pl::Rop2 oldRop = pl::setRop2(dc, pl::Rop2::CopyPen);
  pl::moveTo(dc, x1, y1);
  // lineTo leaves out its end point, so a line from y to y + height paints height pixels and stays
  // inside the rectangle.
  pl::lineTo(dc, x2, y2);
  pl::setRop2(dc, oldRop);
  if (old != 0) pl::selectObject(dc, old);
  pl::deleteObject(pen);
  Device_Pen.penColour = c;
}

}  // namespace

void draw_frame_dev(int n) {
  if (n < 0 || n >= yv::kDeviceViewportCount || n == yv::kDrawingArea || n == yv::kDrawingAreaAlias)
    return;
  const Viewport_Entry& v = Viewport_Table.entry[n];
  if (v.width < kNarrowest || yv::device::printing()) return;
  const std::uint32_t dc = Device_State.windowDc;
  set_device_background(dc, entryColour(0), static_cast<int>(pl::Rop2::CopyPen), 2);
  select_device_pen(dc, entryColour(1), 1, static_cast<int>(pl::PenStyle::Solid));
  // A layout viewport has its frame on its own first and last rows, while the frame of another
  // viewport sits one pixel lower. With top 100 and height 50 the rows are 100 and 149 for a
  // layout viewport, and 101 and 150 otherwise.
  const bool layout = n >= yv::kFirstLayoutViewport && n <= yv::kLastLayoutViewport;
  const int a = layout ? v.top : v.top + 1;
  const int b = layout ? v.top + v.height - 1 : v.top + v.height;
  const int left = v.left, right = v.left + v.width - 1;
  // The first corner is repeated because a polyline does not close itself.
  const pl::Point frame[] = {{left, a}, {left, b}, {right, b}, {right, a}, {left, a}};
  // The current clip could belong to another viewport and cut the frame, so the clip of the whole
  // window is in force while it is drawn. The branch below then puts back the temporary clip if
  // one is active, or else the clip of the selected viewport.
  pl::selectClipRgn(dc, Viewport_Table.clipRegion[yv::kWholeWindow]);
  pl::polyline(dc, frame);
  if (Viewport_Table.tempClipActive != 0) {
    pl::selectClipRgn(dc, Viewport_Table.tempClip);
  } else {
    selectViewportClip(dc);
  }
  // The frame selected a pen of its own, so the device pen is applied again for the drawing that
  // follows.
  apply_device_pen();
}

void draw_viewport_frame(int n) {
  if (n > yv::kWholeWindow) draw_frame_dev(n);
}

namespace {
// Takes ownership of the region: the table holds it until the next temporary clip or clear_clip
// deletes it. A null region is traced and leaves the table unchanged.
void activateClip(pl::Hrgn region) {
  if (region == 0) {
    ctracePrintf("ERR:hVport==NULL\n");
    return;
  }
  if (Viewport_Table.tempClip != 0) pl::deleteObject(Viewport_Table.tempClip);
  Viewport_Table.tempClip = region;
  if (pl::selectClipRgn(Device_State.outputDc, region) == pl::RegionKind::Error)
    ctracePrintf("ERR:SelectClipRgn==0\n");
  // While this flag is set, select_output_viewport leaves the clip of the window alone and
  // select_output_viewport_unless_clipped does nothing.
  Viewport_Table.tempClipActive = 1;
}
}  // namespace

void set_clip_rect(int x1, int y1, int x2, int y2) {
  // The old clip goes first, so if no region can be made the context is left unclipped.
  pl::selectClipRgn(Device_State.outputDc, 0);
  int X1 = x1, Y1 = y2, X2 = x2, Y2 = y1;
  // The corners are used as they stand when printing, and are converted to output pixels on the
  // screen.
  if (!yv::device::printing()) {
    X1 = yv::device::outputX(x1), Y1 = yv::device::outputY(y1);
    X2 = yv::device::outputX(x2), Y2 = yv::device::outputY(y2);
  }
  // The caller may give any two opposite corners, and the conversion may swap top and bottom, so
  // the edges are sorted here. When printing, (50, 80) and (10, 20) give left 10, top 20, right
  // 50, bottom 80.
  const int l = std::min(X1, X2), t = std::min(Y1, Y2), r = std::max(X1, X2), b = std::max(Y1, Y2);
  activateClip(pl::createRectRgn(l, t, r, b));
  // The SVG output takes a clip as a list of corners, so the rectangle is written as four points
  // going round from the top left.
  const int xs[] = {l, r, r, l}, ys[] = {t, t, b, b};
  yv::device::writeSvgClipStart(xs, ys);
}

void set_clip_polygon(const int* points, int n) {
  pl::selectClipRgn(Device_State.outputDc, 0);
  std::vector<pl::Point> outline;
  for (int i = 0; points != nullptr && i < n - 1; ++i)
    outline.push_back({points[2 * i], points[2 * i + 1]});
  // At least three points must remain after the last one is dropped, so n = 4 is the smallest
  // count that gives a region. Fewer give a null region, which activateClip traces.
  activateClip(outline.size() >= 3 ? pl::createPolygonRgn(outline, pl::FillMode::Winding) : 0);
  std::vector<int> xs, ys;
  for (const pl::Point& p : outline) xs.push_back(p.x), ys.push_back(p.y);
  yv::device::writeSvgClipStart(xs, ys);
}

void clear_clip() {
  yv::device::writeSvgClipEnd();
  // The context lets go of the clip before the region behind it is deleted.
  pl::selectClipRgn(Device_State.outputDc, 0);
  if (Viewport_Table.tempClip != 0) pl::deleteObject(Viewport_Table.tempClip);
  Viewport_Table.tempClip = 0;
  Viewport_Table.tempClipActive = 0;
  // The viewport keeps its own clip once the temporary one is gone.
  if (!yv::device::printing() && Device_State.outputDc == Device_State.windowDc)
    selectViewportClip(Device_State.outputDc);
}

void clear_viewport(int n) {
  if (yv::device::printing() || Device_State.drawingSuppressed != 0) return;
  if (n == yv::kTopStrip || n == yv::kWholeClient || n == 9) return;
  // Blackness ignores the brush and the background settings, so this case needs neither the
  // clearing brush nor the gradient.
  if (n == yv::kBackingStoreBlack) {
    const pl::Rect r = yv::device::viewportRect(yv::kBackingStore);
    pl::patBlt(Device_State.backingDc, r.left, r.top, r.width(), r.height(), pl::rop3::Blackness);
  } else {
    const bool backing = n == yv::kBackingStore;
    const std::uint32_t dc = backing ? Device_State.backingDc : Device_State.windowDc;
    // PatCopy below paints with the brush selected in the context. The previous brush is put back
    // after the clearing.
    const pl::Hgdiobj old = pl::selectObject(dc, Screen_Setup.clearingBrush);
    if (old == 0) ctracePrintf("800 err\n");
    if (Screen_Setup.canvasMode != 0) {
      // With a canvas mode a window viewport takes its background from the gradient of the whole
      // drawing area, not from a gradient fitted to its own rectangle.
      const int source = backing ? yv::kBackingStore : yv::kDrawingArea;
      const pl::Rect r = yv::device::viewportRect(source);
      // fill_gradient draws into the backing store, so clearing a window viewport also overwrites
      // that rectangle there. The window then gets it as a copy.
      fill_gradient(r.left, r.top, r.width(), r.height(), Screen_Setup.canvasMode);
      if (!backing)
        pl::bitBlt(Device_State.windowDc, r.left, r.top, r.width(), r.height(),
                   Device_State.backingDc, r.left, r.top, pl::rop3::SrcCopy);
    } else {
      const pl::Rect r = yv::device::viewportRect(n);
      pl::patBlt(dc, r.left, r.top, r.width(), r.height(), pl::rop3::PatCopy);
    }
    if (old != 0) pl::selectObject(dc, old);
  }
  apply_device_pen();
  flush_polyline();
}

void fill_gradient(int x, int y, int width, int height, int style) {
  const std::uint32_t dc = Device_State.backingDc;
  if (dc == 0 || width < 1 || height < 1) return;
  bool towardsWhite = true;
  int s = style;
  // Styles 25 to 28 are the dark forms of 21 to 24, and 9 to 16 those of 1 to 8. The dark forms
  // run from black to the gradient colour, the others from that colour to white. Style 26 becomes
  // 22 and style 10 becomes 2, both dark.
  if (s >= 25 && s <= 28) {
    s -= 4, towardsWhite = false;
  } else if (s > 8 && !(s >= 21 && s <= 24)) {
    s -= 8, towardsWhite = false;
  }
  const Palette_Entry c = Colour_List.gradient;
  const int base[3] = {c.red, c.green, c.blue};
  auto colourAt = [&](double g) {
    int out[3];
    for (int k = 0; k < 3; ++k) {
      const int start = towardsWhite ? base[k] : 0;
      const int range = towardsWhite ? 255 - base[k] : base[k];
      // For a component of 100 and g = 0.5, towards white gives 100 + int(77.9) = 177 and from
      // black int(50.4) = 50. With g from 0 to 1 the result stays within 0 to 255.
      out[k] = start + static_cast<int>(g * range + 0.4);
    }
    return pl::rgb(out[0], out[1], out[2]);
  };
  auto shade = [&](double t, int curve) {
    // curve: 2 square, 3 cube, 0 square root
    const double g = curve == 3 ? t * t * t : curve == 2 ? t * t : std::sqrt(t);
    return colourAt(g);
  };
  // Both choices keep the larger part of the area near the gradient colour: halfway across, the
  // cube has gone an eighth of the way to white, and the square root is already at 0.71 of the
  // colour coming from black.
  const int plainCurve = towardsWhite ? 3 : 0;
  switch (s) {
    case 1:
    case 2:
      for (int i = 0; i < width; ++i) {
        // Style 1 rises from the left edge and style 2 mirrors it. For a width of 100, t runs from
        // 0 to 0.99 in style 1 and from 1 to 0.01 in style 2.
        const double t = s == 1 ? double(i) / width : double(width - i) / width;
        gradientLine(dc, shade(t, plainCurve), x + i, y, x + i, y + height);
      }
      break;
    case 3:
    case 4:
      for (int i = 0; i < height; ++i) {
        const double t = s == 3 ? double(i) / height : double(height - i) / height;
        gradientLine(dc, shade(t, plainCurve), x, y + i, x + width, y + i);
      }
      break;
    case 21:
    case 23:
    case 22:
    case 24: {
      const bool vertical = s == 21 || s == 23;
      const int extent = vertical ? width : height;
      const int half = extent / 2;
      const int curve = s <= 22 ? (towardsWhite ? 2 : 0) : (towardsWhite ? 3 : 2);
      for (int i = 0; i <= half; ++i) {
        // Lines are drawn in pairs from both edges inwards. Styles 21 and 22 rise towards the
        // middle, 23 and 24 fall towards it. Dividing by half + 1 keeps the middle just short of
        // the end value: for an extent of 100 it is 50/51 or 1/51.
        const double t = s <= 22 ? double(i) / (half + 1) : double(half + 1 - i) / (half + 1);
        const pl::Colour col = shade(t, curve);
        if (vertical) {
          gradientLine(dc, col, x + i, y, x + i, y + height);
          gradientLine(dc, col, x + width - i, y, x + width - i, y + height);
        } else {
          gradientLine(dc, col, x, y + i, x + width, y + i);
          gradientLine(dc, col, x, y + height - i, x + width, y + height - i);
        }
      }
      break;
    }
    // Styles without a case, such as 5 or 13 (which becomes 5), fill the rectangle evenly with the
    // gradient colour.
    default:
      for (int i = 0; i < height; ++i)
        gradientLine(dc, pl::rgb(base[0], base[1], base[2]), x, y + i, x + width, y + i);
      break;
  }
}
