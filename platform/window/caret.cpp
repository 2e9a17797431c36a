/*
 * Keeps a single caret for the process and draws it by flipping pixels on its window's surface.
 * The calls that move, show or hide it go through owner(), which answers just the thread whose
 * queue made the caret. The hide count and the list of windows being painted decide together
 * whether it may be seen; drawOn and takeOff then flip the pixels and keep the on flag in step
 * with them. blinkCaret toggles it once nextBlink is reached. caretBeforePaint and caretAfterPaint
 * must come in pairs, or the caret of that window stays hidden.
 */
#include "platform/window/caret.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/gdi/mapping.h"
#include "platform/window/metrics.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

constexpr unsigned kDefaultBlinkMs = 530;

struct CaretState {
  Window window = kNoWindow;
  ThreadQueue* queue = nullptr;
  Size size;        // as given (logical units of the window's own context)
  Point place;      // likewise
  int hides = 1;    // seen while 0
  bool on = false;  // drawn now
  Rect drawn;       // the pixels inverted, when on
  std::uint64_t nextBlink = 0;
};

CaretState& caret() {
  static CaretState c;
  return c;
}

// Windows between beginPaint and endPaint: their caret stays off meanwhile,
// since what they paint may cover it.
std::vector<Window>& painting() {
  static std::vector<Window> p;
  return p;
}

unsigned& blinkMs() {
  static unsigned ms = kDefaultBlinkMs;
  return ms;
}

// The caret's window still exists on this thread.
WindowData* owner() {
  CaretState& c = caret();
  WindowData* d = find(c.window);
  // The window is gone, so its caret is forgotten too. A call from another thread gets null below
  // but leaves a live caret untouched.
  if (!d) c = CaretState{};
  return d && c.queue == &myQueue() ? d : nullptr;
}

// The rectangle in client pixels: through the own context's mapping.
Rect pixelRect(WindowData& d) {
  const CaretState& c = caret();
  Point at = c.place;
  Size size = c.size;
  if (d.ownDc) {
    logicalToDevice(d.ownDc, std::span<Point>(&at, 1));
    size = logicalSizeToDevice(d.ownDc, size);
  }
  // A size of 0, whether given or left after scaling, would cover no pixels. With a border width
  // of 1 and no own context, a 0 by 16 caret at (10, 20) covers {10, 20, 11, 36}.
  if (c.size.width == 0 || size.width == 0) size.width = systemMetric(Metric::borderWidth);
  if (c.size.height == 0 || size.height == 0) size.height = systemMetric(Metric::borderWidth);
  return {at.x, at.y, at.x + size.width, at.y + size.height};
}

void invert(WindowData& d, const Rect& r) {
  if (!d.surface) return;
  const Rect part = r.intersect(d.surface->bounds());
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* row = d.surface->row(y);
    // Flips the low 24 bits: 0x102030 becomes 0xEFDFCF, and a second pass brings it back.
    for (int x = part.left; x < part.right; ++x) row[x] ^= 0xFFFFFF;
  }
  markDirty(d.handle);
}

void drawOn(WindowData& d) {
  CaretState& c = caret();
  if (c.on) return;
  // Remembered so that takeOff flips these same pixels, even when the place or the mapping has
  // changed since.
  c.drawn = pixelRect(d);
  if (d.surface) c.drawn = c.drawn.intersect(d.surface->bounds());
  invert(d, c.drawn);
  c.on = true;
}

void takeOff(WindowData& d) {
  CaretState& c = caret();
  if (!c.on) return;
  invert(d, c.drawn);
  c.on = false;
}

bool visible() {
  const CaretState& c = caret();
  const auto& p = painting();
  return c.hides <= 0 && std::find(p.begin(), p.end(), c.window) == p.end();
}

// Drawn at once and blinking from now.
void restartBlink(WindowData& d) {
  CaretState& c = caret();
  takeOff(d);
  if (!visible()) return;
  drawOn(d);
  c.nextBlink = nowMs() + blinkMs();
}

WindowData* ownerFor(Window w) {
  WindowData* d = owner();
  return d && (w == kNoWindow || w == caret().window) ? d : nullptr;
}

}  // namespace

bool createCaret(Window w, int width, int height) {
  WindowData* d = find(w);
  // Tested before the old caret is destroyed, so a bad window leaves that one in place.
  if (!d) return false;
  destroyCaret();
  CaretState& c = caret();
  c.window = w;
  c.queue = &myQueue();
  c.size = {std::max(0, width), std::max(0, height)};
  return true;
}

bool destroyCaret() {
  WindowData* d = owner();
  if (!d) return false;
  takeOff(*d);
  caret() = CaretState{};
  return true;
}

bool showCaret(Window w) {
  WindowData* d = ownerFor(w);
  if (!d) return false;
  CaretState& c = caret();
  // The count stops at 0, so surplus shows are not saved up. After two hides from 0 it goes 2, 1,
  // 0, and the second show brings the caret back.
  if (c.hides > 0 && --c.hides == 0) restartBlink(*d);
  return true;
}

bool hideCaret(Window w) {
  WindowData* d = ownerFor(w);
  if (!d) return false;
  CaretState& c = caret();
  if (c.hides++ == 0) takeOff(*d);
  return true;
}

bool setCaretPos(int x, int y) {
  WindowData* d = owner();
  if (!d) return false;
  takeOff(*d);
  caret().place = {x, y};
  restartBlink(*d);
  return true;
}

bool caretPos(Point& out) {
  if (!owner()) return false;
  out = caret().place;
  return true;
}

void setCaretBlinkTime(unsigned ms) { blinkMs() = ms; }
unsigned caretBlinkTime() { return blinkMs(); }

Window caretWindow() { return owner() ? caret().window : kNoWindow; }

bool caretDrawn(Rect* pixels) {
  if (!owner() || !caret().on) return false;
  if (pixels) *pixels = caret().drawn;
  return true;
}

namespace detail {

void blinkCaret(ThreadQueue& q) {
  CaretState& c = caret();
  if (c.queue != &q || blinkMs() == 0 || !visible()) return;
  WindowData* d = owner();
  if (!d) return;
  const std::uint64_t now = nowMs();
  if (now < c.nextBlink) return;
  if (c.on)
    takeOff(*d);
  else
    drawOn(*d);
  // Counted from now, so a late call causes no burst of blinks: due at 1000 but reached at 1200,
  // with 530 ms, the next is at 1730.
  c.nextBlink = now + blinkMs();
}

std::uint64_t nextCaretBlink(ThreadQueue& q) {
  const CaretState& c = caret();
  // UINT64_MAX means there is no blink to wait for.
  if (c.queue != &q || blinkMs() == 0 || !visible() || !find(c.window)) return UINT64_MAX;
  return c.nextBlink;
}

void caretBeforePaint(Window w) {
  painting().push_back(w);
  if (caret().window != w) return;
  if (WindowData* d = owner()) takeOff(*d);
}

void caretAfterPaint(Window w) {
  auto& p = painting();
  // Removes just the latest entry for w. While paints of w are nested, an older entry remains and
  // visible() stays false until the outermost one ends.
  if (auto it = std::find(p.rbegin(), p.rend(), w); it != p.rend()) p.erase(std::next(it).base());
  if (caret().window != w) return;
  if (WindowData* d = owner(); d && visible()) restartBlink(*d);
}

void resetCaret() {
  caret() = CaretState{};
  painting().clear();
  blinkMs() = kDefaultBlinkMs;
}

}  // namespace detail

}  // namespace pl
