/*
 * Turns a print range and the printer's page metrics into scales, a world origin and a clip, using
 * only the values passed in and keeping no state. mapView picks the composed or the range mapping
 * and then corrects for non-square pixels. Both follow one of two schemes: fitted, where the
 * tighter axis sets the scale, or at scale, where the print scale does. The remaining functions
 * derive the viewport origin, clip rectangle, clip region and bitmap offset, and must be given the
 * same fit setting as the mapping to agree with it.
 */
#include "output/print_view_mapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace yv::print_view {
namespace {

struct Window {
  double xMin, yMin, xMax, yMax, width, height;
};

// The inverse of the print scale, so 2 gives 0.5. Fitting ignores the print scale, and an unset
// scale of 0 counts as 1.
double inverseScale(const View_Input& in) {
  return in.fitToPage != 0 || in.printScale == 0.0 ? 1.0 : 1.0 / in.printScale;
}

Window windowOf(const View_Input& in) {
  Window w{in.x0, in.y0, in.x1, in.y1, 0, 0};
  // Corners picked from right to left or top to bottom print the same page.
  if (w.xMin > w.xMax) std::swap(w.xMin, w.xMax);
  if (w.yMin > w.yMax) std::swap(w.yMin, w.yMax);
  w.width = w.xMax - w.xMin;
  w.height = w.yMax - w.yMin;
  // For a sub-drawing at scale the size becomes paper millimetres while the corners stay in world
  // units: 5000 units at base scale 50 give a width of 100. Don't derive xMax from xMin and width
  // after this.
  if (in.range == kRangeSubDrawing && in.fitToPage == 0 && in.baseScale != 0.0) {
    w.width /= in.baseScale;
    w.height /= in.baseScale;
  }
  return w;
}

// A zero divisor yields 0, so missing metrics or an empty window give a zero scale instead of
// infinity.
double ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

View_Mapping mapComposed(const View_Input& in, double inv) {
  const Composed_Sheet& s = in.sheet;
  const Page_Metrics& p = in.page;
  const double ppmX = p.dpiX / kMmPerInch, ppmY = p.dpiY / kMmPerInch;
  const double scale = std::fabs(s.subScale);
  const double subScale = scale * inv;
  const double subUnit = ratio(scale, s.unitFactor);
  View_Mapping m;
  m.xOrigin = s.referenceX - s.positionX * subUnit;
  m.yOrigin = s.referenceY - s.positionY * subUnit;
  if (in.fitToPage != 0) {
    // The share of the sheet that fits: 200 printable millimetres for a 400 mm sheet give 0.5. The
    // smaller of the two shares is used so that neither axis overflows.
    const double fx = ratio(ratio(p.width, ppmX), s.width);
    const double fy = ratio(ratio(p.height, ppmY), s.height);
    const double f = std::min(fx, fy);
    m.outputWidthScale = f;
    m.xScale = ratio(ppmX * f, subScale);
    m.yScale = ratio(ppmY * f, subScale);
    // The slack along the other axis, in millimetres, is shared on both sides.
    if (fx <= fy) {
      // With 280 mm printable, a 420 mm sheet height and f 0.5, the slack is 70 mm and half of it
      // 35 mm. Dividing by f turns that into 70 sheet millimetres, which subUnit converts to world
      // units.
      const double half = (ratio(p.height, ppmY) - f * s.height) / 2.0;
      m.yOrigin -= ratio(half * subUnit, f);
    } else {
      const double half = (ratio(p.width, ppmX) - f * s.width) / 2.0;
      m.xOrigin -= ratio(half * subUnit, f);
    }
  } else {
    m.outputWidthScale = in.printScale;
    m.xScale = ratio(ppmX, subScale);
    m.yScale = ratio(ppmY, subScale);
  }
  m.xScale *= s.unitFactor;
  m.yScale *= s.unitFactor;
  // The sub-drawing is centred inside the usable area, so the clip keeps
  // the whole printable area.
  m.clipX1 = p.width;
  m.clipY1 = p.height;
  return m;
}

// Fitted: the range fills the page along one axis and is centred along the
// other; the gaps are those two strips.
void centre(const Window& w, double kx, double ky, double k, double width, double height,
            View_Mapping& m, double& gapX, double& gapY) {
  // The height is the tighter axis here. A 50 by 100 window on a page of 1000 by 1000 pixels has
  // kx 20 and ky 10, so k is 10, gapX is 250 pixels and the origin moves 25 units left. The other
  // gap keeps the caller's 0.
  if (kx >= ky) {
    m.yOrigin = w.yMin;
    gapX = (width - k * w.width) / 2.0;
    m.xOrigin = w.xMin - ratio(gapX, k);
  } else {
    m.xOrigin = w.xMin;
    gapY = (height - k * w.height) / 2.0;
    m.yOrigin = w.yMin - ratio(gapY, k);
  }
}

View_Mapping mapRange(const View_Input& in, double inv) {
  const Page_Metrics& p = in.page;
  const double ppmX = p.dpiX / kMmPerInch, ppmY = p.dpiY / kMmPerInch;
  const double base = in.baseScale;
  View_Mapping m;
  m.scaled = in.fitToPage == 0 && std::fabs(inv - 1.0) > kScaleTolerance ? 1 : 0;
  // So scaled stays 0 only for a sub-drawing that is not fitted and has a print scale of
  // practically 1.
  if (in.range != kRangeSubDrawing || in.fitToPage != 0) m.scaled = 1;
  const Window w = windowOf(in);
  const double nominal = base / inv;
  const double kx = ratio(p.width, w.width), ky = ratio(p.height, w.height);
  const double k = std::min(kx, ky);
  const double paper = std::min(ratio(kx, ppmX), ratio(ky, ppmY));
  // Line widths follow the size reached on paper: fitted at base 50, where a unit is nominally
  // 0.02 mm, a unit printed at 0.01 mm gives 0.5.
  if (m.scaled != 0) m.outputWidthScale = nominal * paper;
  m.xScale = m.yScale = k;
  double gapX = 0, gapY = 0;
  // At scale: the range keeps its size on paper and is centred on the
  // physical sheet. One millimetre on paper is base × inv world units.
  const double worldPerMm = base * inv;
  const double sheetW = ratio(p.physicalWidth, ppmX), sheetH = ratio(p.physicalHeight, ppmY);
  const auto atScale = [&] {
    m.xScale = ratio(ratio(ppmX, base), inv);
    m.yScale = ratio(ratio(ppmY, base), inv);
  };
  if (in.printArea != kAreaScreen && in.range != kRangeSubDrawing) {
    if (in.fitToPage != 0) {
      centre(w, kx, ky, k, p.width, p.height, m, gapX, gapY);
    } else {
      atScale();
      // The window is in world units here: 5000 units at base 50 take 100 mm, which leaves 55 mm
      // each side on a 210 mm sheet, so the origin lies 2750 units left of the window.
      const double halfX = (sheetW - ratio(ratio(w.width, base), inv)) / 2.0;
      const double halfY = (sheetH - ratio(ratio(w.height, base), inv)) / 2.0;
      m.xOrigin = w.xMin - halfX * worldPerMm;
      m.yOrigin = w.yMin - halfY * worldPerMm;
    }
  } else if ((in.printArea < kAreaWholeDrawing && in.fitToPage == 0) ||
             in.printArea == kAreaScreen) {
    atScale();
    // There is no division by base because windowOf has already done it for a sub-drawing at
    // scale. The origin is taken from the extents, not from the window's corner.
    const double halfX = (sheetW - ratio(w.width, inv)) / 2.0;
    const double halfY = (sheetH - ratio(w.height, inv)) / 2.0;
    m.xOrigin = in.extentsX - halfX * worldPerMm;
    m.yOrigin = in.extentsY - halfY * worldPerMm;
  } else {
    // These gaps are dropped on purpose: the drawing is centred, but the clip below keeps the
    // whole printable area.
    double unusedX = 0, unusedY = 0;
    centre(w, kx, ky, k, p.width, p.height, m, unusedX, unusedY);
  }
  m.clipX0 = gapX;
  m.clipY0 = gapY;
  m.clipX1 = p.width - gapX;
  m.clipY1 = p.height - gapY;
  return m;
}

}  // namespace

// The unit depends on the case: sheet millimetres for a composed drawing, otherwise whatever
// windowOf returns.
void windowSize(const View_Input& in, double& width, double& height) {
  if (in.printArea == kAreaComposed) {
    width = in.sheet.width;
    height = in.sheet.height;
    return;
  }
  const Window w = windowOf(in);
  width = w.width;
  height = w.height;
}

View_Mapping mapView(const View_Input& in) {
  const double inv = inverseScale(in);
  View_Mapping m = in.printArea == kAreaComposed ? mapComposed(in, inv) : mapRange(in, inv);
  // Non-square printer pixels: the y scale stretches (or the x scale
  // shrinks) so that a world unit is as long on paper both ways.
  const double aspect = in.page.pixelAspect();
  if (std::fabs(aspect - 1.0) > kAspectTolerance) {
    if (aspect >= 1.0)
      m.yScale *= aspect;
    else
      m.xScale /= aspect;
  }
  return m;
}

void mappingOrigin(const Page_Metrics& page, int fitToPage, int& x, int& y) {
  if (fitToPage != 0) {
    x = 0;
    y = static_cast<int>(page.height);
  } else {
    // At scale the origin is the corner of the physical sheet, seen from the printable area:
    // offsets of 100 and a sheet 7000 pixels high give x -100 and y 6900.
    x = -static_cast<int>(page.offsetX);
    y = static_cast<int>(page.physicalHeight - page.offsetY);
  }
}

Clip_Rect clipRect(double x0, double y0, double x1, double y1) {
  Clip_Rect r;
  r.left = static_cast<int>(std::trunc(x0));
  r.bottom = static_cast<int>(std::trunc(y0));
  // Taken between the truncated edges, so the right edge lands on its own truncated value: 10.6 to
  // 20.4 gives left 10 and width 10, where truncating the difference would give 9.
  r.width = static_cast<int>(std::trunc(x1)) - r.left;
  r.height = static_cast<int>(std::trunc(y1)) - r.bottom;
  return r;
}

Clip_Region clipRegion(const Clip_Rect& rect, double printableHeight, const Clip_Conditions& c) {
  constexpr int kPreviewRight = 10, kPreviewBottom = 5;
  Clip_Region region;
  if (c.fitToPage == 0) return region;
  if (c.printToFile != 0 && c.range == kRangeSubDrawing) return region;
  if (c.blankPage != 0) {
    region.kind = Region_Kind::Empty;
    return region;
  }
  const int h = static_cast<int>(printableHeight);
  region.kind = Region_Kind::Rect;
  region.left = rect.left;
  // Device y runs downwards, so the rectangle is flipped: with h 3000, bottom 200 and height 1000,
  // the region runs from 1800 to 2800.
  region.top = h - (rect.bottom + rect.height);
  region.right = rect.left + rect.width;
  region.bottom = h - rect.bottom;
  if (c.previewing != 0) {
    region.right += kPreviewRight;
    region.bottom += kPreviewBottom;
  }
  return region;
}

void pageOffset(const Page_Metrics& page, int fitToPage, double& x, double& y) {
  if (fitToPage != 0) {
    x = y = 0;
    return;
  }
  x = page.offsetX;
  // The unprintable strip at the bottom, what remains of the sheet after the printable height and
  // the top offset: 7000 - 6800 - 90 = 110 pixels.
  y = page.physicalHeight - page.height - page.offsetY;
}

}  // namespace yv::print_view
