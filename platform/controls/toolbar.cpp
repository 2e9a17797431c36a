// The toolbar class.
#include "platform/controls/toolbar.h"

#include <algorithm>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/tooltip.h"

namespace pl {

namespace {

using namespace controls;

constexpr int kSeparatorWidth = 8;

// pressed and hot are indices into buttons, with -1 for none. tipIds remembers the commands
// registered with the tooltip, so that they can be taken back after the buttons have changed.
struct ToolbarState {
  std::vector<ToolbarButton> buttons;
  ImageList images = 0;
  Size buttonSize{23, 22};
  int pressed = -1;  // index held down by the mouse
  int hot = -1;      // index under the pointer
  Window tips = kNoWindow;
  std::vector<int> tipIds;  // the tools given to the tooltip
  Hfont font = 0;
};

StateTable<ToolbarState>& states() {
  static StateTable<ToolbarState> t;
  return t;
}

// The set size is a minimum that grows with the image: one of 16 by 15 needs 23 by 22, just the
// default. Text widens a button in list style alone, the one style in which it is painted.
Size buttonSizeOf(Window w, const ToolbarState& s, const ToolbarButton& b) {
  Size sz = s.buttonSize;
  if (s.images) {
    const Size im = imageSize(s.images);
    sz.width = std::max(sz.width, im.width + 7);
    sz.height = std::max(sz.height, im.height + 7);
  }
  if (!b.text.empty() && (styleOf(w) & tbstyle::list)) {
    withFontDc(w, s.font, [&](Hdc dc) { sz.width += textWidth(dc, b.text) + 6; });
  }
  return sz;
}

// Computed afresh for painting, hit tests and tooltips, so these agree on the places. The result
// has one rectangle per button, an empty one for a hidden button, so that indices match those of
// buttons.
std::vector<Rect> layout(Window w, const ToolbarState& s) {
  std::vector<Rect> out;
  const Rect c = clientRect(w);
  int x = 2, y = (styleOf(w) & ccs::noDivider) ? 1 : 3;
  int rowHeight = s.buttonSize.height;
  for (const ToolbarButton& b : s.buttons) {
    if (b.state & tbstate::hidden) {
      out.push_back({});
      continue;
    }
    const Size sz =
        (b.style & btns::separator) ? Size{kSeparatorWidth, rowHeight} : buttonSizeOf(w, s, b);
    rowHeight = std::max(rowHeight, sz.height);
    // The test x > 2 keeps a button wider than the bar on the row it starts, where it would
    // otherwise leave an empty row above it. In a bar 60 wide, buttons of 23 start at 2 and 25;
    // the third would end at 71, so it wraps to x = 2 and one row height down.
    if ((styleOf(w) & tbstyle::wrapable) && x + sz.width > c.right && x > 2) {
      x = 2;
      y += rowHeight;
    }
    out.push_back({x, y, x + sz.width, y + sz.height});
    x += sz.width;
  }
  return out;
}

// Disabled buttons are found too, so a caller that acts on the result has to test the enabled flag
// itself.
int indexAt(Window w, const ToolbarState& s, Point p) {
  const std::vector<Rect> rects = layout(w, s);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].contains(p.x, p.y) && !(s.buttons[i].style & btns::separator))
      return static_cast<int>(i);
  return -1;
}

// The first button with the command wins. Separators are passed over, so one that carries the same
// number cannot stand in for a button.
int indexOf(const ToolbarState& s, int command) {
  for (std::size_t i = 0; i < s.buttons.size(); ++i)
    if (s.buttons[i].command == command && !(s.buttons[i].style & btns::separator))
      return static_cast<int>(i);
  return -1;
}

void syncTips(Window w, ToolbarState& s) {
  if (!isWindow(s.tips)) return;
  // Goes by the recorded commands, not by buttons: a button just deleted is gone from there while
  // its tool is still registered.
  for (int id : s.tipIds) {
    ToolInfo t{w, id, {}, {}};
    sendMessage(s.tips, ttm::delTool, 0, reinterpret_cast<LParam>(&t));
  }
  s.tipIds.clear();
  const std::vector<Rect> rects = layout(w, s);
  for (std::size_t i = 0; i < s.buttons.size(); ++i) {
    if ((s.buttons[i].style & btns::separator) || rects[i].empty()) continue;
    ToolInfo t{w, s.buttons[i].command, rects[i], {}};
    sendMessage(s.tips, ttm::addTool, 0, reinterpret_cast<LParam>(&t));
    s.tipIds.push_back(s.buttons[i].command);
  }
}

// Starting from the button height gives an empty bar a height as well: 22 + 5 = 27 with the
// divider. One row of such buttons ends at 3 + 22 = 25 and gives 30.
int barHeight(Window w, const ToolbarState& s) {
  int h = s.buttonSize.height;
  for (const Rect& r : layout(w, s)) h = std::max(h, r.bottom);
  return h + ((styleOf(w) & ccs::noDivider) ? 2 : 5);
}

// To be called after each change that can shift a button. The tools are registered after the move,
// because a new width can wrap the buttons differently.
void autoSize(Window w, ToolbarState& s) {
  const std::uint32_t st = styleOf(w);
  const Window parent = parentOf(w);
  if (!(st & ccs::noResize) && !(st & ccs::noParentAlign) && parent != kNoWindow)
    moveWindow(w, 0, 0, clientRect(parent).width(), barHeight(w, s));
  syncTips(w, s);
  invalidateRect(w, nullptr, true);
}

void paintToolbar(Window w, ToolbarState& s, Hdc dc) {
  const Rect c = clientRect(w);
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s.font));
  fillSolid(dc, c, faceColour());
  if (!(styleOf(w) & ccs::noDivider)) {
    fillSolid(dc, {0, 0, c.right, 1}, shadowColour());
    fillSolid(dc, {0, 1, c.right, 2}, lightColour());
  }
  const std::vector<Rect> rects = layout(w, s);
  const bool flat = styleOf(w) & tbstyle::flat;
  for (std::size_t i = 0; i < s.buttons.size(); ++i) {
    const ToolbarButton& b = s.buttons[i];
    const Rect r = rects[i];
    if (r.empty()) continue;
    if (b.style & btns::separator) {
      const int x = r.left + r.width() / 2 - 1;
      fillSolid(dc, {x, r.top + 2, x + 1, r.bottom - 2}, shadowColour());
      fillSolid(dc, {x + 1, r.top + 2, x + 2, r.bottom - 2}, lightColour());
      continue;
    }
    const bool enabled = b.state & tbstate::enabled;
    // A held button looks sunk just while the pointer is on it: sliding off changes hot and raises
    // it again, which shows that letting go there does nothing.
    const bool down = (b.state & (tbstate::checked | tbstate::pressed)) ||
                      (s.pressed == static_cast<int>(i) && s.hot == static_cast<int>(i));
    // A checked button gets a light face to tell it from one merely held down, so the fill is left
    // out during a press.
    if (b.state & tbstate::checked && !(s.pressed == static_cast<int>(i)))
      fillSolid(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, lightColour());
    // With the flat style a raised edge appears just around an enabled button under the pointer;
    // otherwise buttons that are not down have it at all times.
    if (down)
      drawEdge(dc, r, false);
    else if (!flat || (s.hot == static_cast<int>(i) && enabled))
      drawEdge(dc, r, true);
    // A sunken button shifts its image and text by one pixel right and down.
    const int off = down ? 1 : 0;
    int x = r.left + 3 + off, y = r.top + 3 + off;
    if (s.images && b.image >= 0) {
      const Size im = imageSize(s.images);
      const bool list = styleOf(w) & tbstyle::list;
      // Without list style the image is centred, so 16 pixels in a button of 23 start 3 from its
      // left. In list style it stays at the left and the text follows 3 pixels after it.
      if (!list) x = r.left + (r.width() - im.width) / 2 + off;
      y = r.top + (r.height() - im.height) / 2 + off;
      unsigned style = enabled ? ild::normal : ild::disabled;
      // An indeterminate button borrows the disabled look for its image but still takes clicks.
      if (b.state & tbstate::indeterminate) style = ild::disabled;
      drawImage(s.images, b.image, dc, x, y, style);
      x += im.width + 3;
    }
    if (!b.text.empty() && (styleOf(w) & tbstyle::list)) {
      setTextColour(dc, getSysColour(enabled ? SysColour::ButtonText : SysColour::GrayText));
      drawTextIn(dc, {x, r.top + off, r.right - 2, r.bottom + off}, b.text, textAlign::vcentre);
    }
  }
  selectObject(dc, oldFont);
}

// A click on a button: check buttons turn, check groups keep one checked.
void clicked(Window w, ToolbarState& s, int i) {
  // This reference holds while the vector keeps its elements, so the command is sent as the very
  // last step: the parent may add or delete buttons while handling it.
  ToolbarButton& b = s.buttons[static_cast<std::size_t>(i)];
  // All bits of checkGroup have to be set; a button with just some of them goes on to the plain
  // check test.
  if ((b.style & btns::checkGroup) == btns::checkGroup) {
    // The group: neighbours with the check-group style.
    int first = i, last = i;
    // A group is an unbroken run: with the style on buttons 2 to 4, a click on 3 finds first = 2
    // and last = 4. A button without the style, such as a plain separator, splits two groups.
    while (first > 0 && (s.buttons[first - 1].style & btns::checkGroup) == btns::checkGroup)
      --first;
    while (last + 1 < static_cast<int>(s.buttons.size()) &&
           (s.buttons[last + 1].style & btns::checkGroup) == btns::checkGroup)
      ++last;
    for (int k = first; k <= last; ++k)
      s.buttons[static_cast<std::size_t>(k)].state &= ~tbstate::checked;
    // Set after the whole group was cleared, so a click on the button already checked leaves it
    // checked.
    b.state |= tbstate::checked;
  } else if (b.style & btns::check) {
    b.state ^= tbstate::checked;
  }
  b.state &= ~tbstate::indeterminate;
  invalidateRect(w, nullptr, true);
  sendMessage(parentOf(w), msg::command, makeWParam(b.command, 0), static_cast<LParam>(w));
}

// The tooltip gets no mouse messages of the toolbar by itself, so they are handed over as a
// Message with the current time and pointer position.
void relayToTips(Window w, ToolbarState& s, std::uint32_t m, WParam wp, LParam lp) {
  if (!isWindow(s.tips)) return;
  Message msgCopy{w, m, wp, lp, tickCount(), cursorPosition(), 0};
  sendMessage(s.tips, ttm::relayEvent, 0, reinterpret_cast<LParam>(&msgCopy));
}

// Changes one flag of the button with this command and leaves the others alone; false when there
// is no such button. Of the flags, hidden alone moves other buttons, so it alone needs a new
// layout.
bool setFlag(Window w, ToolbarState& s, WParam command, unsigned flag, bool on) {
  const int i = indexOf(s, static_cast<int>(command));
  if (i < 0) return false;
  unsigned& st = s.buttons[static_cast<std::size_t>(i)].state;
  st = on ? st | flag : st & ~flag;
  if (flag == tbstate::hidden) autoSize(w, s);
  invalidateRect(w, nullptr, true);
  return true;
}

LResult toolbarProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ToolbarState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  switch (m) {
    case msg::create: {
      ToolbarState& n = states().make(w);
      if (styleOf(w) & tbstyle::tooltips) {
        // The tooltip class has to be registered before createWindow can use its name.
        registerControlClasses();
        CreateParams tp;
        tp.className = controlClass::tooltip;
        tp.style = ws::popup;
        tp.exStyle = wsx::topMost;
        tp.parent = topLevelOf(w);
        tp.x = 0;
        tp.y = 0;
        tp.width = 10;
        tp.height = 10;
        n.tips = createWindow(tp);
      }
      return 0;
    }
    // The tooltip's parent is the top-level window, not the toolbar, so it has to be destroyed
    // here. The state itself stays until finalDestroy, as messages can still arrive in between.
    case msg::destroy:
      if (isWindow(s->tips)) destroyWindow(s->tips);
      return 0;
    case msg::finalDestroy: states().erase(w); return 0;
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintToolbar(w, *s, dc); });
    case msg::eraseBackground: return 1;
    case msg::size:
      if (isWindow(s->tips)) syncTips(w, *s);
      invalidateRect(w, nullptr, true);
      return 0;
    case ctl::setFont: s->font = static_cast<Hfont>(wp); return 0;
    case ctl::getFont: return s->font;
    case ctl::notify: {
      // The tooltip asks for a text: the parent knows it.
      auto* h = reinterpret_cast<NotifyHeader*>(lp);
      // The header is passed on by pointer, so what the parent writes into it reaches the tooltip
      // directly.
      if (h && h->from == s->tips) return sendMessage(parentOf(w), ctl::notify, wp, lp);
      return 0;
    }
    // The replaced list goes back to the caller. The toolbar deletes neither list, so both stay
    // the caller's to free.
    case tbm2::setImageList: {
      const ImageList old = s->images;
      s->images = static_cast<ImageList>(lp);
      autoSize(w, *s);
      return static_cast<LResult>(old);
    }
    case tbm2::getImageList: return static_cast<LResult>(s->images);
    // wparam is a count for addButtons, with lparam pointing to that many buttons, but an index
    // for insertButton, where one past the end means append. The buttons are copied into the
    // vector.
    case tbm2::addButtons:
    case tbm2::insertButton: {
      const auto* b = reinterpret_cast<const ToolbarButton*>(lp);
      if (!b) return 0;
      if (m == tbm2::addButtons)
        s->buttons.insert(s->buttons.end(), b, b + wp);
      else
        s->buttons.insert(s->buttons.begin() + std::min<std::size_t>(wp, s->buttons.size()), *b);
      autoSize(w, *s);
      return 1;
    }
    case tbm2::deleteButton:
      if (wp >= s->buttons.size()) return 0;
      s->buttons.erase(s->buttons.begin() + static_cast<std::ptrdiff_t>(wp));
      autoSize(w, *s);
      return 1;
    case tbm2::buttonCount: return static_cast<LResult>(s->buttons.size());
    case tbm2::getButton:
      if (wp >= s->buttons.size() || !lp) return 0;
      *reinterpret_cast<ToolbarButton*>(lp) = s->buttons[wp];
      return 1;
    case tbm2::commandToIndex: return indexOf(*s, static_cast<int>(wp));
    case tbm2::checkButton: return setFlag(w, *s, wp, tbstate::checked, lp != 0);
    case tbm2::enableButton: return setFlag(w, *s, wp, tbstate::enabled, lp != 0);
    case tbm2::pressButton: return setFlag(w, *s, wp, tbstate::pressed, lp != 0);
    case tbm2::hideButton: return setFlag(w, *s, wp, tbstate::hidden, lp != 0);
    case tbm2::setIndeterminate: return setFlag(w, *s, wp, tbstate::indeterminate, lp != 0);
    case tbm2::getState: {
      const int i = indexOf(*s, static_cast<int>(wp));
      return i < 0 ? -1 : static_cast<LResult>(s->buttons[static_cast<std::size_t>(i)].state);
    }
    // Replaces the whole state, unlike the single-flag messages: a value without tbstate::enabled
    // disables the button. As hidden may change too, the layout is redone.
    case tbm2::setState: {
      const int i = indexOf(*s, static_cast<int>(wp));
      if (i < 0) return 0;
      s->buttons[static_cast<std::size_t>(i)].state = static_cast<unsigned>(lp);
      autoSize(w, *s);
      return 1;
    }
    case tbm2::setButtonText: {
      const int i = indexOf(*s, static_cast<int>(wp));
      if (i < 0) return 0;
      s->buttons[static_cast<std::size_t>(i)].text = lp ? reinterpret_cast<const char*>(lp) : "";
      autoSize(w, *s);
      return 1;
    }
    // Width in the low word and height in the high word, each at least 1: 0x00160017 gives 23 by
    // 22.
    case tbm2::setButtonSize:
      s->buttonSize = {std::max(1, static_cast<int>(loWord(static_cast<std::uintptr_t>(lp)))),
                       std::max(1, static_cast<int>(hiWord(static_cast<std::uintptr_t>(lp))))};
      autoSize(w, *s);
      return 1;
    case tbm2::autoSize: autoSize(w, *s); return 0;
    // A hidden button counts as found and gives an empty rectangle.
    case tbm2::getItemRect: {
      const std::vector<Rect> rects = layout(w, *s);
      if (wp >= rects.size() || !lp) return 0;
      *reinterpret_cast<Rect*>(lp) = rects[wp];
      return 1;
    }
    case tbm2::getToolTips: return static_cast<LResult>(s->tips);
    case tbm2::hitTest: return lp ? indexAt(w, *s, *reinterpret_cast<const Point*>(lp)) : -1;
    case msg::mouseMove: {
      relayToTips(w, *s, m, wp, lp);
      const int at = indexAt(w, *s, pointOf(lp));
      // Repaints when the pointer reaches another button, not on each move.
      if (at != s->hot) {
        s->hot = at;
        invalidateRect(w, nullptr, true);
      }
      return 0;
    }
    // The class asks for double clicks, so the second of two quick presses arrives as leftDouble.
    // Taking it as a plain press lets each of them count as a click.
    case msg::leftDown:
    case msg::leftDouble: {
      relayToTips(w, *s, msg::leftDown, wp, lp);
      const int at = indexAt(w, *s, pointOf(lp));
      if (at < 0 || !(s->buttons[static_cast<std::size_t>(at)].state & tbstate::enabled)) return 0;
      s->pressed = s->hot = at;
      // With the capture the release arrives here even when the pointer has left the bar, so
      // pressed cannot stay set.
      setCapture(w);
      invalidateRect(w, nullptr, true);
      return 0;
    }
    case msg::leftUp: {
      if (s->pressed < 0) return 0;
      const int was = s->pressed;
      // Cleared before releaseCapture, so that a captureChanged it causes finds no press to
      // cancel.
      s->pressed = -1;
      releaseCapture();
      invalidateRect(w, nullptr, true);
      // Counts as a click just when the button comes up over the one that went down. It comes
      // last, since the parent's handler may change the buttons.
      if (indexAt(w, *s, pointOf(lp)) == was) clicked(w, *s, was);
      return 0;
    }
    // Another window took the capture during a press: the press is dropped and no command is sent.
    case msg::captureChanged:
      if (static_cast<Window>(lp) != w && s->pressed >= 0) {
        s->pressed = -1;
        invalidateRect(w, nullptr, true);
      }
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerToolbarClass() {
  registerControl(controlClass::toolbar, toolbarProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
