// Moving a window by its caption and sizing it by its frame with the mouse,
// where no window manager does it for us (child windows, headless runs, a
// display without one). The loop runs inside the window's own procedure
// call, as a modal loop: other windows keep their paints and timers.
#include "platform/window/frame_drag.h"

#include <algorithm>

#include "platform/window/metrics.h"
#include "platform/window/state.h"

namespace pl::detail {

namespace {

// Which edges a sizing drag moves, by the frame part that was taken.
struct Edges {
  bool left, top, right, bottom;
};

Edges edgesOf(int part) {
  switch (part) {
    case hit::left: return {true, false, false, false};
    case hit::right: return {false, false, true, false};
    case hit::top: return {false, true, false, false};
    case hit::bottom: return {false, false, false, true};
    case hit::topLeft: return {true, true, false, false};
    case hit::topRight: return {false, true, true, false};
    case hit::bottomLeft: return {true, false, false, true};
    case hit::bottomRight: return {false, false, true, true};
    default: return {true, true, true, true};  // a move: every edge
  }
}

Rect draggedRect(const Rect& start, Point delta, int part, Size smallest) {
  const Edges e = edgesOf(part);
  const bool move = part == hit::caption;
  Rect r = start;
  if (move || e.left) r.left += delta.x;
  if (move || e.right) r.right += delta.x;
  if (move || e.top) r.top += delta.y;
  if (move || e.bottom) r.bottom += delta.y;
  if (!move) {
    // An edge stops where the window would become smaller than it may be.
    if (r.width() < smallest.width) {
      if (e.left)
        r.left = r.right - smallest.width;
      else
        r.right = r.left + smallest.width;
    }
    if (r.height() < smallest.height) {
      if (e.top)
        r.top = r.bottom - smallest.height;
      else
        r.bottom = r.top + smallest.height;
    }
  }
  return r;
}

void place(Window w, const Rect& screen) {
  Point at{screen.left, screen.top};
  if (Window parent = parentOf(w); parent != kNoWindow) at = screenToClient(parent, at);
  moveWindow(w, at.x, at.y, screen.width(), screen.height());
}

}  // namespace

bool isFramePart(int part) {
  return part == hit::caption || (part >= hit::left && part <= hit::bottomRight);
}

void dragFrame(Window w, int part) {
  WindowData* d = find(w);
  if (!d || !isFramePart(part)) return;
  if (part != hit::caption && !(d->style & ws::sizingFrame)) return;
  const Rect start = windowRect(w);
  const Point from = cursorPosition();
  const Rect in = frameInsets(*d);
  const int caption =
      (d->style & ws::caption) == ws::caption ? systemMetric(Metric::captionHeight) : 0;
  const Size smallest{std::max(systemMetric(Metric::minimumWidth), in.left + in.right + 1),
                      std::max(in.top + in.bottom + caption + 1,
                               d->parent == kNoWindow ? systemMetric(Metric::minimumHeight) : 0)};
  setCapture(w);
  Message m;
  while (captureWindow() == w) {
    if (!getMessage(m)) {
      postQuitMessage(static_cast<int>(m.wparam));  // for the loop that ends the program
      break;
    }
    const std::uint32_t id = m.id;
    if (id == msg::mouseMove || id == msg::frameMouseMove) {
      const Point p = cursorPosition();
      place(w, draggedRect(start, {p.x - from.x, p.y - from.y}, part, smallest));
    } else if (id == msg::leftUp || id == msg::frameLeftUp) {
      break;
    } else if (id == msg::keyDown && static_cast<int>(m.wparam) == key::escape) {
      place(w, start);  // Escape gives the drag up
      break;
    } else if (id == msg::keyDown || id == msg::character || id == msg::rightDown ||
               id == msg::leftDown) {
      // Other keys and clicks belong to the drag while it lasts.
    } else {
      translateMessage(m);
      dispatchMessage(m);
    }
  }
  if (captureWindow() == w) releaseCapture();
}

}  // namespace pl::detail
