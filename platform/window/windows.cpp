// Windows: creation and destruction, the tree and z-order, styles, showing,
// enabling, geometry with frame metrics, text and placement.
#include <algorithm>

#include "platform/window/backend.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

// Whether a window is shown and takes input (used when choosing what to
// activate).
bool isWindowEnabledShown(Window w);

namespace detail {

// Insets are distances from the outer edges, not a rectangle. A frame reported by the display wins
// for a top-level window; otherwise the style picks one thickness t for all sides. The top also
// takes in the caption and the menu, so t = 4, caption 20 and menu 20 give {4, 44, 4, 4}.
Rect frameInsets(const WindowData& d) {
  if (d.displayFrame && d.parent == kNoWindow) {
    Rect in = *d.displayFrame;
    if (!(d.style & ws::child) && d.menu != kNoMenu) in.top += systemMetric(Metric::menuHeight);
    return in;
  }
  int t = 0;
  if (d.style & ws::sizingFrame)
    t = systemMetric(Metric::frameWidth);
  else if (d.style & ws::dialogFrame || d.exStyle & wsx::modalFrame)
    t = systemMetric(Metric::dialogFrameWidth);
  else if (d.style & ws::border)
    t = systemMetric(Metric::borderWidth);
  int top = t;
  // The whole mask is compared, so a style holding only part of the ws::caption bits gets no
  // caption height.
  if ((d.style & ws::caption) == ws::caption) top += systemMetric(Metric::captionHeight);
  if (!(d.style & ws::child) && d.menu != kNoMenu) top += systemMetric(Metric::menuHeight);
  return {t, top, t, t};
}

// The result is in the same coordinates as d.rect: the screen for a top-level window, the parent's
// client area for a child. Insets larger than the window give an empty rectangle, never a negative
// one: a width of 10 with insets of 8 gives left 8 and right 2, and right is then pulled back to
// 8.
Rect clientRectOf(const WindowData& d) {
  const Rect in = frameInsets(d);
  Rect c{d.rect.left + in.left, d.rect.top + in.top, d.rect.right - in.right,
         d.rect.bottom - in.bottom};
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

int menuBarHeightOf(const WindowData& d) {
  if (d.parent != kNoWindow || d.menu == kNoMenu || !isMenu(d.menu)) return 0;
  return systemMetric(Metric::menuHeight);
}

// Covers the client area plus the menu bar strip above it, without caption or borders.
// displayMovedTopLevel compares against this and undoes the same arithmetic.
Rect shownRectOnScreen(const WindowData& d) {
  const Point o = clientOriginOnScreen(d);
  const Rect c = clientRectOf(d);
  return {o.x, o.y - menuBarHeightOf(d), o.x + c.width(), o.y + c.height()};
}

// Turns the rectangle the display shows back into an outer rectangle. With insets {4, 44, 4, 4}, a
// menu bar of 20 and shown {100, 100, 500, 400}, the window goes to left 96, top 76, width 408 and
// height 328. The early return on an equal rectangle keeps a report of the current place from
// starting another round of position messages.
void displayMovedTopLevel(Window w, const Rect& shown) {
  WindowData* d = find(w);
  if (!d || d->parent != kNoWindow || shown == shownRectOnScreen(*d)) return;
  const Rect in = frameInsets(*d);
  const int top = shown.top + menuBarHeightOf(*d) - in.top;
  setWindowPosition(w, kNoWindow, shown.left - in.left, top, shown.width() + in.left + in.right,
                    shown.bottom + in.bottom - top, swp::noZOrder | swp::noActivate);
}

// Each rectangle is relative to the client area of its parent, so the client offsets of all
// ancestors are added up. The top-level one is already in screen coordinates, which makes the sum
// a screen position.
Point clientOriginOnScreen(const WindowData& d) {
  const Rect c = clientRectOf(d);
  Point p{c.left, c.top};
  for (WindowData* up = find(d.parent); up; up = find(up->parent)) {
    const Rect pc = clientRectOf(*up);
    p.x += pc.left;
    p.y += pc.top;
  }
  return p;
}

// Brings the surface to the size of the client area and invalidates what has to be painted. Call
// it after any change to the rectangle, style, menu or frame. An unchanged size does nothing
// unless forceInvalidate is set.
void resizeSurface(WindowData& d, bool forceInvalidate) {
  const Rect c = clientRectOf(d);
  const int w = c.width(), h = c.height();
  if (!d.surface) d.surface = makeSurface(0, 0);
  const int ow = d.surface->width(), oh = d.surface->height();
  if (ow == w && oh == h && !forceInvalidate) return;
  const Pixel fill = d.cls->wc.background ? pixelOf(*d.cls->wc.background) : 0;
  d.surface->resize(w, h, fill);
  if (d.ownDc) setDcSurface(d.ownDc, d.surface, {});
  const bool all = forceInvalidate || ((d.cls->wc.style & cs::horizontalRedraw) && ow != w) ||
                   ((d.cls->wc.style & cs::verticalRedraw) && oh != h);
  if (all) {
    invalidateRect(d.handle, nullptr, true);
  } else {
    // Only the newly uncovered strips are invalidated. Growing from 100x50 to 120x60 gives {100,
    // 0, 120, 60} and {0, 50, 120, 60}, while shrinking invalidates nothing here and only marks
    // the window dirty.
    if (w > ow) {
      Rect r{ow, 0, w, h};
      invalidateRect(d.handle, &r, true);
    }
    if (h > oh) {
      Rect r{0, oh, w, h};
      invalidateRect(d.handle, &r, true);
    }
  }
  markDirty(d.handle);
}

}  // namespace detail

namespace {

// Returns the live list, not a copy, so edits through it change the z-order. The front of the list
// is the top: raise inserts there, lower appends, and deepestAt searches from the front.
std::vector<Window>& siblingList(WindowData& d) {
  if (WindowData* p = find(d.parent)) return p->children;
  return registry().topLevels;
}

bool isTopMost(Window w) {
  WindowData* d = find(w);
  return d && (d->exStyle & wsx::topMost);
}

// Puts w at the top of its siblings (under top-most ones unless it is one),
// then its owned windows above it.
void raise(Window w) {
  WindowData* d = find(w);
  if (!d) return;
  auto& r = registry();
  // The lock is still held when raise calls itself for the owned windows below, so this depends on
  // a mutex that the same thread may lock again.
  std::lock_guard lock(r.mutex);
  auto& list = siblingList(*d);
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  // Other windows stop below the run of top-most ones. With T1 and T2 top-most, raising B in [T1,
  // T2, A, B] gives [T1, T2, B, A], while raising T2 gives [T2, T1, A, B].
  auto pos = list.begin();
  if (!isTopMost(w))
    while (pos != list.end() && isTopMost(*pos)) ++pos;
  list.insert(pos, w);
  if (d->parent == kNoWindow) {
    // The owned windows are gathered first because the nested raise calls reorder topLevels, which
    // would upset a loop still walking it.
    std::vector<Window> owned;
    for (Window o : r.topLevels)
      if (WindowData* od = find(o); od && od->owner == w) owned.push_back(o);
    // Going backwards keeps the order the owned windows had among themselves: for [P, Q], Q is
    // raised first and P then lands above it.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) raise(*it);
  }
}

// Moves just this window to the bottom of its siblings; windows it owns keep their places.
void lower(Window w) {
  WindowData* d = find(w);
  if (!d) return;
  auto& list = siblingList(*d);
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  list.push_back(w);
}

Rect defaultTopLevelRect(const CreateParams& p) {
  auto& r = registry();
  const int sw = systemMetric(Metric::screenWidth), sh = systemMetric(Metric::screenHeight);
  Rect out;
  // A default x also decides y, whatever p.y holds. Successive windows step by 24 from 32 up to
  // 200, and after eight of them the positions repeat.
  if (p.x == kUseDefault) {
    const int step = 24 * (r.nextDefaultPosition++ % 8);
    out.left = 32 + step;
    out.top = 32 + step;
  } else {
    out.left = p.x;
    out.top = p.y == kUseDefault ? 0 : p.y;
  }
  const int w = p.width == kUseDefault ? sw * 2 / 3 : p.width;
  // A default width makes the height default too, even if one was given: on a 1200x900 screen, a
  // default width with height 100 gives 800x600.
  const int h = p.width == kUseDefault || p.height == kUseDefault ? sh * 2 / 3 : p.height;
  out.right = out.left + std::max(w, 0);
  out.bottom = out.top + std::max(h, 0);
  return out;
}

// Lists w first and each parent before its children. destroyWindow walks the list forwards and
// backwards and relies on that order.
void collectSubtree(Window w, std::vector<Window>& out) {
  out.push_back(w);
  if (WindowData* d = find(w))
    for (Window c : d->children) collectSubtree(c, out);
}

// Counts root itself as part of its subtree. Only parent links are followed, so windows owned by
// root are not included.
bool inSubtree(Window root, Window w) {
  for (WindowData* d = find(w); d; d = find(d->parent))
    if (d->handle == root) return true;
  return false;
}

// The next top-level window to activate when w goes away or hides.
Window nextToActivate(Window w) {
  WindowData* d = find(w);
  if (d && d->owner != kNoWindow && isWindowEnabledShown(d->owner)) return d->owner;
  // The list is in z-order, so the first window that passes the checks is also the topmost one.
  for (Window t : registry().topLevels) {
    if (t == w) continue;
    WindowData* td = find(t);
    if (!td || !(td->style & ws::visible) || (td->style & ws::disabled)) continue;
    if (td->showState == sw::minimized) continue;
    // Windows that w owns, directly or through other owners, are passed over, since destroyWindow
    // takes them down along with w. If w owns B and B owns C, neither is chosen.
    Window o = td->owner;
    bool ownedByW = false;
    for (; o != kNoWindow; o = find(o) ? find(o)->owner : kNoWindow)
      if (o == w) ownedByW = true;
    if (!ownedByW) return t;
  }
  return kNoWindow;
}

// Takes capture, activation and focus away from w and everything inside it. Callers clear the
// visible bit or set the minimized state first, so that the window is already out of use when the
// next one is chosen.
void forgetInputOf(Window w, bool activateNext) {
  auto& in = registry().input;
  if (in.capture != kNoWindow && inSubtree(w, in.capture)) releaseCapture();
  if (in.active == w) {
    Window next = activateNext ? nextToActivate(w) : kNoWindow;
    if (next != kNoWindow)
      setActiveWindow(next);
    else {
      // With no successor, the active window is cleared before w is told, so a handler asking for
      // it no longer finds w.
      in.active = kNoWindow;
      sendMessage(w, msg::activate, active::inactive, 0);
    }
  }
  if (in.focus != kNoWindow && inSubtree(w, in.focus)) {
    Window parent = parentOf(w);
    setFocus(parent != kNoWindow && isWindow(parent) ? parent : kNoWindow);
    // setFocus may leave the focus inside the subtree; clearing it directly makes sure the input
    // state does not keep a window that is going away.
    if (in.focus != kNoWindow && inSubtree(w, in.focus)) in.focus = kNoWindow;
  }
}

void sendPositionChanged(Window w, unsigned flags) {
  WindowData* d = find(w);
  if (!d) return;
  // The structure lives on this stack frame, so a handler may use the pointer only while the
  // message is being handled. The values are read at the moment of sending, not when the change
  // was made.
  WindowPosition pos{w,    kNoWindow, d->rect.left, d->rect.top, d->rect.width(), d->rect.height(),
                     flags};
  sendMessage(w, msg::positionChanged, 0, reinterpret_cast<LParam>(&pos));
}

// Takes a handle and looks it up again because it often follows a message whose handler may have
// destroyed the window. The backend hears only about top-level windows; for a child, marking it
// dirty is enough.
void topChanged(Window w) {
  WindowData* d = find(w);
  if (d && d->parent == kNoWindow) backend().topLevelChanged(*d);
  markDirty(w);
}

}  // namespace

namespace detail {

void displayFramedTopLevel(Window w, const Rect& extents, const Rect& shown) {
  WindowData* d = find(w);
  // A repeated report of the same frame ends here, so the rectangle is adjusted only when the
  // extents really change.
  if (!d || d->parent != kNoWindow || (d->displayFrame && *d->displayFrame == extents)) return;
  d->displayFrame = extents;
  // displayFrame has to be stored before this call, as frameInsets reads it for top-level windows.
  const Rect in = frameInsets(*d);
  const int top = shown.top + menuBarHeightOf(*d) - in.top;
  // The frame stands where the client area shows less the manager's frame.
  // An owned window (a dialog) keeps the client area its controls were laid
  // out for; another keeps the outer size asked for (its client area takes
  // what the manager's frame leaves), so that a size saved and asked for
  // again is the size that comes back.
  const int left = shown.left - in.left;
  const bool keepClient = d->owner != kNoWindow;
  const Rect outer = keepClient ? Rect{left, top, shown.right + in.right, shown.bottom + in.bottom}
                                : Rect{left, top, left + d->rect.width(), top + d->rect.height()};
  if (outer != d->rect) {
    setWindowPosition(w, kNoWindow, outer.left, outer.top, outer.width(), outer.height(),
                      swp::noZOrder | swp::noActivate);
    if (!(d = find(w))) return;
  }
  // The same outer rectangle with another frame is another client area.
  const Rect c = clientRectOf(*d);
  // setWindowPosition resizes the surface only when the outer size changes. If an outer width of
  // 400 stays while the side insets grow from 4 to 8, the client width falls from 392 to 384 and
  // only this check notices.
  if (d->surface && (d->surface->width() != c.width() || d->surface->height() != c.height())) {
    resizeSurface(*d, false);
    sendPositionChanged(w, swp::noMove | swp::noZOrder | swp::noActivate);
    topChanged(w);
  }
}

}  // namespace detail

bool isWindowEnabledShown(Window w) {
  WindowData* d = find(w);
  return d && (d->style & ws::visible) && !(d->style & ws::disabled);
}

Window createWindow(const CreateParams& p) { return detail::createWindowStandingFor(p, 0); }

namespace detail {

// Registers the window first and then sends it messages. Handlers may destroy it at any of these
// steps, so its existence is checked again after them and kNoWindow is returned if it is gone. A
// nonzero foreign makes showWindow refuse the window; for a child it is dropped.
Window createWindowStandingFor(const CreateParams& p, std::uintptr_t foreign) {
  auto& r = registry();
  ThreadQueue& q = myQueue();
  std::shared_ptr<ClassData> cls;
  {
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(lowerCase(p.className));
    if (it == r.classes.end()) return kNoWindow;
    cls = it->second;
  }
  const bool child = p.style & ws::child;
  // A child needs an existing parent. For other windows p.parent is optional and names the owner,
  // but if given it must exist as well.
  if (child && !find(p.parent)) return kNoWindow;
  if (!child && p.parent != kNoWindow && !find(p.parent)) return kNoWindow;
  backend();  // the display is chosen before the first window

  auto d = std::make_unique<WindowData>();
  d->cls = cls;
  d->proc = cls->wc.proc;
  d->title = p.title;
  // The visible bit is held back so that showWindow at the end sees a hidden window and goes
  // through the full sequence of showing it.
  d->style = p.style & ~ws::visible;
  d->exStyle = p.exStyle;
  d->id = p.id;
  d->queue = &q;
  d->acceptFiles = p.exStyle & wsx::acceptFiles;
  d->foreign = child ? 0 : foreign;
  if (child) {
    d->parent = p.parent;
    const int x = p.x == kUseDefault ? 0 : p.x, y = p.y == kUseDefault ? 0 : p.y;
    const int w = p.width == kUseDefault ? 0 : p.width;
    const int h = p.height == kUseDefault ? 0 : p.height;
    d->rect = {x, y, x + std::max(w, 0), y + std::max(h, 0)};
  } else {
    // Owners are always stored as top-level windows: if a child is passed, the top-level window
    // holding it becomes the owner.
    d->owner = p.parent == kNoWindow ? kNoWindow : topLevelOf(p.parent);
    d->menu = p.menu;
    d->rect = defaultTopLevelRect(p);
  }
  d->normalRect = d->rect;
  Window handle;
  // Moving the unique_ptr into the registry does not move the object, so raw stays usable until a
  // handler could destroy the window.
  WindowData* raw = d.get();
  {
    std::lock_guard lock(r.mutex);
    handle = Window{r.nextWindow++};
    d->handle = handle;
    r.windows.emplace(static_cast<std::uint32_t>(handle), std::move(d));
    // A new child goes to the front, above its siblings. A top-level window is appended here, and
    // raise then gives it its place with regard to top-most windows.
    if (child)
      find(p.parent)->children.insert(find(p.parent)->children.begin(), handle);
    else
      r.topLevels.push_back(handle);
  }
  if (!child) raise(handle);
  raw->surface = makeSurface(0, 0);
  resizeSurface(*raw, true);
  if (!child) backend().topLevelChanged(*raw);

  // Handlers get a pointer to this copy, so whatever they write into it does not reach the
  // caller's parameters.
  CreateParams given = p;
  // A handler refuses creation by returning -1. The window is registered by then, so it goes
  // through the normal destruction, including its destroy messages.
  if (sendMessage(handle, msg::create, 0, reinterpret_cast<LParam>(&given)) == -1) {
    destroyWindow(handle);
    return kNoWindow;
  }
  if (!(raw = find(handle))) return kNoWindow;
  raw->created = true;
  sendPositionChanged(handle, 0);
  if (!isWindow(handle)) return kNoWindow;
  // The maximized style is tested first and shows the window even when ws::visible was not asked
  // for.
  if (p.style & ws::maximized)
    showWindow(handle, sw::maximized);
  else if (p.style & ws::visible)
    showWindow(handle, sw::normal);
  return isWindow(handle) ? handle : kNoWindow;
}

}  // namespace detail

// Goes in a fixed order: owned windows, input state, messages, registry, backend, menu. The
// destroying flag makes a repeated call from within a handler return false instead of starting
// over.
bool destroyWindow(Window w) {
  WindowData* d = find(w);
  if (!d || d->destroying) return false;
  auto& r = registry();
  // Owned windows go first.
  std::vector<Window> owned;
  // Collected before destroying, as each destroyWindow call removes an entry from topLevels.
  if (d->parent == kNoWindow)
    for (Window t : r.topLevels)
      if (WindowData* td = find(t); td && td->owner == w) owned.push_back(t);
  for (Window o : owned) destroyWindow(o);
  // Handlers of the owned windows may have destroyed w in the meantime, which counts as success.
  if (!(d = find(w))) return true;

  std::vector<Window> all;
  collectSubtree(w, all);
  // The whole subtree is flagged before any message goes out, so handlers can neither destroy
  // these windows again nor move them with setParent.
  for (Window x : all)
    if (WindowData* xd = find(x)) xd->destroying = true;
  const bool wasShown = d->style & ws::visible;
  d->style &= ~ws::visible;
  forgetInputOf(w, wasShown || r.input.active == w);
  // msg::destroy goes from the parent down, while the children still exist; msg::finalDestroy goes
  // from the innermost windows up, so a parent gets its own last.
  for (Window x : all)
    if (find(x)) sendMessage(x, msg::destroy, 0, 0);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (find(*it)) sendMessage(*it, msg::finalDestroy, 0, 0);

  // Copied now because d must not be used once the registry entry is erased. Only a top-level
  // window takes its menu down with it.
  const Window parent = d->parent;
  const Menu menu = d->parent == kNoWindow ? d->menu : kNoMenu;
  for (Window x : all) {
    if (WindowData* xd = find(x)) {
      if (xd->queue) killTimersOf(*xd->queue, x);
    }
  }
  {
    std::lock_guard lock(r.mutex);
    if (WindowData* pd = find(parent))
      pd->children.erase(std::remove(pd->children.begin(), pd->children.end(), w),
                         pd->children.end());
    r.topLevels.erase(std::remove(r.topLevels.begin(), r.topLevels.end(), w), r.topLevels.end());
    for (Window x : all) {
      if (WindowData* xd = find(x)) {
        if (xd->ownDc) deleteDc(xd->ownDc);
        for (Hdc dc : xd->lentDcs) deleteDc(dc);
      }
      r.shown.erase(x);
      r.windows.erase(static_cast<std::uint32_t>(x));
    }
    // The last pressed window may have been any window of the subtree, so it is checked by lookup
    // rather than compared with w.
    if (r.input.lastPressWindow != kNoWindow && !find(r.input.lastPressWindow))
      r.input.lastPressWindow = kNoWindow;
  }
  if (parent == kNoWindow)
    backend().topLevelDestroyed(w);
  else
    markDirty(parent);
  if (menu != kNoMenu) destroyMenu(menu);
  return true;
}

bool isWindow(Window w) { return find(w) != nullptr; }

// Moves a window between parents or to and from the top level. The rectangle keeps its numbers and
// is read in the new coordinates: a child at 10,10 that becomes top-level stands at 10,10 on the
// screen.
bool setParent(Window w, Window newParent) {
  WindowData* d = find(w);
  if (!d || d->destroying) return false;
  if (newParent != kNoWindow) {
    WindowData* pd = find(newParent);
    // A new parent inside w's own subtree, w itself included, would close a loop, and the walks up
    // the parent links would never end.
    if (!pd || pd->destroying || inSubtree(w, newParent)) return false;
  }
  const Window oldParent = d->parent;
  if (oldParent == newParent && newParent != kNoWindow) return true;
  if (oldParent == kNoWindow && newParent == kNoWindow) return true;
  auto& r = registry();
  const bool wasTop = oldParent == kNoWindow;
  const bool becomesTop = newParent == kNoWindow;
  if (!becomesTop) markDirty(w);  // the old place shows the change
  {
    std::lock_guard lock(r.mutex);
    if (WindowData* od = find(oldParent))
      od->children.erase(std::remove(od->children.begin(), od->children.end(), w),
                         od->children.end());
    r.topLevels.erase(std::remove(r.topLevels.begin(), r.topLevels.end(), w), r.topLevels.end());
    r.shown.erase(w);
    if (becomesTop) {
      d->parent = kNoWindow;
      d->owner = kNoWindow;
      d->style &= ~ws::child;
      r.topLevels.push_back(w);
    } else {
      d->parent = newParent;
      d->owner = kNoWindow;
      d->style = (d->style & ~ws::popup) | ws::child;
      find(newParent)->children.insert(find(newParent)->children.begin(), w);
      // Windows it owned as a top-level window now belong to the
      // top-level window that holds it.
      const Window top = topLevelOf(newParent);
      for (Window t : r.topLevels)
        if (WindowData* td = find(t); td && td->owner == w) td->owner = top;
    }
  }
  // The backend is told that the window is gone as a top-level one. Activation belongs to
  // top-level windows, so it passes to the new holder or is cleared if that one is hidden or
  // disabled.
  if (wasTop && !becomesTop) {
    backend().topLevelDestroyed(w);
    if (r.input.active == w) {
      const Window top = topLevelOf(newParent);
      if (isWindowEnabledShown(top))
        setActiveWindow(top);
      else
        r.input.active = kNoWindow;
    }
  }
  if (becomesTop) raise(w);
  if (!(d = find(w))) return false;
  // The change of level alters which insets apply, for example the menu and the display's frame,
  // so the client area is measured again and fully repainted.
  resizeSurface(*d, true);
  if (WindowData* od = find(oldParent)) markDirty(od->handle);
  if (becomesTop) backend().topLevelChanged(*d);
  markDirty(w);
  return true;
}

Window parentOf(Window w) {
  WindowData* d = find(w);
  return d ? d->parent : kNoWindow;
}

Window ownerOf(Window w) {
  WindowData* d = find(w);
  return d ? d->owner : kNoWindow;
}

Window topLevelOf(Window w) {
  WindowData* d = find(w);
  while (d && d->parent != kNoWindow) d = find(d->parent);
  return d ? d->handle : kNoWindow;
}

// Returns a copy taken under the lock, topmost child first, so callers can walk it while windows
// come and go. Handles in it may turn stale.
std::vector<Window> childrenOf(Window w) {
  std::lock_guard lock(registry().mutex);
  WindowData* d = find(w);
  return d ? d->children : std::vector<Window>{};
}

// Lists only windows whose queue is the calling thread's, in z-order.
std::vector<Window> topLevelWindows() {
  std::lock_guard lock(registry().mutex);
  std::vector<Window> out;
  ThreadQueue* q = &myQueue();
  for (Window t : registry().topLevels)
    if (WindowData* d = find(t); d && d->queue == q) out.push_back(t);
  return out;
}

// Searches direct children only. If several share an id, the topmost one is returned.
Window childWithId(Window parent, int id) {
  WindowData* d = find(parent);
  if (!d) return kNoWindow;
  for (Window c : d->children)
    if (WindowData* cd = find(c); cd && cd->id == id) return c;
  return kNoWindow;
}

int idOf(Window w) {
  WindowData* d = find(w);
  return d ? d->id : 0;
}

std::string classNameOf(Window w) {
  WindowData* d = find(w);
  return d ? d->cls->wc.name : std::string{};
}

std::uint32_t styleOf(Window w) {
  WindowData* d = find(w);
  return d ? d->style : 0;
}

std::uint32_t exStyleOf(Window w) {
  WindowData* d = find(w);
  return d ? d->exStyle : 0;
}

void setStyle(Window w, std::uint32_t style) {
  WindowData* d = find(w);
  if (!d) return;
  // Visibility and being a child cannot be changed through the style: showWindow and setParent own
  // those bits along with the messages and lists that go with them. A hidden window given
  // ws::visible here stays hidden.
  const std::uint32_t keep = d->style & (ws::visible | ws::child);
  d->style = (style & ~(ws::visible | ws::child)) | keep;
  // The outer rectangle stays, so a style with a thicker frame leaves a smaller client area.
  resizeSurface(*d, false);
  topChanged(w);
}

void setExStyle(Window w, std::uint32_t exStyle) {
  WindowData* d = find(w);
  if (!d) return;
  // Changing the top-most bit here does not reorder anything; it takes effect at the next raise.
  // setWindowPosition with kTopMost or kNoTopMost does both.
  d->exStyle = exStyle;
  d->acceptFiles = exStyle & wsx::acceptFiles;
  resizeSurface(*d, false);
}

std::uintptr_t userData(Window w) {
  WindowData* d = find(w);
  return d ? d->user : 0;
}

void setUserData(Window w, std::uintptr_t value) {
  if (WindowData* d = find(w)) d->user = value;
}

WindowProc setWindowProc(Window w, WindowProc proc) {
  WindowData* d = find(w);
  // A null procedure is refused, so a window always keeps one to receive its messages.
  if (!d || !proc) return nullptr;
  WindowProc old = d->proc;
  d->proc = proc;
  return old;
}

WindowProc windowProcOf(Window w) {
  WindowData* d = find(w);
  return d ? d->proc : nullptr;
}

// Returns whether the window was visible before, not whether the call worked. Messages go out
// before the visible bit changes, so a handler of msg::showWindow still sees the old state.
bool showWindow(Window w, int how) {
  WindowData* d = find(w);
  // A window standing for another program's is shown by that program.
  if (!d || d->foreign) return false;
  const bool was = d->style & ws::visible;
  const bool top = d->parent == kNoWindow;
  if (how == sw::hide) {
    if (!was) return false;
    sendMessage(w, msg::showWindow, 0, 0);
    if (!(d = find(w))) return was;
    d->style &= ~ws::visible;
    forgetInputOf(w, true);
    if (find(w)) topChanged(w);
    if (WindowData* pd = find(d->parent)) markDirty(pd->handle);
    return was;
  }
  if (!was) {
    sendMessage(w, msg::showWindow, 1, 0);
    if (!(d = find(w))) return was;
    d->style |= ws::visible;
  }
  if (top) {
    if (how == sw::maximized && d->showState != sw::maximized) {
      // The rectangle is saved only when leaving the normal state. Going from normal to maximized
      // to minimized therefore keeps the first rectangle, and restoring brings that one back
      // rather than the screen-sized one.
      if (d->showState == sw::normal) d->normalRect = d->rect;
      d->showState = sw::maximized;
      d->style |= ws::maximized;
      d->rect = {0, 0, systemMetric(Metric::screenWidth), systemMetric(Metric::screenHeight)};
      resizeSurface(*d, false);
      sendPositionChanged(w, 0);
    } else if ((how == sw::normal || how == sw::restore) && d->showState != sw::normal) {
      d->showState = sw::normal;
      d->style &= ~(ws::maximized | ws::minimized);
      d->rect = d->normalRect;
      resizeSurface(*d, false);
      sendPositionChanged(w, 0);
    } else if (how == sw::minimized && d->showState != sw::minimized) {
      if (d->showState == sw::normal) d->normalRect = d->rect;
      d->showState = sw::minimized;
      d->style |= ws::minimized;
      // Minimizing leaves the rectangle and the visible bit as they are; the window only loses its
      // input and learns of the new state through msg::size.
      forgetInputOf(w, true);
      sendMessage(w, msg::size, sizekind::minimized, 0);
    }
    if (!(d = find(w))) return was;
    if (how != sw::noActivate && how != sw::minimized && !(d->style & ws::disabled))
      setActiveWindow(w);
    else if (how == sw::noActivate)
      raise(w);
  }
  topChanged(w);
  return was;
}

// True only if the window and all its ancestors have the visible bit, unlike isWindowEnabledShown,
// which looks at the window alone.
bool isVisible(Window w) {
  WindowData* d = find(w);
  if (!d) return false;
  for (; d; d = find(d->parent))
    if (!(d->style & ws::visible)) return false;
  return true;
}

bool isMinimized(Window w) {
  WindowData* d = find(w);
  return d && d->showState == sw::minimized;
}

bool isMaximized(Window w) {
  WindowData* d = find(w);
  return d && d->showState == sw::maximized;
}

// Returns whether the window was disabled before. Asking for the state it already has sends no
// message.
bool enableWindow(Window w, bool enable) {
  WindowData* d = find(w);
  if (!d) return false;
  const bool wasDisabled = d->style & ws::disabled;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable)
    d->style &= ~ws::disabled;
  else {
    d->style |= ws::disabled;
    auto& in = registry().input;
    // Focus and capture may sit in a child, so the whole subtree is checked even though only w
    // gets the disabled bit.
    if (in.focus != kNoWindow && inSubtree(w, in.focus)) setFocus(kNoWindow);
    if (in.capture != kNoWindow && inSubtree(w, in.capture)) releaseCapture();
  }
  sendMessage(w, msg::enable, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool isEnabled(Window w) {
  WindowData* d = find(w);
  return d && !(d->style & ws::disabled);
}

// Always in screen coordinates: a child's stored rectangle is shifted by the client origin of its
// parent.
Rect windowRect(Window w) {
  WindowData* d = find(w);
  if (!d) return {};
  if (d->parent == kNoWindow) return d->rect;
  WindowData* pd = find(d->parent);
  const Point o = clientOriginOnScreen(*pd);
  return d->rect.offset(o.x, o.y);
}

Rect clientRect(Window w) {
  WindowData* d = find(w);
  if (!d) return {};
  const Rect c = clientRectOf(*d);
  return {0, 0, c.width(), c.height()};
}

Rect clientRectOnScreen(Window w) {
  WindowData* d = find(w);
  if (!d) return {};
  const Point o = clientOriginOnScreen(*d);
  const Rect c = clientRectOf(*d);
  return {o.x, o.y, o.x + c.width(), o.y + c.height()};
}

Point clientToScreen(Window w, Point p) {
  WindowData* d = find(w);
  if (!d) return p;
  const Point o = clientOriginOnScreen(*d);
  return {p.x + o.x, p.y + o.y};
}

Point screenToClient(Window w, Point p) {
  WindowData* d = find(w);
  if (!d) return p;
  const Point o = clientOriginOnScreen(*d);
  return {p.x - o.x, p.y - o.y};
}

// Uses an unregistered probe without a parent or display frame, so the result comes from the
// metrics alone. Menu{1} is never looked up; frameInsets only compares it with kNoMenu, and a
// child style ignores it.
Rect adjustWindowRect(const Rect& client, std::uint32_t style, bool hasMenu,
                      std::uint32_t exStyle) {
  WindowData probe;
  probe.style = style;
  probe.exStyle = exStyle;
  probe.menu = hasMenu ? Menu{1} : kNoMenu;
  const Rect in = frameInsets(probe);
  return {client.left - in.left, client.top - in.top, client.right + in.right,
          client.bottom + in.bottom};
}

bool setWindowPosition(Window w, Window insertAfter, int x, int y, int width, int height,
                       unsigned flags) {
  WindowData* d = find(w);
  if (!d) return false;
  WindowPosition pos{w, insertAfter, x, y, width, height, flags};
  if (flags & swp::noMove) {
    pos.x = d->rect.left;
    pos.y = d->rect.top;
  }
  if (flags & swp::noSize) {
    pos.width = d->rect.width();
    pos.height = d->rect.height();
  }
  // Handlers may edit pos before anything is applied, so the steps below take the rectangle and
  // the flags from pos and not from the arguments.
  sendMessage(w, msg::positionChanging, 0, reinterpret_cast<LParam>(&pos));
  if (!(d = find(w))) return false;
  const Rect old = d->rect;
  const Rect next{pos.x, pos.y, pos.x + std::max(pos.width, 0), pos.y + std::max(pos.height, 0)};
  const bool moved = next.left != old.left || next.top != old.top;
  const bool sized = next.width() != old.width() || next.height() != old.height();
  d->rect = next;
  // Moving a maximized or minimized window leaves the rectangle it will be restored to untouched.
  if (d->showState == sw::normal) d->normalRect = next;
  if (sized) resizeSurface(*d, false);
  if (!(pos.flags & swp::noZOrder)) {
    if (insertAfter == kBottom)
      lower(w);
    else if (insertAfter == kTopMost) {
      d->exStyle |= wsx::topMost;
      raise(w);
    } else if (insertAfter == kNoTopMost) {
      d->exStyle &= ~wsx::topMost;
      raise(w);
    } else if (insertAfter == kTop)
      raise(w);
    else if (WindowData* after = find(insertAfter); after && after->parent == d->parent) {
      // Puts w directly below insertAfter, which must be a sibling: in [A, B, C], placing C after
      // A gives [A, C, B]. w is removed before the search because erasing would invalidate an
      // iterator found earlier.
      auto& list = siblingList(*d);
      list.erase(std::remove(list.begin(), list.end(), w), list.end());
      auto it = std::find(list.begin(), list.end(), insertAfter);
      list.insert(it == list.end() ? list.end() : std::next(it), w);
    }
  }
  if (pos.flags & swp::showWindow)
    showWindow(w, pos.flags & swp::noActivate ? sw::noActivate : sw::show);
  if (pos.flags & swp::hideWindow) showWindow(w, sw::hide);
  if (!find(w)) return true;
  if (!(pos.flags & swp::noActivate) && d->parent == kNoWindow && !(pos.flags & swp::noZOrder) &&
      (d->style & ws::visible) && insertAfter == kTop)
    setActiveWindow(w);
  // The flags sent on say what really stayed the same: a call with a new position but the old size
  // gets noSize added. If neither changed, no message is sent.
  unsigned changedFlags = pos.flags;
  if (!moved) changedFlags |= swp::noMove;
  if (!sized) changedFlags |= swp::noSize;
  if (moved || sized) sendPositionChanged(w, changedFlags);
  if (find(w)) {
    topChanged(w);
    // The parent is marked as well, since a moved or shrunk child uncovers part of it.
    if (WindowData* pd = find(parentOf(w))) markDirty(pd->handle);
  }
  return true;
}

bool moveWindow(Window w, int x, int y, int width, int height, bool repaint) {
  return setWindowPosition(w, kNoWindow, x, y, width, height,
                           swp::noZOrder | swp::noActivate | (repaint ? 0 : swp::noRedraw));
}

bool bringToTop(Window w) {
  if (!find(w)) return false;
  raise(w);
  if (parentOf(w) == kNoWindow && isVisible(w) && isEnabled(w)) setActiveWindow(w);
  topChanged(w);
  return true;
}

namespace {
// Finds the innermost visible window under a screen point, trying the topmost child first.
// Children are searched only if the point lies in w's client area, so parts reaching beyond the
// parent are not hit and a point on the frame belongs to w. Disabled windows are found too.
Window deepestAt(Window w, Point screen) {
  WindowData* d = find(w);
  if (!d || !(d->style & ws::visible)) return kNoWindow;
  if (d->parent == kNoWindow && d->showState == sw::minimized) return kNoWindow;
  if (!windowRect(w).contains(screen.x, screen.y)) return kNoWindow;
  if (clientRectOnScreen(w).contains(screen.x, screen.y))
    for (Window c : d->children)
      if (Window hit = deepestAt(c, screen); hit != kNoWindow) return hit;
  return w;
}
}  // namespace

Window windowFromPoint(Point screen) {
  // The search runs on a copy so that the lock is not held during it.
  std::vector<Window> tops;
  {
    std::lock_guard lock(registry().mutex);
    tops = registry().topLevels;
  }
  for (Window t : tops)
    if (Window hit = deepestAt(t, screen); hit != kNoWindow) return hit;
  return kNoWindow;
}

int hitTestWindow(Window w, Point s) {
  WindowData* d = find(w);
  if (!d) return hit::nowhere;
  const Rect outer = windowRect(w);
  if (!outer.contains(s.x, s.y)) return hit::nowhere;
  if (clientRectOnScreen(w).contains(s.x, s.y)) return hit::client;
  const Rect in = frameInsets(*d);
  const int cap = (d->style & ws::caption) == ws::caption ? systemMetric(Metric::captionHeight) : 0;
  // The left inset is the plain frame thickness; the top one also contains the caption and the
  // menu.
  const int frameT = in.left;
  const int relX = s.x - outer.left, relY = s.y - outer.top;
  if (d->style & ws::sizingFrame) {
    const bool l = relX < frameT, r = relX >= outer.width() - frameT;
    const bool t = relY < frameT, b = relY >= outer.height() - frameT;
    // Corners come before edges, as a corner point satisfies both edge tests. With width 200 and
    // frame 4, relX 0 to 3 is left and 196 to 199 is right.
    if (t && l) return hit::topLeft;
    if (t && r) return hit::topRight;
    if (b && l) return hit::bottomLeft;
    if (b && r) return hit::bottomRight;
    if (l) return hit::left;
    if (r) return hit::right;
    if (t) return hit::top;
    if (b) return hit::bottom;
  } else if (relX < frameT || relX >= outer.width() - frameT || relY < frameT ||
             relY >= outer.height() - frameT) {
    return hit::border;
  }
  if (cap && relY < frameT + cap) {
    // The boxes are squares as wide as the caption is high. With width 200, frame 4 and caption
    // 20, the close box covers relX 176 to 195 and the system menu 4 to 23.
    const int boxLeft = outer.width() - frameT - cap;
    if ((d->style & ws::systemMenu) && relX >= boxLeft) return hit::closeBox;
    if ((d->style & ws::systemMenu) && relX < frameT + cap) return hit::systemMenu;
    return hit::caption;
  }
  // Whatever lies below the caption but still above the client area is the menu bar.
  if (relY < in.top) return hit::menuBar;
  return hit::border;
}

bool setWindowText(Window w, std::string_view text) {
  WindowData* d = find(w);
  if (!d) return false;
  d->title = std::string(text);
  // The pointer refers to the stored title, so it holds only until the title changes or the window
  // goes; a handler that needs the text later must copy it.
  sendMessage(w, msg::setText, 0, reinterpret_cast<LParam>(d->title.c_str()));
  topChanged(w);
  return true;
}

std::string windowText(Window w) {
  WindowData* d = find(w);
  return d ? d->title : std::string{};
}

WindowPlacement placementOf(Window w) {
  WindowData* d = find(w);
  if (!d) return {};
  // For a maximized or minimized window this gives the rectangle it returns to, not the current
  // one.
  return {d->showState, d->showState == sw::normal ? d->rect : d->normalRect};
}

bool setPlacement(Window w, const WindowPlacement& p) {
  WindowData* d = find(w);
  if (!d) return false;
  d->normalRect = p.normal;
  // The position is applied before showWindow, which copies the current rectangle into normalRect
  // on leaving the normal state and would otherwise save the old one.
  if (d->showState == sw::normal)
    setWindowPosition(w, kNoWindow, p.normal.left, p.normal.top, p.normal.width(),
                      p.normal.height(), swp::noZOrder | swp::noActivate);
  if (isWindow(w) && (styleOf(w) & ws::visible))
    showWindow(w, p.show);
  else if (WindowData* dd = find(w)) {
    // A hidden window takes on the state without being shown, activated or sent the show message.
    dd->showState = p.show;
    if (p.show == sw::maximized)
      dd->rect = {0, 0, systemMetric(Metric::screenWidth), systemMetric(Metric::screenHeight)};
    resizeSurface(*dd, false);
  }
  return true;
}

// Only top-level windows carry a menu. The outer rectangle is kept, so the client area gives up or
// gains the bar's height. The menu replaced here is not destroyed, whereas destroyWindow destroys
// the one set at that time.
bool setMenu(Window w, Menu menu) {
  WindowData* d = find(w);
  if (!d || d->parent != kNoWindow) return false;
  d->menu = menu;
  resizeSurface(*d, false);
  sendPositionChanged(w, swp::noMove);
  topChanged(w);
  return true;
}

Menu menuOf(Window w) {
  WindowData* d = find(w);
  return d ? d->menu : kNoMenu;
}

bool isHeadless() { return backend().name() == "headless"; }

}  // namespace pl
