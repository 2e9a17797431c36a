// The progress bar class.
#include "platform/controls/progress_bar.h"

#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

// Keeps a position, a range, a step and two colours per window and draws them as the filled share
// of a sunken box. progressProc finds the window's state in the shared table and changes it; new
// positions go through setPosition, which holds pos between min and max, and paintProgress later
// draws from the same state. A colour left at invalidColour is replaced by the system's own at
// paint time.
struct ProgressState {
  int min = 0, max = 100, pos = 0, step = 10;
  Colour bar = invalidColour, back = invalidColour;
};

StateTable<ProgressState>& states() {
  static StateTable<ProgressState> t;
  return t;
}

// Out-of-range positions are clamped, not refused, and an unchanged one causes no redraw. The
// result is the old position, which the messages pass on to their sender.
int setPosition(Window w, ProgressState& s, int pos) {
  const int old = s.pos;
  s.pos = std::clamp(pos, s.min, s.max);
  if (s.pos != old) invalidateRect(w, nullptr, true);
  return old;
}

void paintProgress(Window w, ProgressState& s, Hdc dc) {
  const Rect c = clientRect(w);
  fillSolid(dc, c, s.back == invalidColour ? faceColour() : s.back);
  drawEdge(dc, c, false);
  const Rect in{c.left + 2, c.top + 2, c.right - 2, c.bottom - 2};
  // An empty range (max equal to min) would divide by zero below, so the box stays unfilled.
  if (in.empty() || s.max <= s.min) return;
  const bool v = styleOf(w) & pbs::vertical;
  const int len = v ? in.height() : in.width();
  // The product is formed in 64 bits and divided last: 200 pixels at pos 25 of 0 to 100 give 50.
  const int filled =
      static_cast<int>(static_cast<long long>(len) * (s.pos - s.min) / (s.max - s.min));
  const Colour col = s.bar == invalidColour ? getSysColour(SysColour::Highlight) : s.bar;
  if (styleOf(w) & pbs::smooth) {
    fillSolid(dc,
              v ? Rect{in.left, in.bottom - filled, in.right, in.bottom}
                : Rect{in.left, in.top, in.left + filled, in.bottom},
              col);
    return;
  }
  const int block = std::max(2, (v ? in.width() : in.height()) * 2 / 3), gap = 2;
  // Only whole blocks are drawn until the bar is full. With blocks of 10 and gaps of 2, filled 35
  // draws blocks at 0, 12 and 24; a full length of 40 adds a last one from 36, cut off at 40.
  for (int at = 0; at + block <= filled || (at < filled && filled == len); at += block + gap) {
    const int end = std::min(at + block, len);
    fillSolid(dc,
              v ? Rect{in.left, in.bottom - end, in.right, in.bottom - at}
                : Rect{in.left + at, in.top, in.left + end, in.bottom},
              col);
  }
}

LResult progressProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ProgressState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  // On msg::create s is still null, so lifecycle has to take that message before the switch uses
  // s.
  if (states().lifecycle(w, m)) return 0;
  switch (m) {
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintProgress(w, *s, dc); });
    case msg::eraseBackground: return 1;
    case pbm::setRange: {
      const LResult old = static_cast<LResult>(makeLong(s->min, s->max));
      s->min = signedLo(static_cast<std::uintptr_t>(lp));
      s->max = std::max(s->min, signedHi(static_cast<std::uintptr_t>(lp)));
      // Puts the old position into the new range. The redraw that follows is still needed, since
      // the filled share can change while pos does not.
      setPosition(w, *s, s->pos);
      invalidateRect(w, nullptr, true);
      return old;
    }
    case pbm::setRange32: {
      const LResult old = static_cast<LResult>(makeLong(s->min, s->max));
      s->min = static_cast<int>(static_cast<std::intptr_t>(wp));
      s->max = std::max(s->min, static_cast<int>(lp));
      setPosition(w, *s, s->pos);
      invalidateRect(w, nullptr, true);
      return old;
    }
    case pbm::getRange: return wp ? s->min : s->max;
    case pbm::setPos: return setPosition(w, *s, static_cast<int>(static_cast<std::intptr_t>(wp)));
    case pbm::deltaPos:
      return setPosition(w, *s, s->pos + static_cast<int>(static_cast<std::intptr_t>(wp)));
    case pbm::setStep: {
      const int old = s->step;
      s->step = static_cast<int>(static_cast<std::intptr_t>(wp));
      return old;
    }
    case pbm::stepIt: {
      int next = s->pos + s->step;
      // The overshoot is carried over: in 0 to 100, pos 95 with step 10 goes to 5. Landing exactly
      // on the maximum stays there until the next step.
      if (next > s->max) next = s->min + (next - s->max);
      return setPosition(w, *s, next);
    }
    case pbm::getPos: return s->pos;
    case pbm::setBarColour: {
      const Colour old = s->bar;
      s->bar = static_cast<Colour>(lp);
      invalidateRect(w, nullptr, true);
      return static_cast<LResult>(old);
    }
    case pbm::setBackColour: {
      const Colour old = s->back;
      s->back = static_cast<Colour>(lp);
      invalidateRect(w, nullptr, true);
      return static_cast<LResult>(old);
    }
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerProgressBarClass() {
  registerControl(controlClass::progressBar, progressProc, 0, faceColour(), std::nullopt);
}
}  // namespace controls

}  // namespace pl
