// The drag outline. The screen has no surface of its own to draw a focus
// rectangle on, so the outline is four thin top-most pop-ups, one per edge,
// that never take the activation.
#include "gui/outline_tracker.h"

#include <algorithm>
#include <array>

#include "gui/toolkit_handles.h"
#include "platform/controls/label.h"
#include "platform/window/window.h"

namespace {

constexpr int kEdge = 2;  // thickness of the outline's edges in pixels

struct Tracker {
  bool dragging = false;
  Gx_Rect outline;
  Gx_Rect start;
  int startX = 0, startY = 0;
  GxHandle window = 0;
  std::array<pl::Window, 4> edges{};
};
Tracker t;

pl::Window makeEdge() {
  pl::CreateParams p;
  p.className = "static";
  p.style = pl::ws::popup | pl::ss::blackRect;
  p.exStyle = pl::wsx::topMost | pl::wsx::toolWindow;
  p.x = p.y = 0;
  p.width = p.height = kEdge;
  return pl::createWindow(p);
}

void showOutline(const Gx_Rect& r) {
  const pl::Rect places[4] = {{r.left, r.top, r.right, r.top + kEdge},
                              {r.left, r.bottom - kEdge, r.right, r.bottom},
                              {r.left, r.top, r.left + kEdge, r.bottom},
                              {r.right - kEdge, r.top, r.right, r.bottom}};
  for (int i = 0; i < 4; ++i) {
    if (!pl::isWindow(t.edges[i])) t.edges[i] = makeEdge();
    if (t.edges[i] == pl::kNoWindow) continue;
    const pl::Rect& e = places[i];
    pl::setWindowPosition(t.edges[i], pl::kTopMost, e.left, e.top, std::max(e.width(), 1),
                          std::max(e.height(), 1), pl::swp::noActivate | pl::swp::showWindow);
  }
}

void hideOutline() {
  for (pl::Window& e : t.edges) {
    if (pl::isWindow(e)) pl::destroyWindow(e);
    e = pl::kNoWindow;
  }
}

Gx_Rect screenRect(GxHandle window) {
  pl::Rect r = pl::windowRect(yv::toWindow(window));
  return {r.left, r.top, r.right, r.bottom};
}

void endDrag() {
  hideOutline();
  t.dragging = false;
  if (pl::captureWindow() == yv::toWindow(t.window)) pl::releaseCapture();
}

}  // namespace

void gxTrackOutline(Gx_Rect& outline, GxHandle window, std::uint32_t message,
                    std::uintptr_t position) {
  const int x = pl::signedLo(position), y = pl::signedHi(position);
  switch (message) {
    case pl::msg::leftDown:
      if (t.dragging) endDrag();
      t.window = window;
      t.outline = t.start = screenRect(window);
      t.startX = x;
      t.startY = y;
      t.dragging = true;
      showOutline(t.outline);
      pl::setCapture(yv::toWindow(window));
      break;
    case pl::msg::mouseMove:
      if (t.dragging) {
        const int w = t.start.right - t.start.left, h = t.start.bottom - t.start.top;
        t.outline.left = t.start.left + (x - t.startX);
        t.outline.top = t.start.top + (y - t.startY);
        t.outline.right = t.outline.left + w;
        t.outline.bottom = t.outline.top + h;
        showOutline(t.outline);
      }
      break;
    case pl::msg::leftUp:
      if (t.dragging) endDrag();
      break;
    default: break;
  }
  outline = t.outline;
}

bool gxOutlineDragging() { return t.dragging; }

void gxCancelOutline() {
  if (t.dragging) endDrag();
}
