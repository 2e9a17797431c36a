// Cursors, beeps, the mouse-button settings and small state accessors.
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/screen_fonts.h"
#include "platform/gdi/caps.h"
#include "platform/system.h"
#include "platform/window/cursor.h"
#include "platform/window/metrics.h"

namespace {

constexpr int kThreeButtons = 3;
constexpr int kTwoButtons = 2;

std::uint32_t word(pl::Cursor c) { return static_cast<std::uint32_t>(c); }

// The query cursor when the program has no "que" resource: a question mark.
pl::Cursor questionCursor() {
  static const char* const kShape[] = {
      "  XXXX  ", " X    X ", "      X ", "     X  ",
      "    X   ", "    X   ", "        ", "    X   ",
  };
  pl::CursorImage image;
  image.width = 8;
  image.height = 8;
  // The hot spot is the dot of the question mark, column 4 of the bottom row.
  image.hotSpot = {4, 7};
  for (const char* row : kShape)
    for (int x = 0; x < 8; ++x)
      image.shape.push_back(row[x] == 'X' ? pl::CursorImage::black : pl::CursorImage::transparent);
  return pl::createCursor(image);
}

}  // namespace

void load_cursors() {
  Screen_Setup_Record& s = Screen_Setup;
  s.arrowCursor = word(pl::standardCursor(pl::CursorKind::arrow));
  s.secondArrow = s.arrowCursor;
  pl::Cursor blank = pl::loadCursor("nocursor");
  // A missing resource falls back to the platform's blank cursor, so hiding the pointer does not
  // depend on the resource.
  if (blank == pl::kNoCursor) blank = pl::standardCursor(pl::CursorKind::blank);
  s.blankCursor = word(blank);
  pl::Cursor query = pl::loadCursor("que");
  // The drawn question mark is made only if no query cursor is held yet, so loading again without
  // the resource keeps the earlier one instead of creating another.
  if (query == pl::kNoCursor && s.queryCursor == 0) query = questionCursor();
  if (query != pl::kNoCursor) s.queryCursor = word(query);
  s.currentCursor = s.arrowCursor;
}

void beep() {
  if (!yv::device::printing()) pl::beep();
}

void beep_default() {
  if (!yv::device::printing()) pl::beep();
}

// The count is corrected in place: 3 becomes 2 when the system reports exactly two buttons, and
// any value other than 2 ends as 3, so 0 also gives 3.
void set_mouse_button_count(int& n) {
  if (n == kThreeButtons) {
    const int reported = pl::systemMetric(pl::Metric::mouseButtons);
    if (reported == kTwoButtons) n = kTwoButtons;
  }
  if (n == kTwoButtons) {
    Screen_Setup.twoButtons = 1;
  } else {
    n = kThreeButtons;
    Screen_Setup.twoButtons = 0;
  }
}

// The three lowest decimal digits are the codes from left to right: 123 gives left 1, middle 2,
// right 3.
void set_mouse_button_codes(int n) {
  Screen_Setup.leftCode = n / 100 % 10;
  Screen_Setup.middleCode = n / 10 % 10;
  Screen_Setup.rightCode = n % 10;
}

void get_pixel_aspect(int& x, int& y) {
  const std::uint32_t dc = Device_State.windowDc;
  x = dc != 0 ? pl::getDeviceCaps(dc, pl::DeviceCap::AspectX) : 0;
  y = dc != 0 ? pl::getDeviceCaps(dc, pl::DeviceCap::AspectY) : 0;
  // Without a window context, or when either value is 0, the aspect is 1 to 1, so neither result
  // is 0 and callers can divide by them.
  if (x == 0 || y == 0) x = y = 1;
}

// Reading leaves the drag code in place; it stays until clear_drag_code or a later drag changes
// it.
void get_drag_state(int& x, int& y, int& code) {
  x = Device_State.pointerX;
  y = Device_State.pointerY;
  code = Screen_Setup.lastDragCode;
}

void clear_drag_code() { Screen_Setup.lastDragCode = 0; }
