/*
 * Looks at a display from outside the program under test, over one Xlib connection that open makes
 * and the destructor closes. Windows are found by walking the tree from the root and comparing
 * process ids, pictures are cut out of the root window, and window manager properties are read
 * through one shared helper. The other methods use that connection directly, so open must have
 * returned true first.
 */
#include "desktop/tests/x_screen.h"

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Xlib last: its macros clash with our names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desktop {

namespace {

// Windows vanish while they are looked at (a menu closes, a dialog ends):
// the requests that name them fail, and that is no fault here.
int ignoreErrors(::Display*, XErrorEvent*) { return 0; }

::Display* dpy(void* d) { return static_cast<::Display*>(d); }

}  // namespace

X_Screen::~X_Screen() {
  if (display_) XCloseDisplay(dpy(display_));
}

bool X_Screen::open(const std::string& display) {
  // Xlib keeps one error handler for the whole process, and its default one exits. Without this, a
  // window closing between two requests would end the test run.
  XSetErrorHandler(ignoreErrors);
  display_ = XOpenDisplay(display.c_str());
  if (!display_) return false;
  // The answers to pings come to the root window.
  XSelectInput(dpy(display_), DefaultRootWindow(dpy(display_)), SubstructureNotifyMask);
  return true;
}

int X_Screen::pidOf(unsigned long window) {
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  static Atom pidAtom = XInternAtom(dpy(display_), "_NET_WM_PID", False);
  XGetWindowProperty(dpy(display_), window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n,
                     &after, &data);
  // Xlib hands out 32-bit property items as longs, whatever the size of long, hence the cast. A
  // window without the property counts as process 0.
  const int pid = data && n == 1 ? static_cast<int>(*reinterpret_cast<long*>(data)) : 0;
  if (data) XFree(data);
  return pid;
}

void X_Screen::collect(unsigned long window, int pid, std::vector<Shown_Window>& out) {
  ::Display* d = dpy(display_);
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, window, &root, &parent, &children, &n)) return;
  // XQueryTree lists children from the bottom of the stack up, so among siblings the topmost
  // window comes last in the result.
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    // Only windows of other processes are searched further. Once a window matches, it is listed
    // and its own children are not.
    if (pidOf(children[i]) != pid) {
      // A window manager's frame holds the program's window, at times
      // inside a frame of its own.
      collect(children[i], pid, out);
      continue;
    }
    Shown_Window w;
    w.id = children[i];
    char* title = nullptr;
    if (XFetchName(d, children[i], &title) && title) {
      w.title = title;
      XFree(title);
    }
    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes give a position relative to the parent, which may be a frame. A borderless
    // window at 4, 24 in a borderless frame at 100, 50 must be reported at 104, 74, so its origin
    // is translated to the root.
    XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
    w.rect = {x, y, x + a.width, y + a.height};
    w.overrideRedirect = a.override_redirect;
    out.push_back(w);
  }
  if (children) XFree(children);
}

std::vector<Shown_Window> X_Screen::windowsOf(int pid) {
  std::vector<Shown_Window> out;
  collect(DefaultRootWindow(dpy(display_)), pid, out);
  return out;
}

Shown_Window X_Screen::mainWindowOf(int pid) {
  Shown_Window best;
  long largest = 0;
  for (const Shown_Window& w : windowsOf(pid)) {
    const long area = static_cast<long>(w.rect.width()) * w.rect.height();
    // Menus and other override-redirect windows never count, however large. Of two equal areas the
    // first listed wins, and with no candidate a default Shown_Window is returned.
    if (!w.overrideRedirect && area > largest) {
      largest = area;
      best = w;
    }
  }
  return best;
}

pl::Surface X_Screen::picture(const pl::Rect& r) {
  ::Display* d = dpy(display_);
  const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
  // XGetImage fails for an area reaching outside the root, so the rectangle is clipped first. From
  // left -10 to right 50 the picture is 50 wide and starts at screen column 0, not at r.left. An
  // area wholly outside gives an empty surface.
  const int left = std::max(r.left, 0), top = std::max(r.top, 0);
  const int right = std::min(r.right, sw), bottom = std::min(r.bottom, sh);
  if (right <= left || bottom <= top) return {};
  XImage* image = XGetImage(d, DefaultRootWindow(d), left, top, static_cast<unsigned>(right - left),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (!image) return {};
  pl::Surface out(right - left, bottom - top);
  // With 32-bit little-endian pixels the rows are read as words, sparing an XGetPixel call for
  // each pixel. Rows are stepped by bytes_per_line because they may be padded, and the mask drops
  // the unused top byte.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < out.height(); ++y) {
    pl::Pixel* row = out.row(y);
    const auto* words = reinterpret_cast<const std::uint32_t*>(
        image->data + static_cast<long>(y) * image->bytes_per_line);
    for (int x = 0; x < out.width(); ++x)
      row[x] = (direct ? words[x] : static_cast<pl::Pixel>(XGetPixel(image, x, y))) & 0xFFFFFF;
  }
  XDestroyImage(image);
  return out;
}

pl::Surface X_Screen::wholeScreen() {
  ::Display* d = dpy(display_);
  return picture({0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))});
}

bool X_Screen::answersPing(unsigned long window, std::chrono::milliseconds limit) {
  ::Display* d = dpy(display_);
  const ::Window root = DefaultRootWindow(d);
  // Each ping gets a new stamp, so a late answer is not taken for the current one: if ping 5 ran
  // out of time, its answer still carries 5 while the next call waits for 6.
  const long stamp = ++pingStamp_;
  XEvent ping{};
  ping.xclient.type = ClientMessage;
  ping.xclient.window = window;
  ping.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ping.xclient.format = 32;
  ping.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "_NET_WM_PING", False));
  ping.xclient.data.l[1] = stamp;
  ping.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(d, window, False, NoEventMask, &ping);
  XFlush(d);
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // Everything queued is read, since the root selection also delivers notices of windows being
    // mapped, moved or closed. Those are dropped here.
    while (XPending(d)) {
      XEvent ev;
      XNextEvent(d, &ev);
      if (ev.type == ClientMessage && ev.xclient.window == root && ev.xclient.data.l[1] == stamp)
        return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

namespace {

// A property of 32-bit words, as many as there are (none when unset).
std::vector<unsigned long> words(::Display* d, ::Window w, const char* name, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  // The length is counted in 32-bit units, so one call returns up to 4096 words. A property of
  // another type yields no items.
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual, &format,
                         &n, &after, &data) == Success &&
      data && format == 32)
    out.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + n);
  if (data) XFree(data);
  return out;
}

}  // namespace

unsigned long X_Screen::transientFor(unsigned long window) {
  ::Window owner = 0;
  return XGetTransientForHint(dpy(display_), window, &owner) ? owner : 0;
}

std::string X_Screen::windowKind(unsigned long window) {
  // A window may list several types in order of preference; the first is returned by its atom
  // name, and an empty string means none is set.
  const auto kind = words(dpy(display_), window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  if (kind.empty()) return "";
  char* name = XGetAtomName(dpy(display_), kind.front());
  std::string out = name ? name : "";
  if (name) XFree(name);
  return out;
}

// The window manager keeps this list from bottom to top. It is empty when no manager provides it.
std::vector<unsigned long> X_Screen::managerStacking() {
  ::Display* d = dpy(display_);
  return words(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

unsigned long X_Screen::showOtherProgramsWindow(const pl::Rect& r, const std::string& title) {
  ::Display* d = dpy(display_);
  // The window carries no _NET_WM_PID, so windowsOf does not count it among the program's. It
  // stays up until the connection closes.
  const ::Window w =
      XCreateSimpleWindow(d, DefaultRootWindow(d), r.left, r.top, static_cast<unsigned>(r.width()),
                          static_cast<unsigned>(r.height()), 0, 0, 0x808080);
  if (!w) return 0;
  XStoreName(d, w, title.c_str());
  XSizeHints hints{};
  // These flags mark position and size as the user's choice, which managers generally respect.
  // They are set before mapping because that is when the manager reads them.
  hints.flags = USPosition | USSize;
  hints.x = r.left;
  hints.y = r.top;
  hints.width = r.width();
  hints.height = r.height();
  XSetWMNormalHints(d, w, &hints);
  XMapRaised(d, w);
  XSync(d, False);
  return w;
}

// Besides a window id this can be None (0) or PointerRoot (1), when no particular window has the
// focus.
unsigned long X_Screen::focus() {
  ::Window w = 0;
  int revert = 0;
  XGetInputFocus(dpy(display_), &w, &revert);
  return w;
}

}  // namespace desktop
