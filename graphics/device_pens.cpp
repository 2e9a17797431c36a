// Device pens: colour numbers, drawing modes, dash styles and widths become
// the pen, background colour and raster operation of the output context.
#include <cmath>

#include "bridge/panels.h"
#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "output/print_options.h"
#include "output/svg_output.h"
#include "platform/fonts/font.h"
#include "platform/gdi/draw.h"

namespace {

using yv::device::entryColour;
using yv::device::penEntry;
using yv::device::printing;

constexpr int kWhitePenNumber = 8;
constexpr int kNearWhite = 250;
constexpr int kModeErase = 1, kModeXor = 2;
constexpr int kStyleSolid = static_cast<int>(pl::PenStyle::Solid);
constexpr int kStyleDot = static_cast<int>(pl::PenStyle::Dot);
constexpr int kStyleNull = static_cast<int>(pl::PenStyle::Null);
constexpr int kRopCopy = static_cast<int>(pl::Rop2::CopyPen);
constexpr int kRopXor = static_cast<int>(pl::Rop2::XorPen);
constexpr int kRopNot = static_cast<int>(pl::Rop2::Not);

int usable() { return Colour_List.usable; }

// The setters of mode, dash style and width stop here without storing anything. The two colour
// setters test noColour alone, so colour numbers and entries are still recorded while screen
// output is suppressed, and only apply_device_pen holds back.
bool guarded() { return yv::device::suppressedOnScreen() || Device_Pen.noColour != 0; }

// The SVG stroke follows the pen whenever its elements are written.
bool svgColourFollows() { return printing() || Svg_Output.on != 0; }

void setSvgColour(int index) {
  const pl::Colour c = entryColour(index);
  Device_Pen.svgRed = pl::redOf(c);
  Device_Pen.svgGreen = pl::greenOf(c);
  Device_Pen.svgBlue = pl::blueOf(c);
}

// The default branch of a colour choice: the entry of an ordinary colour.
void chooseOrdinaryColour(int n, int asPassed) {
  int index = n + 3;
  // Ordinary colours start at entry 4, and a number out of range falls back to that first one.
  // With usable() at 20, numbers 1 to 16 give entries 4 to 19, while 0 and 17 both give entry 4.
  if (n < 1 || n > usable() - 4) index = 4;
  if (svgColourFollows()) {
    setSvgColour(index);
    const pl::Colour c = entryColour(index);
    // The test uses the number as the caller passed it, before folding, so another number that
    // folds to the same entry is not treated as the white pen.
    if (asPassed == kWhitePenNumber && pl::redOf(c) > kNearWhite && pl::greenOf(c) > kNearWhite &&
        pl::blueOf(c) > kNearWhite) {
      // White pens print black.
      Device_Pen.colourNumber = yv::kColourUnset;
      Device_Pen.penColour = pl::rgb(0, 0, 0);
      Device_Pen.svgRed = Device_Pen.svgGreen = Device_Pen.svgBlue = 0;
      penEntry().colourIndex = index;
      Device_Pen.rememberedIndex = index;
      apply_device_pen();
      return;
    }
  }
  penEntry().colourIndex = index;
  Device_Pen.rememberedIndex = index;
  Device_Pen.penColour = entryColour(index);
}

}  // namespace

void set_device_pen_colour(int n) {
  if (Device_Pen.noColour != 0) return;
  if (n == yv::kColourUnset) {
    // Forgetting the number leaves the pen as it is, but the next real number can no longer match
    // the equality test below and is worked out afresh.
    Device_Pen.colourNumber = yv::kColourUnset;
    return;
  }
  if (printing() && Print_Device_Options.colourPrinting == 0 && Svg_Output.on == 0) {
    flush_polyline();
    Device_Pen.colourNumber = yv::kColourUnset;
    Device_Pen.penColour = pl::rgb(0, 0, 0);
    Device_Pen.svgRed = Device_Pen.svgGreen = Device_Pen.svgBlue = 0;
    apply_device_pen();
    return;
  }
  if (n == Device_Pen.colourNumber) return;
  // Pending line output has to go out before any pen state changes, or it would be drawn with the
  // new pen.
  flush_polyline();
  const int asPassed = n;
  Device_Pen.colourNumber = n;
  // A provisional value: of the branches below, only chooseOrdinaryColour replaces it.
  Device_Pen.penColour = entryColour(1);
  const int vp = Viewport_Table.current;
  if (vp == 2 || vp == yv::kTextViewport || vp == yv::kDrawingAreaAlias ||
      vp == yv::kDrawingAreaCopy)
    return;
  n = yv::foldColourNumber(n, usable());
  Device_Pen.colourBase = n - 1;
  const int inWindow = vp == yv::kWholeWindow;
  const int frameText = usable() + 4;
  Viewport_Entry& entry = penEntry();
  bool ownEntry = true;  // a pen with an entry of its own, not a drawing colour
  switch (n) {
    case -8: entry.colourIndex = usable() + 7; break;
    case -7: entry.colourIndex = usable() + 6; break;
    case -6: entry.colourIndex = usable() + 5; break;
    case -2: entry.colourIndex = 3; break;
    // Outside the whole window, -1 goes back to the entry last picked by chooseOrdinaryColour,
    // because the special pens never change rememberedIndex.
    case -1: entry.colourIndex = inWindow ? frameText : Device_Pen.rememberedIndex; break;
    case 0:
      if (inWindow) {
        entry.colourIndex = frameText;
      } else if (Screen_Setup.foreground2 == 0) {
        entry.colourIndex = 2;
      } else if (Panel_Drawing_Flag != 0 && Colour_List.lightBackground != 0) {
        entry.colourIndex = 0;
      } else {
        entry.colourIndex = 1;
      }
      break;
    default:
      // chooseOrdinaryColour sets the SVG colour itself. Setting it again after the switch would
      // undo the black it gives to white pens.
      ownEntry = false;
      chooseOrdinaryColour(n, asPassed);
      break;
  }
  // These pens print in their entry's colour, and so are they written.
  if (ownEntry && svgColourFollows()) setSvgColour(entry.colourIndex);
  apply_device_pen();
}

// There is no equality test or viewport exception here, and the special pens are not recognised: a
// number still below 1 after folding gets entry 4.
void set_device_colour_index(int n) {
  if (Device_Pen.noColour != 0) return;
  flush_polyline();
  chooseOrdinaryColour(yv::foldColourNumber(n, usable()), n);
  Device_Pen.colourNumber = n;
  apply_device_pen();
}

// The pen keeps colour n afterwards, and does so even when the pixel itself is suppressed.
void draw_pixel_in_colour(int n, int x, int y) {
  set_device_colour_index(n);
  if (yv::device::suppressedOnScreen()) return;
  pl::setPixel(Device_State.outputDc, x, y, entryColour(penEntry().colourIndex));
}

void set_device_draw_mode(int mode) {
  if (guarded()) return;
  // A repeated mode returns before the flush, so it does not break up a polyline being collected.
  if (penEntry().colourMode == mode) return;
  flush_polyline();
  penEntry().colourMode = mode;
  apply_device_pen();
}

void set_device_dash_style(int style) {
  if (guarded()) return;
  flush_polyline();
  penEntry().dashStyle = style;
  apply_device_pen();
}

void set_device_pen_width(int width) {
  if (guarded()) return;
  int w = width;
  if (printing() && Svg_Output.on == 0) {
    const int minimum = Print_Device_Options.minimumPenWidth;
    // Scaled widths round to the nearest unit: width 3 with a factor of 2.5 gives 7.5, then 8,
    // unless the minimum is larger. Widths below 1 take the minimum directly.
    w = width < 1 ? minimum
                  : std::max(minimum,
                             static_cast<int>(width * Print_Device_Options.penWidthFactor + 0.5));
  } else if (w <= 1) {
    w = 1;
  }
  Device_Pen.penWidth = w;
  if (w == penEntry().penWidth) return;
  flush_polyline();
  Device_Pen.svgWidth = w;
  penEntry().penWidth = w;
  apply_device_pen();
}

void apply_device_pen() {
  if (yv::device::suppressedOnScreen()) return;
  const Viewport_Entry& entry = penEntry();
  pl::Colour colour;
  int rop = kRopCopy;
  if (entry.colourMode == kModeErase) {
    colour = entryColour(0);
    Device_Pen.xorEcho = 0;
  } else if (entry.colourMode == kModeXor) {
    colour = entryColour(1);
    // Both operations restore the picture when the same line is drawn twice. Not inverts what is
    // already there and ignores the pen colour; XorPen combines it with entry 1.
    rop = Colour_List.lightBackground != 0 ? kRopNot : kRopXor;
    Device_Pen.xorEcho = 1;
  } else {
    colour = entryColour(entry.colourIndex);
    Device_Pen.xorEcho = 0;
  }
  Device_Pen.rop = rop;
  const std::uint32_t dc = Device_State.outputDc;
  set_device_background(dc, entryColour(0), rop, 2);
  // The dash style reaches the device pen only when printing in the ordinary mode; erase, xor and
  // screen pens are solid here.
  const int style =
      printing() && entry.dashStyle != 0 && entry.colourMode == 0 ? kStyleDot : kStyleSolid;
  select_device_pen(dc, colour, entry.penWidth, style);
}

// A negative colour, width or style means keep the cached one; colour is 64 bits wide so that -1
// stays distinct from every 32-bit colour. The context holds the pen created here until the next
// successful call replaces and deletes it.
void select_device_pen(std::uint32_t dc, std::int64_t colour, int width, int style) {
  if (Device_Pen.noColour != 0) return;
  const std::uint32_t c = colour < 0 ? Device_Pen.cacheColour : static_cast<std::uint32_t>(colour);
  int w = width < 0 ? Device_Pen.cacheWidth : width;
  int s = style < 0 ? Device_Pen.cacheStyle : style;
  if (dc == Device_Pen.cacheDc && c == Device_Pen.cacheColour && w == Device_Pen.cacheWidth &&
      s == Device_Pen.cacheStyle)
    return;
  // The cache keeps the requested style, while gdiStyle is what gets created: on screen a dotted
  // request becomes solid.
  int gdiStyle = s;
  if (!printing()) {
    if (gdiStyle != kStyleNull) gdiStyle = kStyleSolid;
  } else if (gdiStyle == kStyleDot) {
    pl::setBkMode(dc, pl::BkMode::Transparent);
    // GDI draws a dotted pen only at width 1; a wider one would come out solid.
    w = 1;
  }
  const pl::Hpen pen = pl::createPen(static_cast<pl::PenStyle>(gdiStyle), std::max(w, 0), c);
  if (pen == 0) {
    ctracePrintf("985a err\n");
    return;
  }
  const pl::Hgdiobj old = pl::selectObject(dc, pen);
  if (old == 0) {
    ctracePrintf("985 err\n");
    pl::deleteObject(pen);
    return;
  }
  // The old pen can be deleted only now that the new one has taken its place in the context.
  if (!pl::deleteObject(old)) ctracePrintf("986 err\n");
  // The cache changes only after a successful selection, so a failed call is tried again next time
  // instead of being taken as done.
  Device_Pen.cacheDc = dc;
  Device_Pen.cacheColour = c;
  Device_Pen.cacheWidth = w;
  Device_Pen.cacheStyle = s;
}

// Each setting is sent only when it differs from the last one sent; a different context forces all
// three. bkDc is therefore updated last, after every test has used sameDc.
void set_device_background(std::uint32_t dc, std::uint32_t colour, int rop, int modeWord) {
  const bool sameDc = dc == Device_Pen.bkDc;
  if (!sameDc || colour != Device_Pen.bkColour) {
    pl::setBkColour(dc, colour);
    Device_Pen.bkColour = colour;
  }
  if (!sameDc || modeWord != Device_Pen.bkModeWord) {
    Device_Pen.bkModeWord = modeWord;
    // modeWord serves only to detect a change; the mode set is Transparent whatever its value.
    if (Panel_Drawing_Flag == 0) pl::setBkMode(dc, pl::BkMode::Transparent);
  }
  if (!sameDc || rop != Device_Pen.bkRop) {
    pl::setRop2(dc, static_cast<pl::Rop2>(rop));
    Device_Pen.bkRop = rop;
  }
  Device_Pen.bkDc = dc;
}
