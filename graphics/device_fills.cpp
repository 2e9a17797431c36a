// Filled polygons of the device: solid, patterned and transparency steps.
#include <algorithm>
#include <array>
#include <vector>

#include "base/tracing.h"
#include "console/messages.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_svg.h"
#include "gui/text_window.h"
#include "output/print_options.h"
#include "output/svg_output.h"
#include "platform/gdi/draw.h"
#include "platform/window/resources.h"

namespace {

using yv::device::entryColour;
using yv::device::printing;

constexpr int kSolid = 1;
constexpr int kPatternResourceBase = 6046;
constexpr int kCoordinateLimit = 32766;
constexpr int kPatternSize = 8;

// Ordered-dither thresholds of an 8 by 8 cell.
constexpr std::array<int, 64> kBayer = {
    0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26, 12, 44, 4,  36, 14, 46,
    6,  38, 60, 28, 52, 20, 62, 30, 54, 22, 3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27,
    49, 17, 57, 25, 15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

// The pattern of a fill style: the program's bitmap resource when there is
// one, else an ordered dither whose share of fill-coloured (black) pixels is
// the style's opacity.
pl::Hbitmap patternBitmap(int style) {
  pl::SurfacePtr surface = pl::loadBitmap(style + kPatternResourceBase);
  if (!surface) {
    const int filled = static_cast<int>(yv::device::fillOpacity(style) * 64 + 0.5);
    surface = pl::makeSurface(kPatternSize, kPatternSize, 0xFFFFFF);
    for (int y = 0; y < kPatternSize; ++y)
      for (int x = 0; x < kPatternSize; ++x)
        if (kBayer[static_cast<std::size_t>(y * kPatternSize + x)] < filled)
          surface->setPixel(x, y, 0);
  }
  return pl::bitmapFromSurface(surface, true);
}

// The colour-list entry of the current colour number.
int fillEntry() {
  const int n = Device_Pen.colourNumber;
  if (n < 1) return 1;
  return (n - 1) % std::max(Colour_List.usable - 4, 1) + 4;
}

// The solid brush of the last fill colour, kept between fills: a picture of
// many filled planes in one colour would otherwise create and delete a brush
// for every polygon. The handle is checked before use, since the platform's
// objects may have been released since.
pl::Hbrush solidBrush(pl::Colour colour) {
  static pl::Hbrush kept = 0;
  static pl::Colour keptColour = 0;
  pl::BrushInfo info;
  if (kept != 0 && keptColour == colour && pl::brushInfo(kept, info) &&
      info.style == pl::BrushStyle::Solid && info.colour == (colour & 0xFFFFFF))
    return kept;
  if (kept != 0) pl::deleteObject(kept);
  kept = pl::createSolidBrush(colour);
  keptColour = colour;
  return kept;
}

pl::Colour blended(pl::Colour c, double v) {
  auto channel = [v](int x) { return static_cast<int>(v * x + (1 - v) * 255); };
  return pl::rgb(channel(pl::redOf(c)), channel(pl::greenOf(c)), channel(pl::blueOf(c)));
}

}  // namespace

void fill_polygon(int n, const int* xs, const int* ys, int style) {
  if (yv::device::suppressedOnScreen()) return;
  flush_polyline();
  const int step = style;
  if (printing() && Print_Device_Options.transparency != 0) style = kSolid;
  if (n > Device_State.lineLimit) {
    guiTextWindowAdd(yv::messageUsed(yv::kTooManyPointsMessage).c_str());
    return;
  }
  if (n < 1 || xs == nullptr || ys == nullptr) return;
  // The client points, in a buffer kept between calls.
  static std::vector<pl::Point> points;
  points.resize(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = {std::clamp(yv::device::outputX(xs[i]), -kCoordinateLimit, kCoordinateLimit),
                 std::clamp(yv::device::outputY(ys[i]), -kCoordinateLimit, kCoordinateLimit)};
  if (Svg_Output.on != 0) {
    std::vector<int> px, py;
    for (const pl::Point& p : points) px.push_back(p.x), py.push_back(p.y);
    yv::device::writeSvgPolygon(px, py, style, Device_Pen.svgRed, Device_Pen.svgGreen,
                                Device_Pen.svgBlue);
    return;
  }
  const std::uint32_t dc = Device_State.outputDc;
  const bool greyPrint = printing() && Print_Device_Options.colourPrinting == 0;
  pl::Colour fill = greyPrint ? pl::rgb(0, 0, 0) : entryColour(fillEntry());
  pl::Hbrush brush = 0;
  pl::Hbitmap bitmap = 0;
  bool ownBrush = false;
  // A solid brush paints the same whatever the text colour and background
  // mode; those are set (and put back) for the pattern brushes alone.
  bool solidBrush = true;
  pl::Colour oldText = 0;
  if (yv::device::penEntry().colourMode == 1) {
    brush = Screen_Setup.clearingBrush;
    solidBrush = false;
  } else if (greyPrint && style == kSolid) {
    brush = pl::getStockObject(pl::StockObject::BlackBrush);
  } else if (style == kSolid) {
    if (printing() && Print_Device_Options.transparency != 0)
      fill = blended(fill, yv::device::fillOpacity(step));
    brush = ::solidBrush(fill);
  } else {
    bitmap = patternBitmap(style);
    brush = pl::createPatternBrush(bitmap);
    ownBrush = true;
    solidBrush = false;
    oldText = pl::textColour(dc);
    pl::setTextColour(dc, fill);
    const pl::Colour back = printing()                   ? pl::rgb(255, 255, 255)
                            : Screen_Setup.canvasOn != 0 ? entryColour(3)
                                                         : entryColour(0);
    pl::setBkColour(dc, back);
  }
  const pl::Hgdiobj oldBrush = pl::selectObject(dc, brush);
  if (oldBrush == 0)
    ctracePrintf(yv::device::penEntry().colourMode == 1 ? "989 err\n" : "990 err\n");
  const pl::FillMode oldFill = pl::setPolyFillMode(dc, pl::FillMode::Alternate);
  const pl::Hgdiobj oldPen = pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullPen));
  if (solidBrush) {
    pl::polygon(dc, points);
  } else {
    const pl::BkMode oldMode = pl::setBkMode(dc, pl::BkMode::Transparent);
    pl::polygon(dc, points);
    pl::setBkMode(dc, oldMode);
  }
  if (oldPen != 0) pl::selectObject(dc, oldPen);
  pl::setPolyFillMode(dc, oldFill);
  if (!solidBrush) pl::setTextColour(dc, oldText);
  pl::setBkColour(dc, Device_Pen.bkColour);
  if (oldBrush != 0 && pl::selectObject(dc, oldBrush) == 0) ctracePrintf("992 err\n");
  if (bitmap != 0 && !pl::deleteObject(bitmap)) ctracePrintf("9993 err\n");
  if (ownBrush && !pl::deleteObject(brush)) ctracePrintf("993 err\n");
  flush_polyline();
}
