/*
 * Builds the device's palette and changes its pen colours afterwards. build_colour_list fills
 * Colour_List.base with the screen colours at the front and the frame and pure colours from index
 * usable on, then copies it into drawingPalette.entries. The set_pen functions write only to that
 * current list, leaving base as built. They rely on Colour_List.usable for their offsets, so the
 * list must be built before they have any effect.
 */
#include "graphics/colour_list.h"

#include <algorithm>
#include <new>

#include "base/memory.h"
#include "bridge/message_box.h"
#include "graphics/device_internal.h"
#include "graphics/device_startup.h"
#include "graphics/device_primitives.h"
#include "graphics/screen_fonts.h"
#include "platform/gdi/caps.h"

namespace {

constexpr int kMinimumColours = 5;
constexpr int kFrameBackgroundDefault = 505050;
constexpr int kFrameTextDefault = 999999;
constexpr int kFrameHighlightDefault = 500000;
constexpr int kNarrowScreen = 640;
constexpr int kFewColours = 19;
// Offsets of the frame and pure colours after the usable colours.
constexpr int kFrameBackground = 0, kFrameWhite = 1, kFrameShadow = 2, kFrameHighlight = 3,
              kFrameText = 4, kPureRed = 5, kPureGreen = 6, kPureBlue = 7;

Palette_Entry bytes(int r, int g, int b) {
  return {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
          static_cast<unsigned char>(b)};
}

int sum(const Palette_Entry& e) { return e.red + e.green + e.blue; }

bool isBlack(const Palette_Entry& e) { return sum(e) == 0; }

std::vector<Palette_Entry>& current() { return drawingPalette.entries; }

// An index outside the list is dropped silently, which also covers calls made while the list is
// still empty.
void setEntry(int i, const Palette_Entry& e) {
  if (i >= 0 && i < static_cast<int>(current().size())) current()[static_cast<std::size_t>(i)] = e;
}

int usable() { return Colour_List.usable; }

// The current list exists once and keeps its size; a failed allocation is
// shown with the error box, whose Retry tries again and whose Cancel ends
// the program.
void allocateCurrentList(std::size_t size) {
  // A list already long enough is left alone, contents included. After a failed allocation the
  // list is cleared, so the test fails again and the loop retries.
  while (current().size() < size) {
    try {
      current().assign(size, Palette_Entry{});
    } catch (const std::bad_alloc&) {
      current().clear();
      yv::showBox("Unable to allocate colour list memory", "Memory Allocation Error",
                  yv::box::SystemModal | yv::box::IconStop);
      scErrorBox();
    }
  }
}

}  // namespace

namespace yv {

void colourListSizes(int bitsPerPixel, int planes, int numColours, int& listSize, int& usable) {
  listSize = bitsPerPixel * planes < 16 ? kLowColourListSize : kHighColourListSize;
  int device = numColours;
  // Counts from 0 to 10 are taken as they stand; a negative count, or one such as 256, becomes the
  // list size less 13.
  if (device > 10 || device < 0) device = listSize - 13;
  usable = std::min(listSize, device);
}

// Wraps a pen number into 1 to usable - 4. With usable 20, 16 stays 16 and 17 becomes 1. Numbers
// below 1 pass unchanged, and the test on usable keeps the divisor above zero.
int foldColourNumber(int n, int usable) {
  if (n < 1 || usable <= 4) return n;
  return (n - 1) % (usable - 4) + 1;
}

}  // namespace yv

void build_colour_list() {
  // Too few colours: the box and the error box; Retry counts the colours
  // again, Cancel ends the program.
  while (Colour_List.usable < kMinimumColours) {
    yv::showBox("Not enough colours available", "", yv::box::IconExclamation);
    scErrorBox();
    yv::refreshDeviceColours();
  }
  const int n = usable();
  // The size must cover the n + kFramePlaces + 1 entries copied at the end, even when the listed
  // size is smaller.
  const std::size_t size =
      static_cast<std::size_t>(std::max(Colour_List.listSize, n + yv::kFramePlaces + 1));
  allocateCurrentList(size);
  drawingPalette.usable = n;

  Colour_List.lightBackground = Screen_Setup.drawingArea == yv::kWhiteCode ? 1 : 0;
  std::vector<Palette_Entry>& base = Colour_List.base;
  base.assign(size, Palette_Entry{});
  base[0] = yv::device::decimalColour(Screen_Setup.drawingArea);
  base[1] = yv::device::decimalColour(Screen_Setup.foreground);
  base[2] = yv::device::decimalColour(Screen_Setup.foreground2);
  // Brightness is compared by the plain sum of the three channels, so equal sums count as not
  // darker.
  Colour_List.backgroundDarker = sum(base[0]) < sum(base[1]) ? 1 : 0;

  int background = 0, text = 0, highlight = 0;
  get_system_text_colours(background, text, highlight);
  bool defaults = background == -1;
  if (defaults) {
    background = kFrameBackgroundDefault;
    text = kFrameTextDefault;
    highlight = kFrameHighlightDefault;
  }
  // System colours that happen to equal the three defaults are treated as defaults too, which
  // affects the shadow and highlight choices below.
  if (background == kFrameBackgroundDefault && text == kFrameTextDefault &&
      highlight == kFrameHighlightDefault)
    defaults = true;
  Colour_List.frameDefaults = defaults ? 1 : 0;

  const Palette_Entry frame = yv::device::decimalColour(background);
  base[n + kFrameBackground] = frame;
  base[n + kFrameWhite] = bytes(255, 255, 255);
  const bool fewColours =
      Colour_List.deviceColours >= 0 && Colour_List.deviceColours <= kFewColours;
  // The shadow is normally the frame colour at half strength, so 100, 100, 100 gives 50, 50, 50. A
  // negative device count does not qualify as few colours.
  base[n + kFrameShadow] = defaults && fewColours
                               ? bytes(64, 64, 64)
                               : bytes(frame.red / 2, frame.green / 2, frame.blue / 2);
  base[n + kFrameHighlight] = defaults && Device_State.screenWidth <= kNarrowScreen
                                  ? bytes(255, 0, 0)
                                  : yv::device::decimalColour(highlight);
  base[n + kFrameText] = yv::device::decimalColour(text);
  base[n + kPureRed] = bytes(255, 0, 0);
  base[n + kPureGreen] = bytes(0, 255, 0);
  base[n + kPureBlue] = bytes(0, 0, 255);

  // The current list may be longer than this, since it is never shrunk; entries past the copied
  // part keep their values.
  std::copy(base.begin(), base.begin() + n + yv::kFramePlaces + 1, current().begin());
  drawingPalette.background = current()[0];
  for (int k = 0; k < 5; ++k) Colour_List.frameColours[k] = yv::device::entryColour(n + k);
}

// The range of n selects the target: codes below -20 reach the frame and special entries, -2 sets
// entry 3, and 1 to usable - 4 are the pens. Other numbers return without a flush.
void set_pen_rgb(int n, int value) {
  if (Device_Pen.noColour != 0) return;
  const int usableCount = usable();
  if (n < -20) {
    Palette_Entry e;
    // Only this code takes a packed value, red in the high byte: 0x112233 gives 17, 34, 51. The
    // other codes go through decimalColour.
    if (n == yv::kColourUnset) {
      e = bytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    } else {
      e = yv::device::decimalColour(value);
    }
    if (n == -22) {
      setEntry(usableCount + kFrameText, e);
    } else if (n == -23) {
      setEntry(usableCount + kFrameHighlight, e);
    } else if (n == yv::kColourUnset) {
      setEntry(3, e);
      Colour_List.gradient = e;
    } else if (n != -21 && n + 30 >= 3) {
      // Codes -27 to -24 land on entries 3 to 6; the condition keeps lower codes off entries 0 to
      // 2.
      setEntry(n + 30, e);
    }
    flush_polyline();
    return;
  }
  Palette_Entry e;
  if (n == -2) {
    const bool light = Colour_List.lightBackground != 0 && get_colour_depth() > 8;
    // Entry 3 copies the background when value is 0, or on a light background deeper than 8 bits;
    // otherwise it copies the foreground in entry 1.
    e = current().size() > 1 ? current()[value == 0 || light ? 0 : 1] : Palette_Entry{};
    setEntry(3, e);
  } else if (n >= 1 && n <= usableCount - 4) {
    e = yv::device::decimalColour(value);
    // Pens start at entry 4. With usable 20, the last pen, 16, lands on entry 19, just before the
    // frame colours.
    setEntry(n + 3, e);
  } else {
    return;
  }
  if (!isBlack(e)) flush_polyline();
}

// Takes the same pen range and offset as set_pen_rgb, but does not consult Device_Pen.noColour.
void set_pen_rgb_bytes(int n, int red, int green, int blue) {
  if (n < 1 || n > usable() - 4) return;
  const Palette_Entry e = bytes(red, green, blue);
  setEntry(n + 3, e);
  if (!isBlack(e)) flush_polyline();
}

int get_colour_depth() { return Device_State.colourDepth; }

void get_background_colour(std::uint32_t& colour) {
  // With the canvas on, the background is entry 3, which set_pen_rgb changes through -2 and
  // kColourUnset.
  colour = yv::device::entryColour(Screen_Setup.canvasOn != 0 ? 3 : 0);
}

int background_darker() { return Colour_List.backgroundDarker; }
