// The drawn scroll bar shared by the scroll bar class and the lists: its
// parts, their places and the position a dragged thumb stands for.
#pragma once

#include <algorithm>

#include "platform/gdi/objects.h"

namespace pl::controls {

struct ScrollRange {
  int min = 0;
  int max = 100;
  int page = 0;  // 0: a plain range; else the thumb shows a page of that size
  int pos = 0;
  // The largest position: max, or max - page + 1 with a page.
  int top() const { return page > 0 ? std::max(min, max - page + 1) : max; }
};

enum class ScrollPart { none, lineUp, pageUp, thumb, pageDown, lineDown };

Rect scrollThumb(const Rect& r, bool vertical, const ScrollRange& s);
ScrollPart scrollPartAt(const Rect& r, bool vertical, const ScrollRange& s, Point p);
// The position for a thumb whose leading edge is at the pixel.
int scrollPositionAt(const Rect& r, bool vertical, const ScrollRange& s, int thumbStart);
void drawScrollBar(Hdc dc, const Rect& r, bool vertical, const ScrollRange& s, bool enabled,
                   ScrollPart pressed = ScrollPart::none);

}  // namespace pl::controls
