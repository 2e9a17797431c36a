// One line of text at a device position, in the small screen font.
#include <algorithm>
#include <string_view>

#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/line_batch.h"
#include "graphics/rubber_band.h"
#include "graphics/viewports.h"
#include "platform/fonts/font.h"
#include "platform/gdi/draw.h"

namespace {
constexpr int kRaised = 2;  // text outside the text viewport sits 2 pixels higher
constexpr int kRightAligned = 1;

// Indexes clipRegion without a range check, so callers pass a valid viewport number.
void selectClip(std::uint32_t dc, int viewport) {
  pl::selectClipRgn(dc, Viewport_Table.clipRegion[viewport]);
}
}  // namespace

void draw_text_dev(int x, int y, const char* text, int length) {
  // While printing, or with the backing store current, nothing is drawn and no state changes.
  if (yv::device::printing() || Viewport_Table.current == yv::kBackingStore) return;
  if (text == nullptr || length < 1) return;
  draw_kept_lines();  // the lines drawn before the text stay below it
  yv::device::eraseVisibleEcho();
  // A negative column count becomes 0, since a negative value cast to size_t would be huge. With
  // 80 columns, a length of 200 gives 80.
  const std::size_t count =
      static_cast<std::size_t>(std::min(length, std::max(Screen_Setup.columns, 0)));
  // The view ends at the terminating null, which the text must have: "AB" with length 5 draws two
  // characters.
  const std::string_view shown(text, std::min(count, std::string_view(text).size()));
  const std::uint32_t dc = Device_State.windowDc;
  const bool textViewport = Viewport_Table.current == yv::kTextViewport;
  if (pl::selectObject(dc, Screen_Setup.smallFont) == 0)
    ctracePrintf(textViewport ? "err 2480!\n" : "err 2481!\n");
  pl::setTextColour(dc, yv::device::entryColour(1));
  pl::setBkColour(dc, yv::device::entryColour(0));
  pl::setBkMode(dc, textViewport ? pl::BkMode::Transparent : pl::BkMode::Opaque);
  const int X = yv::device::outputX(x);
  const int Y = yv::device::outputY(y) - (textViewport ? 0 : kRaised);
  // The whole-window clip lets the text show outside the current viewport; the clip in force is
  // selected again after the output.
  selectClip(dc, yv::kWholeWindow);
  pl::textOut(dc, X, Y, shown);
  const int clip = Viewport_Table.clipNumber;
  // A temporary clip takes precedence over the viewport's own. With neither, the whole-window clip
  // stays selected.
  if (Viewport_Table.tempClipActive != 0) {
    pl::selectClipRgn(dc, Viewport_Table.tempClip);
  } else if (clip >= 0 && clip < yv::kDeviceViewportCount) {
    selectClip(dc, clip);
  }
  if (Rubber_Band_State.echoOn != 0) rubber_band(0);
  // The text changed the context's colours and background mode, so the pen's settings are put back
  // for later drawing.
  apply_device_pen();
  pl::setBkColour(dc, Device_Pen.bkColour);
  pl::setBkMode(dc, pl::BkMode::Transparent);
}

void draw_text_at(int x, int y, const std::string& text, int length) {
  // The length is capped at the string's size; zero or a negative length draws nothing.
  draw_text_dev(x, y, text.c_str(), std::min(length, static_cast<int>(text.size())));
}

void draw_text_aligned(int x, int y, const std::string& text, int length, int mode) {
  const std::uint32_t dc = Device_State.windowDc;
  // Alignment belongs to the device context, so it must be set before the draw call, which outputs
  // through the same windowDc.
  if (mode == kRightAligned) pl::setTextAlign(dc, pl::align::Right | pl::align::Baseline);
  draw_text_at(x, y, text, length);
  // Reset whatever the mode, so right alignment does not carry over to later text.
  pl::setTextAlign(dc, pl::align::Left | pl::align::Baseline);
}
