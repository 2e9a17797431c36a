// A floating toolbox on a real X display (YV_TEST_DISPLAY; scripts/test runs
// it on a bare server and under a window manager): the server holds it as a
// utility window transient for the main window, not kept above every other
// program's window but above the main window, and it moves on the screen
// with the main window.
#include <chrono>
#include <string>
#include <thread>

#include "gui/tests/toolkit_fixture.h"
#include "platform/tests/x11_windows.h"

// Xlib last: its macros clash with our names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using x11test::xWindowNamed;

// Where the server shows an X window on the screen.
pl::Point serverPlace(::Display* dpy, ::Window xw) {
  const pl::Rect r = x11test::serverRect(dpy, xw);
  return {r.left, r.top};
}

// The atoms of an atom-list property of a window.
std::vector<Atom> atomsOf(::Display* dpy, ::Window xw, const char* property) {
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(dpy, xw, XInternAtom(dpy, property, False), 0, 32, False, XA_ATOM, &type,
                         &format, &n, &after, &data) == Success &&
      data) {
    const Atom* a = reinterpret_cast<const Atom*>(data);
    atoms.assign(a, a + n);
    XFree(data);
  }
  return atoms;
}

// The child of the root that holds an X window: its window manager's frame,
// or the window itself.
::Window onRoot(::Display* dpy, ::Window xw) {
  for (;;) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, xw, &root, &parent, &children, &n)) return 0;
    if (children) XFree(children);
    if (parent == root) return xw;
    xw = parent;
  }
}

// Whether the server shows the first window above the second.
bool stackedAbove(::Display* dpy, ::Window upper, ::Window lower) {
  const ::Window a = onRoot(dpy, upper), b = onRoot(dpy, lower);
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return false;
  int at = -1, bt = -1;  // bottom to top
  for (unsigned i = 0; i < n; ++i) {
    if (children[i] == a) at = static_cast<int>(i);
    if (children[i] == b) bt = static_cast<int>(i);
  }
  if (children) XFree(children);
  return at >= 0 && bt >= 0 && at > bt;
}

class ToolboxX11 : public guitest::ToolkitX11 {
 protected:
  void SetUp() override {
    ToolkitX11::SetUp();
    if (IsSkipped()) return;
    other_ = XOpenDisplay(std::getenv("YV_TEST_DISPLAY"));
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    if (other_) XCloseDisplay(other_);
    ToolkitX11::TearDown();
  }
  // Runs the program's queue until pred holds or the time is up.
  template <class Pred>
  bool runUntil(Pred pred, int ms = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      gxFlushMessages();
      pl::test::syncDisplay();
      XSync(other_, False);
      if (pred()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void settle(int ms = 400) {
    runUntil([] { return false; }, ms);
  }
  ::Window named(const char* title) {
    return xWindowNamed(other_, DefaultRootWindow(other_), title);
  }
  ::Display* other_ = nullptr;
};

// The toolbox says it is a utility window of the main window; it stays out
// of the window manager's hands (shown and hidden as commands draw, it would
// be placed anew each time).
TEST_F(ToolboxX11, ItIsAUtilityWindowOfTheMainWindowAndMovesWithIt) {
  ASSERT_EQ(gxInitGUI(), 1);
  const pl::Window main{hwndMain};
  pl::setWindowText(main, "yv-x11-main");
  pl::moveWindow(main, 60, 60, 700, 500);
  settle();
  const int index =
      gxCreateToolbox(1, 300, 200, 120, 80, 0, pl::ws::popup | pl::ws::border, nullptr, nullptr);
  ASSERT_GT(index, kMainWindowIndex);
  const pl::Window box{gxWindowHandle(index)};
  pl::setWindowText(box, "yv-x11-toolbox");
  gxShowWindow(index);
  ::Window mainX = 0, boxX = 0;
  ASSERT_TRUE(runUntil([&] {
    mainX = named("yv-x11-main");
    boxX = named("yv-x11-toolbox");
    return mainX && boxX;
  }));

  ::Window ownerX = 0;
  ASSERT_TRUE(XGetTransientForHint(other_, boxX, &ownerX));
  EXPECT_EQ(ownerX, mainX);
  EXPECT_EQ(atomsOf(other_, boxX, "_NET_WM_WINDOW_TYPE"),
            std::vector<Atom>{XInternAtom(other_, "_NET_WM_WINDOW_TYPE_UTILITY", False)});
  for (Atom state : atomsOf(other_, boxX, "_NET_WM_STATE"))
    EXPECT_NE(state, XInternAtom(other_, "_NET_WM_STATE_ABOVE", False));

  // Brought to the top, the main window stays under its toolbox.
  pl::bringToTop(main);
  EXPECT_TRUE(runUntil([&] { return stackedAbove(other_, boxX, mainX); }))
      << "the main window hides its toolbox";

  settle();
  const pl::Point mainAt = serverPlace(other_, mainX);
  const pl::Point boxAt = serverPlace(other_, boxX);
  const pl::Rect r = pl::windowRect(main);
  pl::moveWindow(main, r.left + 80, r.top + 50, r.width(), r.height());
  ASSERT_TRUE(runUntil([&] { return serverPlace(other_, mainX).x == mainAt.x + 80; }))
      << "the main window did not move";
  EXPECT_TRUE(runUntil([&] {
    const pl::Point now = serverPlace(other_, boxX);
    return now.x == boxAt.x + 80 && now.y == boxAt.y + 50;
  })) << "the toolbox stayed at "
      << serverPlace(other_, boxX).x << "," << serverPlace(other_, boxX).y << " from " << boxAt.x
      << "," << boxAt.y;

  // Hidden while a command draws and shown again, it keeps its place.
  settle();
  const pl::Point before = serverPlace(other_, boxX);
  for (int round = 0; round < 3; ++round) {
    pl::showWindow(box, pl::sw::hide);
    settle();
    pl::showWindow(box, pl::sw::noActivate);
    settle();
  }
  EXPECT_TRUE(runUntil([&] {
    const pl::Point now = serverPlace(other_, boxX);
    return now.x == before.x && now.y == before.y;
  })) << "shown again at "
      << serverPlace(other_, boxX).x << "," << serverPlace(other_, boxX).y << ", was at "
      << before.x << "," << before.y;
}

}  // namespace
