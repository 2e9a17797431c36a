// The rubber-band echo engine, the cursor modes and the drawing cursor.
#include "graphics/rubber_band.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "graphics/alignment_guides.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/screen_fonts.h"
#include "gui/gui_cursors.h"
#include "links/slideshow_state.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/window/cursor.h"
#include "platform/window/window.h"

// State that lasts between calls: drawnBits tells which parts of the echo are on the screen, and
// the segment lists hold the lines as they were drawn. Removal draws those same lines again, so a
// list must not be changed while its bit is set.
YV_ENGINE_RECORD(Rubber_Band_State_Record, Rubber_Band_State);

namespace {

using namespace yv::echo;

Rubber_Band_State_Record& rb() { return Rubber_Band_State; }

// Compares the handle that showCursorHandle recorded; the platform is not asked.
bool blankShown() { return Screen_Setup.currentCursor == Screen_Setup.blankCursor; }

bool frozen() {
  return rb().cursorFreeze != 0 || Input_State.cursorLocked != 0 || Device_State.exposeRunning != 0;
}

// Client point of a device point of the current viewport.
void toClient(int x, int y, int& cx, int& cy) {
  cx = yv::device::outputX(x);
  cy = yv::device::outputY(y);
}

// The inverting pen of the echo on the window's context, for the duration of
// one echo step.
class EchoPen {
 public:
  // Both raster operations undo themselves when repeated: Not inverts the pixel, and XorPen
  // combines it with the same pen colour. Drawing a segment twice therefore brings back what was
  // under it, provided the background setting and the pen colour stay the same between the two
  // passes.
  EchoPen() : dc_(Device_State.windowDc) {
    pen_ = pl::createPen(pl::PenStyle::Solid, 1, yv::device::entryColour(1));
    previousPen_ = pl::selectObject(dc_, pen_);
    previousRop_ =
        pl::setRop2(dc_, Colour_List.lightBackground != 0 ? pl::Rop2::Not : pl::Rop2::XorPen);
    previousEcho_ = Device_Pen.xorEcho;
    Device_Pen.xorEcho = 1;
  }
  // The earlier pen is selected again before this one is deleted, because a pen should not be
  // deleted while a context still has it selected.
  ~EchoPen() {
    Device_Pen.xorEcho = previousEcho_;
    pl::setRop2(dc_, previousRop_);
    if (previousPen_ != 0) pl::selectObject(dc_, previousPen_);
    pl::deleteObject(pen_);
    // The device's pen cache no longer describes what is selected.
    Device_Pen.cacheDc = 0;
  }
  EchoPen(const EchoPen&) = delete;
  EchoPen& operator=(const EchoPen&) = delete;
  void draw(const Echo_Segments& s) const {
    for (int i = 0; i < s.count; ++i) {
      pl::moveTo(dc_, s.x1[i], s.y1[i]);
      pl::lineTo(dc_, s.x2[i], s.y2[i]);
    }
  }

 private:
  std::uint32_t dc_;
  std::uint32_t pen_ = 0, previousPen_ = 0;
  pl::Rop2 previousRop_ = pl::Rop2::CopyPen;
  int previousEcho_ = 0;
};

void addSegment(Echo_Segments& s, int x1, int y1, int x2, int y2) {
  // Segments beyond the capacity are dropped silently.
  if (s.count >= kMaxSegments) return;
  s.x1[s.count] = x1;
  s.y1[s.count] = y1;
  s.x2[s.count] = x2;
  s.y2[s.count] = y2;
  ++s.count;
}

// Draws a part and notes it, or draws it again to remove it.
void put(const EchoPen& pen, Echo_Segments& s, int bits) {
  pen.draw(s);
  rb().drawnBits |= bits;
}
// The bit guards against drawing a part that is not on the screen, which would make it appear
// instead of vanish.
void remove(const EchoPen& pen, Echo_Segments& s, int bits) {
  if ((rb().drawnBits & bits) == 0) return;
  pen.draw(s);
  rb().drawnBits &= ~bits;
  s.count = 0;
}

Echo_Segments lineTo(int ex, int ey, int fx, int fy) {
  Echo_Segments s;
  addSegment(s, ex, ey, fx, fy);
  return s;
}

Echo_Segments boxOf(int ex, int ey, int fx, int fy) {
  Echo_Segments s;
  addSegment(s, ex, ey, fx, ey);
  addSegment(s, fx, ey, fx, fy);
  addSegment(s, fx, fy, ex, fy);
  addSegment(s, ex, fy, ex, ey);
  return s;
}

// The guide lines through a client point, in client pixels; false when the
// guides answer nothing for this viewport.
bool guidesAt(int ex, int ey, int hx, int hy, Echo_Segments& s) {
  const Viewport_Entry& v = yv::device::currentViewport();
  // Device y counts upwards from the bottom row of the viewport, client y downwards. With top 20
  // and height 100, client y 30 becomes 20 + 100 - 30 - 1 = 89.
  const int dx = ex - v.left, dy = v.top + v.height - ey - 1;
  int out[yv::guides::kMaxGuides * yv::guides::kWordsPerGuide] = {};
  int count = 0;
  if (compute_alignment_guides(dx, dy, hx, hy, out, count, Viewport_Table.current) == 0)
    return false;
  s = Echo_Segments{};
  for (int i = 0; i < count; ++i) {
    // Each guide is read as four numbers, its start x and y and then its end x and y, in device
    // coordinates.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    toClient(out[4 * i], out[4 * i + 1], x1, y1);
    toClient(out[4 * i + 2], out[4 * i + 3], x2, y2);
    addSegment(s, x1, y1, x2, y2);
  }
  return true;
}

void eraseAll(const EchoPen& pen) {
  Rubber_Band_State_Record& r = rb();
  remove(pen, r.crosshair, kCrosshair);
  remove(pen, r.line, kLine);
  remove(pen, r.box, kBox);
  remove(pen, r.marks, kMarks);
}

// The moves the pointer made before the band starts are dropped; a press or
// a typed key given ahead is kept for the point input that reads it.
void flushStaleInput() {
  if (press_or_key_waiting() == 0) Flush_Input();
}

// Whether the guide segment covers the band segment: both run along the
// same row or column, the guide over all of the band's pixels.
bool covers(const Echo_Segments& g, int i, const Echo_Segments& s, int j) {
  // The ends may come in either order: a guide from 100 to 0 covers a band from 60 to 20, but not
  // one from 20 to 120.
  const auto within = [](int a1, int a2, int b1, int b2) {
    return std::min(a1, a2) <= std::min(b1, b2) && std::max(a1, a2) >= std::max(b1, b2);
  };
  const bool rows = g.y1[i] == g.y2[i] && s.y1[j] == s.y2[j] && g.y1[i] == s.y1[j];
  const bool columns = g.x1[i] == g.x2[i] && s.x1[j] == s.x2[j] && g.x1[i] == s.x1[j];
  return (rows && within(g.x1[i], g.x2[i], s.x1[j], s.x2[j])) ||
         (columns && within(g.y1[i], g.y2[i], s.y1[j], s.y2[j]));
}

// The band's segments that run along a crosshair line on the screen are
// left to it: drawn there a second time in exclusive-or they would vanish
// (the box's two edges from the pointer lie on the crosshair).
Echo_Segments besideCrosshair(const Echo_Segments& band) {
  const Rubber_Band_State_Record& r = rb();
  // This works only if the crosshair of the current position is drawn before the band, as
  // drawAtPointer does. A segment that is only partly covered is kept whole.
  if ((r.drawnBits & kCrosshair) == 0) return band;
  Echo_Segments kept;
  for (int j = 0; j < band.count; ++j) {
    bool covered = false;
    for (int i = 0; i < r.crosshair.count && !covered; ++i)
      covered = covers(r.crosshair, i, band, j);
    if (!covered) addSegment(kept, band.x1[j], band.y1[j], band.x2[j], band.y2[j]);
  }
  return kept;
}

// Brings the echo to the pointer: parts of an old position are removed, then the wanted parts
// whose bits are clear are drawn. A second call at the same position finds the bits set and leaves
// the drawn parts alone.
void drawAtPointer(const EchoPen& pen) {
  Rubber_Band_State_Record& r = rb();
  if (r.kind == kNoBand && r.cursorMode == kModeEcho && !blankShown())
    yv::showCursorHandle(Screen_Setup.blankCursor);
  // The echo meets the pointer's own pixel, where the point it reports lands.
  const int ex = Device_State.pointerX, ey = Device_State.pointerY;
  const bool moved = ex != r.echoX || ey != r.echoY;
  // Removal has to come first, since it needs the stored segments of the old position, which the
  // drawing below overwrites.
  if (moved) {
    remove(pen, r.marks, kMarks);
    remove(pen, r.line, kLine);
    remove(pen, r.box, kBox);
  }
  if (r.cursorMode == kModeEcho) {
    if (moved) remove(pen, r.crosshair, kCrosshair);
    const Viewport_Entry& v = yv::device::currentViewport();
    Echo_Segments s;
    if (r.cursorType == kCrosshairCursor && (r.drawnBits & kCrosshair) == 0) {
      // When the guides answer nothing the bit stays clear, so the next call tries again.
      if (guidesAt(ex, ey, v.width, v.height, s)) {
        r.crosshair = s;
        put(pen, r.crosshair, kCrosshair);
      }
    } else if (r.cursorType == kMarksCursor && (r.drawnBits & kMarks) == 0) {
      if (guidesAt(ex, ey, kMarkHalfLength, kMarkHalfLength, s)) {
        r.marks = s;
        put(pen, r.marks, kMarks);
      }
    }
  }
  int fx = 0, fy = 0;
  toClient(r.fixedX, r.fixedY, fx, fy);
  if (r.kind == kRubberLine && (r.drawnBits & kLine) == 0) {
    // The trimmed segments are what is stored, so that removal repeats exactly the lines that were
    // drawn, whatever the crosshair does later.
    r.line = besideCrosshair(lineTo(ex, ey, fx, fy));
    put(pen, r.line, kLine);
  } else if (r.kind == kRubberBox && (r.drawnBits & kBox) == 0) {
    r.box = besideCrosshair(boxOf(ex, ey, fx, fy));
    put(pen, r.box, kBox);
  }
  r.echoX = ex;
  r.echoY = ey;
}

}  // namespace

// With erase 1 removes the echo, otherwise draws it at the pointer. Reported coordinates are
// updated only when the echo step really ran, not on the early returns.
void rubber_band(int erase) {
  Rubber_Band_State_Record& r = rb();
  if (yv::device::printing()) return;
  // Nothing is drawn here; an erase merely forgets the parts, so a later call treats them as
  // absent from the screen.
  if (Device_State.exposeRunning != 0 || (!blankShown() && r.kind == kNoBand)) {
    if (erase == 1) r.drawnBits = 0;
    return;
  }
  if (Input_State.cursorLocked != 0 || Viewport_Table.current == yv::kBackingStore) return;
  // A pointer at (0, 0) means that the mouse has not moved since apply_cursor_mode reset it.
  // Erasing is still let through.
  if (erase == 0 && Device_State.pointerX == 0 && Device_State.pointerY == 0) return;
  if (Device_State.windowDc == 0) return;
  flush_polyline();
  {
    // The inner block ends the pen's life before apply_device_pen, so the context has its earlier
    // pen and raster operation back by then.
    const EchoPen pen;
    if (erase == 1)
      eraseAll(pen);
    else
      drawAtPointer(pen);
  }
  flush_polyline();
  if (Input_State.waitingForLocator == 0) apply_device_pen();
  Input_State.reportedX = Device_State.pointerX;
  Input_State.reportedY = Device_State.pointerY;
}

// A rubber line or box is wanted under any cursor, but the echo without a band only while the
// blank cursor is recorded.
int echo_wanted() {
  const Rubber_Band_State_Record& r = rb();
  return r.echoOn != 0 && ((r.cursorMode == kModeEcho && blankShown()) || r.kind != kNoBand) ? 1
                                                                                             : 0;
}

void get_echo_wanted(int& flag) { flag = echo_wanted(); }

void rubber_band_follow() {
  if (echo_wanted() != 0) rubber_band(0);
  flush_polyline();
}

// Value -1 asks for the blank cursor, 1 for the arrow but only while the echo is on, and 0 for the
// arrow, or the blank cursor during a slideshow.
void show_drawing_cursor(int v) {
  Rubber_Band_State_Record& r = rb();
  if (Input_State.panActive != 0 || r.cursorHold != 0 || frozen()) return;
  // While the echo is on in a mode above kModeNone, only the request to blank the cursor passes.
  if (r.cursorMode > kModeNone && r.echoOn != 0 && v != -1) return;
  // The echo is taken off before another cursor appears, while the recorded cursor may still be
  // the blank one that rubber_band needs to erase an echo without a band.
  if (v != -1 && r.drawnBits != 0) rubber_band(1);
  if (v == 1) {
    if (r.echoOn != 0) yv::showCursorHandle(Screen_Setup.arrowCursor);
  } else if (Slideshow_Player_Active() != 0 || v == -1) {
    yv::showCursorHandle(Screen_Setup.blankCursor);
  } else {
    yv::showCursorHandle(Screen_Setup.arrowCursor);
  }
  flush_polyline();
}

void apply_cursor_mode(int m) {
  Rubber_Band_State_Record& r = rb();
  if (Input_State.cursorLocked != 0) return;
  if (m == kModeEcho && r.cursorMode == kModeNormal) {
    // A fixed point of (0, 0) counts as not set and is replaced by the middle of the viewport, for
    // example (400, 300) at 800 x 600.
    if (r.fixedX == 0 && r.fixedY == 0) {
      const Viewport_Entry& v = yv::device::currentViewport();
      r.fixedX = v.width / 2;
      r.fixedY = v.height / 2;
    }
    // No echo is drawn before the mouse moves.
    Device_State.pointerX = 0;
    Device_State.pointerY = 0;
    Input_State.reportedX = 0;
    Input_State.reportedY = 0;
  }
  if (m == kModeNormal) {
    r.cursorMode = kModeNormal;
    show_drawing_cursor(0);
    return;
  }
  r.cursorMode = m;
  // Echo mode blanks the pointer only once the echo is on; until then it is shown as for the other
  // modes.
  show_drawing_cursor(m == kModeEcho && r.echoOn != 0 ? -1 : 0);
}

void set_cursor_mode(int& mode) { apply_cursor_mode(mode); }

void set_rubber_band_kind_value(int kind) {
  Rubber_Band_State_Record& r = rb();
  if (frozen()) return;
  // While an echo is on in the same mode the new kind is not taken; end_rubber_band must run
  // first, or the mode must change.
  if (r.echoOn != 0 && r.cursorMode == r.rememberedMode) return;
  flushStaleInput();
  r.rememberedMode = r.cursorMode;
  show_drawing_cursor(r.cursorMode == kModeNormal ? 1 : r.cursorMode == kModeEcho ? -1 : 0);
  r.kind = kind;
  r.echoOn = 1;
  flush_polyline();
  if (r.cursorMode == kModeEcho || kind == kRubberLine || kind == kRubberBox) {
    // Starting from the raw position replaces the (0, 0) left by a mode change, so the first echo
    // appears without waiting for a move.
    Device_State.pointerX = Input_State.rawX;
    Device_State.pointerY = Input_State.rawY;
    rubber_band_follow();
  }
  flushStaleInput();
}

void set_rubber_band_kind(int& kind) { set_rubber_band_kind_value(kind); }

// Erases while echoOn and kind still describe the running band, then switches the echo off. The
// erase is attempted even when frozen, but the rest of the state is then kept.
void end_rubber_band() {
  Rubber_Band_State_Record& r = rb();
  if (r.drawnBits != 0) rubber_band(1);
  if (frozen()) return;
  // No longer matches the mode that was remembered when the band started.
  r.rememberedMode = -1;
  if (r.echoOn == 0) return;
  r.echoOn = 0;
  r.drawnBits = 0;
  int busy = 0;
  yvBusyCursorFlag(busy);
  // A busy cursor is left in place.
  if (busy == 0) show_drawing_cursor(0);
}

void set_rubber_band_start(int& x, int& y) {
  rb().fixedX = x;
  rb().fixedY = y;
}

// The point also becomes the fixed end of the band, even when there is no window in which to move
// the pointer.
void move_pointer_to(int& x, int& y) {
  set_rubber_band_start(x, y);
  int cx = 0, cy = 0;
  toClient(x, y, cx, cy);
  const pl::Window w{yv::drawingWindowWord()};
  if (w != pl::kNoWindow && pl::isWindow(w)) pl::setCursorPosition(pl::clientToScreen(w, {cx, cy}));
}

// Asks the platform for the present position and falls back on the last recorded one without a
// window. The result is in device coordinates of the current viewport: with left 10, top 20 and
// height 100, client (15, 30) gives (5, 89).
void get_pointer_position(int& x, int& y) {
  int cx = Device_State.pointerX, cy = Device_State.pointerY;
  const pl::Window w{yv::drawingWindowWord()};
  if (w != pl::kNoWindow && pl::isWindow(w)) {
    const pl::Point p = pl::screenToClient(w, pl::cursorPosition());
    cx = p.x;
    cy = p.y;
  }
  const Viewport_Entry& v = yv::device::currentViewport();
  x = cx - v.left;
  y = v.top + v.height - cy - 1;
}

void set_echo_cursor_mode() {
  load_cursors();
  yv::showCursorHandle(Screen_Setup.arrowCursor);
  rb().cursorMode = kModeEcho;
}

void set_que_cursor() {
  if (Input_State.panActive != 0 || frozen()) return;
  // Cleared first, because show_drawing_cursor(0) would otherwise return early in the modes above
  // kModeNone and leave the echo drawn. The query cursor is set after that call, which may itself
  // show another cursor.
  rb().echoOn = 0;
  ctracePrintf("set_que_cursor\n");
  show_drawing_cursor(0);
  yv::showCursorHandle(Screen_Setup.queryCursor);
  flush_polyline();
}

void unset_que_cursor() {
  ctracePrintf("unset_que_cursor\n");
  if (Input_State.cursorLocked == 0) show_drawing_cursor(0);
}

void set_cursor_type(int& type) { rb().cursorType = type; }
void get_cursor_type(int& type) { type = rb().cursorType; }
void set_cursor_hold(int& flag) { rb().cursorHold = flag; }
void set_cursor_freeze(int& flag) { rb().cursorFreeze = flag; }

namespace yv {

void endEchoForRightDrag() {
  rb().cursorMode = kModeNone;
  rb().kind = kNoBand;
  end_rubber_band();
  // Set directly, so the arrow also appears where end_rubber_band returned early or found the busy
  // flag set.
  showCursorHandle(Screen_Setup.arrowCursor);
}

// The handle is recorded even when it is 0, which keeps blankShown in step, but the platform is
// then not called.
void showCursorHandle(unsigned handle) {
  Screen_Setup.currentCursor = handle;
  if (handle != 0) pl::setCursor(pl::Cursor{handle});
}

}  // namespace yv
