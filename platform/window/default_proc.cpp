// The default handling of messages a window procedure passes on.
#include <algorithm>
#include <cctype>

#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/cursor.h"
#include "platform/window/menu_bar.h"
#include "platform/window/frame_drag.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

LResult defaultSetCursor(Window w, WParam wp, LParam lp) {
  WindowData* d = find(w);
  if (!d) return 0;
  // The parent may decide first.
  if (d->parent != kNoWindow && sendMessage(d->parent, msg::setCursor, wp, lp)) return 1;
  // The low word is read as signed, so 0xFFFF gives -1 and not 65535.
  const int where = static_cast<std::int16_t>(loWord(static_cast<std::uintptr_t>(lp)));
  if (where == hit::client) {
    if (d->cls->wc.cursor != kNoCursor) {
      setCursor(d->cls->wc.cursor);
      return 1;
    }
    return 0;
  }
  if (where != hit::nowhere && where != hit::disabled) setCursor(standardCursor(CursorKind::arrow));
  return 0;
}

// Fills what is to be painted with the class background through the
// context the erase message carries (clipped to the update region).
LResult defaultErase(Window w, WParam wp) {
  WindowData* d = find(w);
  // 0 tells the sender that nothing was erased: the class has no background or the window has no
  // pixels.
  if (!d || !d->cls->wc.background || !d->surface) return 0;
  const Hdc dc = static_cast<Hdc>(wp);
  const Hbrush brush = createSolidBrush(*d->cls->wc.background);
  const Rect all = d->surface->bounds();
  bool done = false;
  if (dc && isDc(dc)) { done = fillRect(dc, all, brush); }
  deleteObject(brush);
  // Without a usable context, or when the fill fails, the whole surface is written directly, with
  // no clipping.
  if (!done) {
    const Pixel p = pixelOf(*d->cls->wc.background);
    for (int y = 0; y < all.bottom; ++y) std::fill_n(d->surface->row(y), all.right, p);
  }
  markDirty(w);
  return 1;
}

}  // namespace

LResult defaultWindowProc(Window w, std::uint32_t message, WParam wp, LParam lp) {
  switch (message) {
    // Closing destroys the window only when its procedure passes the message on; one that keeps it
    // to itself stays open.
    case msg::close: destroyWindow(w); return 0;
    case msg::sysCommand:
      // The low four bits are not part of the command and are masked off. For sizing they name the
      // edge or corner, 1 to 8, counted from hit::left: 1 gives hit::left, 4 gives hit::left + 3.
      // A size command with 0 there starts no drag.
      if ((wp & 0xFFF0) == sc::close)
        sendMessage(w, msg::close, 0, 0);
      else if ((wp & 0xFFF0) == sc::minimize)
        showWindow(w, sw::minimized);
      else if ((wp & 0xFFF0) == sc::maximize)
        showWindow(w, sw::maximized);
      else if ((wp & 0xFFF0) == sc::restore)
        showWindow(w, sw::restore);
      else if ((wp & 0xFFF0) == sc::move)
        dragFrame(w, hit::caption);
      else if ((wp & 0xFFF0) == sc::size && (wp & 0xF) >= 1 && (wp & 0xF) <= 8)
        dragFrame(w, hit::left + static_cast<int>(wp & 0xF) - 1);
      return 0;
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      endPaint(w, p);
      return 0;
    }
    case msg::eraseBackground: return defaultErase(w, wp);
    case msg::setCursor: return defaultSetCursor(w, wp, lp);
    case msg::hitTest:
      return hitTestWindow(w, {signedLo(static_cast<std::uintptr_t>(lp)),
                               signedHi(static_cast<std::uintptr_t>(lp))});
    // The parent is asked first, and its answer stands unless it is 0.
    case msg::mouseActivate: {
      WindowData* d = find(w);
      if (d && d->parent != kNoWindow) {
        LResult r = sendMessage(d->parent, msg::mouseActivate, wp, lp);
        if (r) return r;
      }
      return ma::activate;
    }
    case msg::activate:
      if (loWord(wp) != active::inactive) {
        Window f = focusWindow();
        // Focus that is already on this window or inside it stays where it is; otherwise
        // activating the window would take it from a child.
        if (f == kNoWindow || topLevelOf(f) != w) setFocus(w);
      }
      return 0;
    case msg::mouseWheel: {
      WindowData* d = find(w);
      // An unhandled wheel message climbs from parent to parent and ends with 0 at the top-level
      // window.
      if (d && d->parent != kNoWindow) return sendMessage(d->parent, message, wp, lp);
      return 0;
    }
    case msg::positionChanged: {
      // Tell the window its new size and place.
      WindowData* d = find(w);
      if (!d) return 0;
      // Without a WindowPosition both messages are sent. With one, noSize and noMove each hold
      // back their own. A procedure that handles positionChanged and does not pass it on gets
      // neither from here.
      const auto* pos = reinterpret_cast<const WindowPosition*>(lp);
      const Rect c = clientRect(w);
      if (!pos || !(pos->flags & swp::noSize)) {
        const int kind = d->showState == sw::maximized   ? sizekind::maximized
                         : d->showState == sw::minimized ? sizekind::minimized
                                                         : sizekind::restored;
        sendMessage(w, msg::size, static_cast<WParam>(kind), makeLParam(c.width(), c.height()));
      }
      if (!pos || !(pos->flags & swp::noMove)) {
        // The move message carries the corner of the client area, not that of the outer rectangle.
        const Rect cr = clientRectOf(*d);
        sendMessage(w, msg::move, 0, makeLParam(cr.left, cr.top));
      }
      return 0;
    }
    case msg::frameLeftDown:
      // Posted, not sent, so the close runs from the message queue after this press has been
      // handled.
      if (static_cast<int>(wp) == hit::closeBox) postMessage(w, msg::sysCommand, sc::close, lp);
      if (static_cast<int>(wp) == hit::caption)
        sendMessage(w, msg::sysCommand, sc::move | static_cast<unsigned>(hit::caption), lp);
      // Packs the part into the low four bits as sysCommand reads them: hit::left becomes 1, and
      // the handler turns 1 back into hit::left. The caption is left out because it was handled as
      // a move above.
      if (isFramePart(static_cast<int>(wp)) && static_cast<int>(wp) != hit::caption)
        sendMessage(w, msg::sysCommand, sc::size | static_cast<unsigned>(wp - hit::left + 1), lp);
      if (static_cast<int>(wp) == hit::menuBar && menusTrackedOnScreen()) {
        const int item = menuBarItemAt(w, {signedLo(static_cast<std::uintptr_t>(lp)),
                                           signedHi(static_cast<std::uintptr_t>(lp))});
        if (item >= 0) trackMenuBar(w, item, true);
      }
      return 0;
    case msg::sysKeyDown:
      // F4 counts only with Alt down and closes the top-level window, even when a child has the
      // focus. F10 below opens the menu bar with no item chosen (-1).
      if (static_cast<int>(wp) == key::f1 + 3 &&
          (static_cast<std::uint32_t>(lp) & keyword::altDown))
        postMessage(topLevelOf(w), msg::sysCommand, sc::close, 0);
      else if (static_cast<int>(wp) == key::f1 + 9 && menusTrackedOnScreen() &&
               menuOf(topLevelOf(w)) != kNoMenu)
        trackMenuBar(w, -1, false);
      return 0;
    case msg::sysCharacter: {
      // Alt and a letter opens the bar item with that mnemonic.
      const Window top = topLevelOf(w);
      // The letter is made upper case before the search, so 'f' and 'F' both look for 'F'. The
      // mask keeps the value within what toupper accepts. A window without a menu gives -1, which
      // opens nothing.
      const int item =
          menuOf(top) == kNoMenu
              ? -1
              : menuMnemonic(menuOf(top),
                             static_cast<char>(std::toupper(static_cast<int>(wp & 0xFF))));
      if (item >= 0 && menusTrackedOnScreen()) trackMenuBar(top, item, false);
      return 0;
    }
    default: return 0;
  }
}

}  // namespace pl
