// Places and drawing of the parts of a scroll bar.
#include "platform/controls/scroll_geometry.h"

#include <algorithm>

#include "platform/controls/control_kit.h"

namespace pl::controls {

namespace {

// The arrow boxes are square on the bar's thickness until the bar gets too short for two of them;
// then they share its length. A bar 16 thick and 20 long gives min(16, 10) = 10 each and no track.
int arrowSize(const Rect& r, bool vertical) {
  const int len = vertical ? r.height() : r.width();
  const int thick = vertical ? r.width() : r.height();
  return std::min(thick, len / 2);
}

struct Track {
  int start = 0, length = 0, thumb = 0;
};

// Example: a vertical bar 16 by 116 has arrows of 16 and a track of 84. With min 0, max 99 and
// page 25 the span is 100, as both ends count, so the thumb is 84 * 25 / 100 = 21.
Track trackOf(const Rect& r, bool vertical, const ScrollRange& s) {
  const int a = arrowSize(r, vertical);
  Track t;
  t.start = (vertical ? r.top : r.left) + a;
  t.length = std::max(0, (vertical ? r.height() : r.width()) - 2 * a);
  const int span = s.max - s.min + 1;
  if (s.page > 0 && span > 0)
    t.thumb = std::max(8, t.length * std::min(s.page, span) / span);
  else
    t.thumb = std::min(t.length, vertical ? r.width() : r.height());
  // The minimum of 8 can exceed a very short track, so the cap has to come last.
  t.thumb = std::min(t.thumb, t.length);
  return t;
}

}  // namespace

// Continuing the example, top() is 75 and the thumb has 84 - 21 = 63 pixels of room, so position
// 50 puts it 63 * 50 / 75 = 42 pixels into the track.
Rect scrollThumb(const Rect& r, bool vertical, const ScrollRange& s) {
  const Track t = trackOf(r, vertical, s);
  const int range = s.top() - s.min;
  const int room = t.length - t.thumb;
  const int off = range > 0 ? room * (std::clamp(s.pos, s.min, s.top()) - s.min) / range : 0;
  const int a = t.start + off;
  return vertical ? Rect{r.left, a, r.right, a + t.thumb} : Rect{a, r.top, a + t.thumb, r.bottom};
}

ScrollPart scrollPartAt(const Rect& r, bool vertical, const ScrollRange& s, Point p) {
  if (!r.contains(p.x, p.y)) return ScrollPart::none;
  const int a = arrowSize(r, vertical);
  const int v = vertical ? p.y : p.x;
  const int lo = vertical ? r.top : r.left, hi = vertical ? r.bottom : r.right;
  if (v < lo + a) return ScrollPart::lineUp;
  if (v >= hi - a) return ScrollPart::lineDown;
  const Rect th = scrollThumb(r, vertical, s);
  const int t0 = vertical ? th.top : th.left, t1 = vertical ? th.bottom : th.right;
  if (v < t0) return ScrollPart::pageUp;
  if (v >= t1) return ScrollPart::pageDown;
  return ScrollPart::thumb;
}

// Inverse of scrollThumb, rounded to the nearest position by adding room / 2: offset 42 gives (42
// * 75 + 31) / 63 = 50. The argument is the thumb's edge, so the caller takes off the distance
// from that edge to the grabbed point.
int scrollPositionAt(const Rect& r, bool vertical, const ScrollRange& s, int thumbStart) {
  const Track t = trackOf(r, vertical, s);
  const int room = t.length - t.thumb;
  const int range = s.top() - s.min;
  // Without this test a thumb that fills the track would divide by zero below.
  if (room <= 0 || range <= 0) return s.min;
  const int off = std::clamp(thumbStart - t.start, 0, room);
  return s.min + (off * range + room / 2) / room;
}

void drawScrollBar(Hdc dc, const Rect& r, bool vertical, const ScrollRange& s, bool enabled,
                   ScrollPart pressed) {
  fillSolid(dc, r, getSysColour(SysColour::ScrollBar));
  const int a = arrowSize(r, vertical);
  const Rect up = vertical ? Rect{r.left, r.top, r.right, r.top + a}
                           : Rect{r.left, r.top, r.left + a, r.bottom};
  const Rect down = vertical ? Rect{r.left, r.bottom - a, r.right, r.bottom}
                             : Rect{r.right - a, r.top, r.right, r.bottom};
  const Colour arrow = getSysColour(enabled ? SysColour::ButtonText : SysColour::GrayText);
  for (const auto& [box, part] :
       {std::pair{up, ScrollPart::lineUp}, std::pair{down, ScrollPart::lineDown}}) {
    fillSolid(dc, box, faceColour());
    if (pressed == part)
      drawFrame(dc, box, shadowColour());
    else
      drawEdge(dc, box, true);
    const bool first = part == ScrollPart::lineUp;
    drawArrow(dc, box,
              vertical ? (first ? Arrow::up : Arrow::down) : (first ? Arrow::left : Arrow::right),
              arrow);
  }
  if (enabled && s.max > s.min) {
    const Rect th = scrollThumb(r, vertical, s);
    fillSolid(dc, th, faceColour());
    drawEdge(dc, th, true);
  }
}

}  // namespace pl::controls
