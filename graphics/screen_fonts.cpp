// The three screen fonts and their text cells, and the base layout.
#include "graphics/screen_fonts.h"

#include <algorithm>

#include "base/memory.h"
#include "bridge/message_box.h"
#include "graphics/device_internal.h"
#include "graphics/viewports.h"
#include "platform/fonts/font.h"

namespace {

// Screens wider than 800 pixels take the first large font, 761 to 800 the second, 760 and below
// the third; exactly 800 is therefore still the middle case.
constexpr int kWideScreen = 800;
constexpr int kMediumScreen = 760;
constexpr int kSmallStartHeight = 12;
constexpr int kSmallFontWidth = 6;
constexpr int kSmallCapLimit = 9;
constexpr int kSmallHeightLimit = 6;
constexpr int kColumnPixels = 7;
constexpr int kMaxColumns = 512;

pl::Hfont makeFont(const yv::ScreenFontRequest& r) {
  pl::LogFont lf;
  lf.height = r.height;
  lf.width = r.width;
  lf.weight = r.weight;
  lf.pitch = r.fixedPitch ? pl::Pitch::Fixed : pl::Pitch::Default;
  lf.faceName = r.face;
  return pl::createFont(lf);
}

// Only reports the failure: the caller goes on with a zero handle, for which cellOf gives a zero
// cell.
void failed(const char* text) {
  yv::showBox(text, "", yv::box::IconInformation);
  scErrorBox();
}

// Cell width (average width, one more for variable pitch), full height and
// cap height of a font.
struct Cell {
  int width = 0, height = 0, cap = 0;
};
// A zero handle or unreadable metrics give an all-zero cell. Otherwise an average width of 7
// becomes 8 for variable pitch, and an ascent of 13 with an internal leading of 3 gives a cap
// height of 10.
Cell cellOf(pl::Hfont font) {
  pl::TextMetrics tm;
  if (font == 0 || !pl::fontMetrics(font, tm)) return {};
  return {tm.aveCharWidth + (tm.variablePitch ? 1 : 0), tm.height, tm.ascent - tm.internalLeading};
}

// Zeroing the caller's field makes a second call on it harmless.
void deleteFont(std::uint32_t& font) {
  if (font != 0) pl::deleteObject(font);
  font = 0;
}

}  // namespace

namespace yv {

ScreenFontRequest largeFontFor(int w) {
  if (w > kWideScreen) return {16, 10, 600, false, "Courier"};
  if (w > kMediumScreen) return {15, 8, 400, true, "System"};
  return {13, 6, 400, false, "Helv"};
}

// Tries the named face at height 12, then the unnamed face at 12, then the unnamed face one pixel
// lower each time. Height 6 is accepted whatever its cap height, so the loop ends after at most
// eight attempts. capHeight is called once for each request and may do work of its own, as
// create_screen_fonts does.
std::vector<ScreenFontRequest> smallFontAttempts(
    const std::function<int(const ScreenFontRequest&)>& capHeight) {
  std::vector<ScreenFontRequest> tried;
  ScreenFontRequest r{kSmallStartHeight, kSmallFontWidth, 500, false, "MS Sans Serif"};
  for (;;) {
    tried.push_back(r);
    if (capHeight(r) <= kSmallCapLimit || r.height <= kSmallHeightLimit) return tried;
    if (!r.face.empty()) {
      r.face.clear();
      r.weight = 0;
    } else {
      --r.height;
    }
  }
}

// A width of 800 gives 798 / 7 = 114, less one, so 113 columns; wide areas stop at 512.
int messageColumns(int drawingWidth) {
  return std::min((drawingWidth - 2) / kColumnPixels - 1, kMaxColumns);
}

}  // namespace yv

void create_screen_fonts() {
  Screen_Setup_Record& s = Screen_Setup;
  const int w = Device_State.screenWidth;
  deleteFont(s.largeFont);
  s.largeFont = makeFont(yv::largeFontFor(w));
  if (s.largeFont == 0) failed("Unable to create large font");
  const Cell large = cellOf(s.largeFont);
  s.largeCellWidth = large.width;
  s.largeCellHeight = large.height;
  Device_State.charWidth = large.width;
  Device_State.charHeight = large.height;

  deleteFont(s.tinyFont);
  s.tinyFont = makeFont({11, 6, 0, false, ""});
  if (s.tinyFont == 0) failed("Unable to create tiny font");
  const Cell tiny = cellOf(s.tinyFont);
  s.tinyCellWidth = tiny.width;
  s.tinyCapHeight = tiny.cap;

  if (s.smallFont != s.largeFont) deleteFont(s.smallFont);
  // On these screens the small font is the large font's handle, and the cap height field receives
  // the full cell height.
  if (w <= kMediumScreen) {
    s.smallFont = s.largeFont;
    s.smallCellWidth = large.width;
    s.smallCapHeight = large.height;
  } else {
    s.smallFont = 0;
    Cell small;
    // The callback replaces the previous attempt's font, so the last one tried stays in
    // s.smallFont and the returned list is not needed. A font that can't be created has cap height
    // 0, which ends the search at once with a zero cell.
    yv::smallFontAttempts([&](const yv::ScreenFontRequest& r) {
      deleteFont(s.smallFont);
      s.smallFont = makeFont(r);
      if (s.smallFont == 0) failed("Unable to create small font");
      small = cellOf(s.smallFont);
      return small.cap;
    });
    s.smallCellWidth = small.width;
    s.smallCapHeight = small.cap;
  }
  if (Device_State.windowDc != 0 && pl::selectObject(Device_State.windowDc, s.largeFont) == 0)
    yv::showBox("Unable to select menu font", "", yv::box::IconExclamation);
  // Must follow the measuring above, because it copies the stored cells into the current text
  // cell.
  select_panel_font(1);
}

void select_panel_font(int n) {
  Screen_Setup_Record& s = Screen_Setup;
  s.smallCellChosen = n == 1 ? 0 : 1;
  s.textCellWidth = n == 1 ? s.largeCellWidth : s.smallCellWidth;
  s.textCellHeight = n == 1 ? s.largeCellHeight : s.smallCapHeight + 2;
}

void set_base_layout(int layout) {
  const int WW = Device_State.clientWidth, WH = Device_State.clientHeight;
  const int DW = Device_State.drawingWidth, T = Device_State.drawingTop;
  // Viewport 1 is the drawing area below T, viewport 2 the strip above it and viewport 3 the whole
  // client area. Viewports 6 and 10 repeat the first, and 11 repeats the third.
  set_viewport(1, 0, T, DW, WH);
  set_viewport(2, 0, 0, DW, T);
  set_viewport(3, 0, 0, WW, WH);
  Viewport_Table.entry[yv::kTextViewport].width = 0;
  Screen_Setup.columns =
      yv::messageColumns(Viewport_Table.entry[1].width - Viewport_Table.entry[4].width);
  set_viewport(6, 0, T, DW, WH);
  for (int n = 7; n <= 9; ++n) set_viewport(n, 0, 0, 2, 2);
  set_viewport(10, 0, T, DW, WH);
  set_viewport(11, 0, 0, WW, WH);
  for (int n = yv::kFirstLayoutViewport; n <= yv::kLastLayoutViewport; ++n)
    set_viewport(n, 0, 0, 2, 2);
  Viewport_Table.layoutMode = layout;
}

int get_current_viewport() { return Viewport_Table.current; }
