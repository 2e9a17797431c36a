// Tracking menus on screen: a drop-down or pop-up is a window of its own
// above everything; the pointer and the keys move the highlight, open
// cascades and choose. Every other message keeps being dispatched, so
// timers and paints run while a menu is open.
#include <algorithm>
#include <map>

#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/window/backend.h"
#include "platform/window/menu_bar.h"
#include "platform/window/metrics.h"
#include "platform/window/test.h"
#include "platform/window/ui_text.h"

namespace pl::detail {

// Runs one menu session at a time as a modal loop over a Tracker on the caller's stack.
// trackMenuBar and trackPopupInteractively prepare the tracker and call run, which publishes it
// through current(), captures the mouse for the owner and hands input to onMouse and onKey. These
// move the highlight with setHot, add levels with openLevel, drop them with closeFrom, and finish
// through choose or the done flag. levels runs from the first menu to the deepest cascade, and
// paintLevel finds its level by window handle.
std::map<Window, int>& menuBarHot();

namespace {

constexpr char kPopupClass[] = "#menu";
constexpr int kItemHeight = 19, kSeparatorHeight = 8, kEdge = 3;
constexpr int kCheckSpace = 18, kArrowSpace = 18, kAccelGap = 20;

bool onScreenForTests = false;

struct ItemInfo {
  unsigned flags = 0;
  int id = 0;
  Menu sub = kNoMenu;
  std::string text;
  bool separator() const { return flags & mf::separator; }
  // Stricter than firstUsable, which lets the highlight rest on a greyed item; choose then refuses
  // it.
  bool usable() const { return !(flags & (mf::grayed | mf::disabled | mf::separator)); }
};

// A missing item gives flags 0 and id -1 rather than an error. A sub-menu has id -1 too, so sub
// must be looked at before id is used.
ItemInfo itemOf(Menu m, int i) {
  ItemInfo it;
  const int st = menuState(m, static_cast<unsigned>(i), mf::byPosition);
  it.flags = st < 0 ? 0 : static_cast<unsigned>(st);
  it.id = menuItemId(m, i);
  it.sub = subMenu(m, i);
  it.text = menuString(m, static_cast<unsigned>(i), mf::byPosition);
  return it;
}

// items holds one rectangle per menu position, separators included, so an index into it is also
// the position that itemOf takes.
struct Level {
  Menu menu = kNoMenu;
  Window window = kNoWindow;
  std::vector<Rect> items;  // client coordinates of the level's window
  int hot = -1;
};

// chosen stays 0 until choose accepts an item; done with chosen still 0 means dismissed.
struct Tracker {
  Window owner = kNoWindow;
  Menu bar = kNoMenu;  // kNoMenu when a pop-up is tracked alone
  int barHot = -1;
  std::vector<Level> levels;
  int chosen = 0;
  bool done = false;
};

Level* levelOfWindow(Tracker& t, Window w) {
  for (Level& l : t.levels)
    if (l.window == w) return &l;
  return nullptr;
}

// A window procedure has no argument for the tracker, so it is reached through this slot; null
// means that no menu loop is running.
Tracker*& current() {
  static Tracker* t = nullptr;
  return t;
}

void paintLevel(Window w) {
  Tracker* t = current();
  Level* l = t ? levelOfWindow(*t, w) : nullptr;
  // Begun and ended even when no level belongs to the window, so the pair always matches.
  PaintInfo p = beginPaint(w);
  if (l) {
    const Rect c = clientRect(w);
    fillRect(p.dc, c, getSysColourBrush(SysColour::Menu));
    frameRect(p.dc, c, getSysColourBrush(SysColour::ButtonShadow));
    for (std::size_t i = 0; i < l->items.size(); ++i) {
      const ItemInfo it = itemOf(l->menu, static_cast<int>(i));
      const Rect r = l->items[i];
      if (it.separator()) {
        // A dark line above a light one looks engraved: for an item from 100 to 108, y is 104, the
        // shadow fills row 103 and the highlight row 104.
        const int y = r.top + r.height() / 2;
        fillRect(p.dc, {r.left + 1, y - 1, r.right - 1, y},
                 getSysColourBrush(SysColour::ButtonShadow));
        fillRect(p.dc, {r.left + 1, y, r.right - 1, y + 1},
                 getSysColourBrush(SysColour::ButtonHighlight));
        continue;
      }
      const bool hot = static_cast<int>(i) == l->hot;
      if (hot) fillRect(p.dc, r, getSysColourBrush(SysColour::Highlight));
      // Grey is tested first, so a greyed item stays grey even under the highlight.
      const Colour ink = !it.usable() ? getSysColour(SysColour::GrayText)
                         : hot        ? getSysColour(SysColour::HighlightText)
                                      : getSysColour(SysColour::MenuText);
      const Hbrush inkBrush = createSolidBrush(ink);
      if (it.flags & mf::checked) {
        // A small tick in the check column.
        const int cx = r.left + 5, cy = r.top + r.height() / 2;
        // Each pass draws one column of the falling stroke and one of the rising stroke, 3 pixels
        // tall; together they make a V six columns wide.
        for (int k = 0; k < 3; ++k) {
          fillRect(p.dc, {cx + k, cy + k - 1, cx + k + 1, cy + k + 2}, inkBrush);
          fillRect(p.dc, {cx + 3 + k, cy + 1 - k, cx + 4 + k, cy + 4 - k}, inkBrush);
        }
      }
      // The label and the accelerator text share this rectangle, one aligned left and the other
      // right; openLevel made the item wide enough for both.
      Rect tr = r;
      tr.left += kCheckSpace;
      tr.right -= kArrowSpace;
      ui::drawLabel(p.dc, tr, ui::beforeTab(it.text), ink, ui::Align::left);
      ui::drawLabel(p.dc, tr, ui::afterTab(it.text), ink, ui::Align::right);
      if (it.sub != kNoMenu) {
        // A right-pointing triangle.
        const int ax = r.right - kArrowSpace / 2 - 2, ay = r.top + r.height() / 2;
        // The columns are 7, 5, 3 and 1 pixels tall, centred on ay.
        for (int k = 0; k < 4; ++k)
          fillRect(p.dc, {ax + k, ay - 3 + k, ax + k + 1, ay + 4 - k}, inkBrush);
      }
      deleteObject(inkBrush);
    }
  }
  endPaint(w, p);
}

// Refusing activation keeps the owner active while its menu is clicked. Erasing is reported as
// done because paintLevel fills the whole client area itself.
LResult popupProc(Window w, std::uint32_t message, WParam wp, LParam lp) {
  switch (message) {
    case msg::paint: paintLevel(w); return 0;
    case msg::mouseActivate: return ma::noActivate;
    case msg::eraseBackground: return 1;
    default: return defaultWindowProc(w, message, wp, lp);
  }
}

void ensureClass() {
  if (classInfo(kPopupClass)) return;
  WindowClass wc;
  wc.name = kPopupClass;
  wc.proc = popupProc;
  wc.style = cs::saveBits;
  wc.background = getSysColour(SysColour::Menu);
  registerClass(wc);
}

// The owner is told the command id of a plain item but the position of a sub-menu, which has no
// id. Clearing the highlight (index -1) sends nothing.
void selectNotice(Tracker& t, Menu m, int index) {
  if (index < 0) return;
  const ItemInfo it = itemOf(m, index);
  const int word = it.sub != kNoMenu ? index : it.id;
  sendMessage(t.owner, msg::menuSelect, makeWParam(word, static_cast<int>(it.flags)),
              static_cast<LParam>(m));
}

// Keeps the first depth levels and destroys the rest, deepest first; a depth of 0 closes
// everything. A window may already be gone, for instance if a handler destroyed it, hence the
// check.
void closeFrom(Tracker& t, std::size_t depth) {
  while (t.levels.size() > depth) {
    if (isWindow(t.levels.back().window)) destroyWindow(t.levels.back().window);
    t.levels.pop_back();
  }
}

// Opens a menu as the next level at a screen point (its top-left), kept on
// the screen; a level that would run off the bottom opens above flipY.
void openLevel(Tracker& t, Menu m, int position, Point at, int flipY) {
  // Sent before the items are counted and measured, so changes the owner makes to the menu in its
  // handler show up in the layout.
  sendMessage(t.owner, msg::initMenuPopup, static_cast<WParam>(m), makeLParam(position, 0));
  Level l;
  l.menu = m;
  const int n = menuItemCount(m);
  int width = 60, y = kEdge;
  for (int i = 0; i < n; ++i) {
    const ItemInfo it = itemOf(m, i);
    const int h = it.separator() ? kSeparatorHeight : kItemHeight;
    const auto accel = ui::afterTab(it.text);
    // The widest item sets the width, with 60 as the least. A label 40 wide without an accelerator
    // needs 18 + 40 + 18 = 76; an accelerator 30 wide adds 20 + 30, which makes 126.
    const int w = kCheckSpace + ui::textWidth(ui::splitLabel(ui::beforeTab(it.text)).text) +
                  (accel.empty() ? 0 : kAccelGap + ui::textWidth(accel)) + kArrowSpace;
    width = std::max(width, w);
    l.items.push_back({kEdge, y, 0, y + h});
    y += h;
  }
  // The right edges can be set only now that the widest item is known.
  for (Rect& r : l.items) r.right = kEdge + width;
  const int outerW = width + 2 * kEdge, outerH = y + kEdge;
  const int sw = systemMetric(Metric::screenWidth), sh = systemMetric(Metric::screenHeight);
  int x = std::min(at.x, sw - outerW), top = at.y;
  // The screen's top and left edges win: a menu too tall to fit above flipY starts at 0 and runs
  // off the bottom. With a screen height of 600, a menu 200 high at 500 and flipY 480, the top
  // becomes 280.
  if (top + outerH > sh) top = std::max(0, flipY - outerH);
  x = std::max(0, x);

  ensureClass();
  CreateParams p;
  p.className = kPopupClass;
  p.style = ws::popup;
  p.exStyle = wsx::topMost | wsx::toolWindow;
  p.x = x;
  p.y = top;
  p.width = outerW;
  p.height = outerH;
  p.parent = topLevelOf(t.owner);
  l.window = createWindow(p);
  // Stored before the window is shown, so that a paint caused by showing it can find its level.
  t.levels.push_back(l);
  showWindow(l.window, sw::noActivate);
}

// An index of -1 clears the highlight. An unchanged index returns early, so moving the pointer
// within one item neither repaints nor repeats menuSelect.
void setHot(Tracker& t, std::size_t depth, int index) {
  Level& l = t.levels[depth];
  if (l.hot == index) return;
  l.hot = index;
  invalidateRect(l.window, nullptr, false);
  selectNotice(t, l.menu, index);
}

// Walks from the given index in the given direction, wrapping at both ends, to the first item that
// is no separator. With 4 items, from -1 and step -1 it looks at 3, 2, 1, 0. The result is -1 when
// the menu is empty or holds only separators.
int firstUsable(const Level& l, int from, int step) {
  const int n = static_cast<int>(l.items.size());
  for (int k = 0; k < n; ++k) {
    const int i = ((from + step * k) % n + n) % n;
    if (!itemOf(l.menu, i).separator()) return i;
  }
  return -1;
}

// Highlights a bar item (wrapping around the ends) with every drop-down closed.
int highlightBarItem(Tracker& t, int index) {
  closeFrom(t, 0);
  const int n = menuItemCount(t.bar);
  if (n <= 0) return -1;
  // The added n handles negative indexes: with 5 items, -1 becomes 4, and 5 becomes 0.
  index = (index % n + n) % n;
  t.barHot = index;
  // menuBarImage takes the highlight from this map and not from the tracker, so both are set
  // before the window is marked for drawing.
  menuBarHot()[t.owner] = index;
  markDirty(t.owner);
  selectNotice(t, t.bar, index);
  return index;
}

void openBarItem(Tracker& t, int index, bool selectFirst) {
  index = highlightBarItem(t, index);
  if (index < 0) return;
  const Menu sub = subMenu(t.bar, index);
  // An item without a sub-menu is only highlighted; choosing it takes a release of the button or
  // Enter.
  if (sub == kNoMenu) return;
  WindowData* d = find(t.owner);
  if (!d) return;
  const Rect shown = shownRectOnScreen(*d);
  const auto rects = menuBarItemRects(t.bar, shown.width());
  const Rect r = rects[static_cast<std::size_t>(index)];
  // The menu hangs from the bottom of the bar item; if it does not fit there, its bottom goes to
  // the top of the bar.
  openLevel(t, sub, index, {shown.left + r.left, shown.top + r.bottom}, shown.top);
  if (selectFirst) setHot(t, 0, firstUsable(t.levels[0], 0, 1));
}

void openCascade(Tracker& t, std::size_t depth) {
  Level& l = t.levels[depth];
  const ItemInfo it = itemOf(l.menu, l.hot);
  if (it.sub == kNoMenu || !it.usable()) return;
  // Already open: without this, each pointer move over the item would destroy and rebuild the
  // cascade.
  if (t.levels.size() > depth + 1 && t.levels[depth + 1].menu == it.sub) return;
  closeFrom(t, depth + 1);
  const Rect outer = windowRect(l.window);
  const Point o = clientToScreen(l.window, {0, 0});
  const Rect r = l.items[static_cast<std::size_t>(l.hot)];
  // Taking kEdge off lines the cascade's first item up with the item that opened it, and the 2
  // pixels make the windows overlap. Flipped, the cascade ends at that item's bottom.
  openLevel(t, it.sub, l.hot, {outer.right - 2, o.y + r.top - kEdge}, o.y + r.bottom);
}

void choose(Tracker& t, const ItemInfo& it) {
  // An id of 0 or less cannot be chosen, as 0 is the result for a dismissed menu. The refusal
  // leaves the session open.
  if (!it.usable() || it.sub != kNoMenu || it.id <= 0) return;
  t.chosen = it.id;
  t.done = true;
}

int itemAt(const Level& l, Point screen) {
  const Point c = screenToClient(l.window, screen);
  for (std::size_t i = 0; i < l.items.size(); ++i)
    if (l.items[i].contains(c.x, c.y)) return static_cast<int>(i);
  return -1;
}

bool isMouse(std::uint32_t id) {
  return id == msg::mouseMove || id == msg::leftDown || id == msg::leftUp || id == msg::rightDown ||
         id == msg::rightUp || id == msg::middleDown || id == msg::middleUp ||
         id == msg::leftDouble || id == msg::rightDouble || id == msg::frameMouseMove ||
         id == msg::frameLeftDown || id == msg::frameLeftUp || id == msg::frameRightDown ||
         id == msg::frameRightUp;
}

bool isKey(std::uint32_t id) {
  return id == msg::keyDown || id == msg::sysKeyDown || id == msg::keyUp || id == msg::sysKeyUp ||
         id == msg::character || id == msg::sysCharacter;
}

void onMouse(Tracker& t, const Message& m) {
  const bool down = m.id == msg::leftDown || m.id == msg::rightDown || m.id == msg::frameLeftDown ||
                    m.id == msg::frameRightDown || m.id == msg::leftDouble ||
                    m.id == msg::rightDouble || m.id == msg::middleDown;
  const bool up = m.id == msg::leftUp || m.id == msg::rightUp || m.id == msg::frameLeftUp ||
                  m.id == msg::frameRightUp || m.id == msg::middleUp;
  const Point p = m.point;
  // The deepest level is tried first because it overlaps its parent, and the menu it covers must
  // not take the event.
  for (std::size_t depth = t.levels.size(); depth-- > 0;) {
    Level& l = t.levels[depth];
    if (!windowRect(l.window).contains(p.x, p.y)) continue;
    const int i = itemAt(l, p);
    if (i >= 0 && itemOf(l.menu, i).separator()) return;
    if (!up) {
      // A press or a move highlights, and on the edge, where i is -1, clears. Only a release
      // chooses, so a press can slide to another item first.
      setHot(t, depth, i);
      if (i >= 0 && itemOf(l.menu, i).sub != kNoMenu)
        openCascade(t, depth);
      else
        closeFrom(t, depth + 1);
    } else if (i >= 0) {
      choose(t, itemOf(l.menu, i));
    }
    return;
  }
  if (t.bar != kNoMenu) {
    const int b = menuBarItemAt(t.owner, p);
    if (b >= 0) {
      // A press on the bar item whose menu is open closes the menu, which ends the session without
      // a command.
      if (down && b == t.barHot && !t.levels.empty())
        t.done = true;
      else if (down || (b != t.barHot && !t.levels.empty()))
        openBarItem(t, b, false);
      else if (up && b == t.barHot && subMenu(t.bar, b) == kNoMenu)
        choose(t, itemOf(t.bar, b));
      return;
    }
  }
  if (down)
    t.done = true;
  else if (!up && !t.levels.empty()) {
    Level& l = t.levels.back();
    // Off the menus the highlight goes, except on an item with a sub-menu, so the path to a
    // cascade stays marked.
    if (l.hot >= 0 && itemOf(l.menu, l.hot).sub == kNoMenu) setHot(t, t.levels.size() - 1, -1);
  }
}

void onKey(Tracker& t, const Message& m) {
  // run hands over every key message, and releases and characters end here, so they do not reach
  // the focus window. System presses count as well, because letters typed with Alt held arrive
  // that way.
  if (m.id != msg::keyDown && m.id != msg::sysKeyDown) return;
  const int k = static_cast<int>(m.wparam);
  if (k == key::alt || k == key::f1 + 9) {
    t.done = true;
    return;
  }
  const bool isLetter = (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9');
  if (t.levels.empty()) {
    // Only the bar is highlighted.
    if (t.bar == kNoMenu) {
      t.done = true;
      return;
    }
    if (k == key::left || k == key::right)
      highlightBarItem(t, t.barHot + (k == key::left ? -1 : 1));
    else if ((k == key::down || k == key::up || k == key::enter) &&
             subMenu(t.bar, t.barHot) != kNoMenu)
      openBarItem(t, t.barHot, true);
    else if (k == key::enter)
      choose(t, itemOf(t.bar, t.barHot));
    else if (k == key::escape)
      t.done = true;
    else if (isLetter) {
      const int b = menuMnemonic(t.bar, static_cast<char>(k));
      if (b >= 0 && subMenu(t.bar, b) != kNoMenu)
        openBarItem(t, b, true);
      else if (b >= 0)
        choose(t, itemOf(t.bar, b));
    }
    return;
  }
  const std::size_t depth = t.levels.size() - 1;
  Level& l = t.levels[depth];
  switch (k) {
    case key::down: setHot(t, depth, firstUsable(l, l.hot + 1, 1)); break;
    // Without a highlight the search starts at -1, which wraps to the last item.
    case key::up: setHot(t, depth, firstUsable(l, l.hot < 0 ? -1 : l.hot - 1, -1)); break;
    case key::right:
      if (l.hot >= 0 && itemOf(l.menu, l.hot).sub != kNoMenu) {
        openCascade(t, depth);
        // The cascade may not have opened, as for a greyed item. The new level is reached by index
        // because adding it can move the vector's elements, after which l must not be used.
        if (t.levels.size() > depth + 1)
          setHot(t, depth + 1, firstUsable(t.levels[depth + 1], 0, 1));
      } else if (t.bar != kNoMenu) {
        openBarItem(t, t.barHot + 1, true);
      }
      break;
    case key::left:
      if (depth > 0)
        closeFrom(t, depth);
      else if (t.bar != kNoMenu)
        openBarItem(t, t.barHot - 1, true);
      break;
    case key::enter:
      if (l.hot < 0) break;
      if (itemOf(l.menu, l.hot).sub != kNoMenu) {
        openCascade(t, depth);
        if (t.levels.size() > depth + 1)
          setHot(t, depth + 1, firstUsable(t.levels[depth + 1], 0, 1));
      } else {
        choose(t, itemOf(l.menu, l.hot));
      }
      break;
    case key::escape:
      // Escape goes back one level. From a bar's drop-down it leaves the bar highlighted, and a
      // second Escape ends the session; a pop-up tracked alone ends at once.
      closeFrom(t, depth);
      if (t.levels.empty() && t.bar == kNoMenu) t.done = true;
      break;
    default:
      if (isLetter) {
        const int i = menuMnemonic(l.menu, static_cast<char>(k));
        if (i < 0) break;
        setHot(t, depth, i);
        if (itemOf(l.menu, i).sub != kNoMenu) {
          openCascade(t, depth);
          if (t.levels.size() > depth + 1)
            setHot(t, depth + 1, firstUsable(t.levels[depth + 1], 0, 1));
        } else {
          choose(t, itemOf(l.menu, i));
        }
      }
      break;
  }
}

// The modal loop of a tracked menu; the chosen command or 0.
int run(Tracker& t) {
  // The former value is put back at the end, so the slot never keeps pointing at a tracker whose
  // stack frame is gone.
  Tracker* outer = current();
  current() = &t;
  // The capture sends pointer events to the owner even when they fall on other windows, so a press
  // outside the menus is seen and can dismiss them.
  const Window previousCapture = setCapture(t.owner);
  bool quit = false;
  int quitCode = 0;
  while (!t.done && isWindow(t.owner)) {
    Message m;
    if (!getMessage(m)) {
      quit = true;
      quitCode = static_cast<int>(m.wparam);
      break;
    }
    if (isMouse(m.id))
      onMouse(t, m);
    else if (isKey(m.id))
      onKey(t, m);
    else
      dispatchMessage(m);
  }
  closeFrom(t, 0);
  current() = outer;
  if (captureWindow() == t.owner) releaseCapture();
  // A capture held before the menu opened goes back to its window if that still exists.
  if (previousCapture != kNoWindow && isWindow(previousCapture)) setCapture(previousCapture);
  menuBarHot().erase(t.owner);
  if (isWindow(t.owner)) {
    markDirty(t.owner);
    // This pair of values, with no menu handle, tells the owner that the menu has closed.
    sendMessage(t.owner, msg::menuSelect, makeWParam(0xFFFF, 0xFFFF), 0);
  }
  // The quit message was taken out by this loop, so it is posted again for the loop outside, with
  // the same code.
  if (quit) postQuitMessage(quitCode);
  return t.done ? t.chosen : 0;
}

}  // namespace

bool menusTrackedOnScreen() { return onScreenForTests || backend().showsWindows(); }

void trackMenuBar(Window w, int index, bool byMouse) {
  if (current()) return;  // one menu at a time
  Tracker t;
  t.owner = topLevelOf(w);
  t.bar = menuOf(t.owner);
  if (t.bar == kNoMenu || menuItemCount(t.bar) <= 0) return;
  // Sent before any item is highlighted or opened, so the owner can bring item states up to date
  // first.
  sendMessage(t.owner, msg::initMenu, static_cast<WParam>(t.bar), 0);
  if (index < 0) {
    t.barHot = 0;
    menuBarHot()[t.owner] = 0;
    markDirty(t.owner);
    selectNotice(t, t.bar, 0);
  } else {
    openBarItem(t, index, !byMouse);
  }
  // The command is posted only after run has closed the menus and let the capture go, so its
  // handler can open a window or another menu.
  const int chosen = run(t);
  if (chosen != 0 && isWindow(t.owner))
    postMessage(t.owner, msg::command, makeWParam(chosen, 0), 0);
}

int trackPopupInteractively(Menu m, Point at, Window owner) {
  if (current()) return 0;
  Tracker t;
  t.owner = owner;
  // With flipY equal to the point's own y, a pop-up that does not fit below opens upwards from the
  // same point.
  openLevel(t, m, 0, at, at.y);
  return run(t);
}

}  // namespace pl::detail

namespace pl::test {
void trackMenusOnScreen(bool on) { detail::onScreenForTests = on; }
}  // namespace pl::test
