// Top-level windows on a desktop, with or without a window manager (the
// test display may run one): stacking a dialog over its owner is never
// refused by the server, a window closed and made again at the rectangle it
// had comes back at the same place, a window hidden and shown again at once
// is shown, one shown and hidden at once stays hidden, and the X window follows every resize
// with the client area painted edge to edge; a ping is answered while the
// program reads its events, and every window names the program's process.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/tests/x11_fixture.h"

#include <X11/Xatom.h>

using namespace x11test;

namespace {

int displayErrors = 0;
void countError(const char*) { ++displayErrors; }

bool near(const pl::Rect& a, const pl::Rect& b) {
  return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
         std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

std::string text(const pl::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class DesktopTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped()) return;
    displayErrors = 0;
    pl::setDisplayErrorSink(countError);
    other_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(other_, nullptr);
    pl::WindowClass wc;
    wc.name = "Black";
    wc.proc = pl::defaultWindowProc;
    wc.background = pl::rgb(0, 0, 0);
    ASSERT_TRUE(pl::registerClass(wc));
  }
  void TearDown() override {
    if (other_) XCloseDisplay(other_);
    pl::setDisplayErrorSink(nullptr);
    X11Test::TearDown();
  }

  pl::Window framed(const char* title, const pl::Rect& r, pl::Window owner = pl::kNoWindow) {
    pl::CreateParams p;
    p.className = "Black";
    p.title = title;
    p.style = pl::ws::overlappedWindow | pl::ws::visible;
    p.parent = owner;
    p.x = r.left;
    p.y = r.top;
    p.width = r.width();
    p.height = r.height();
    return pl::createWindow(p);
  }

  // The server shows the window's client area where the window layer has it.
  bool shownWhereItIs(pl::Window w, const char* title) {
    pl::test::syncDisplay();
    XSync(other_, False);
    const ::Window xw = xWindowNamed(other_, DefaultRootWindow(other_), title);
    if (!xw) return false;
    const pl::Point o = pl::clientToScreen(w, {0, 0});
    const pl::Rect c = pl::clientRect(w);
    return serverRect(other_, xw) == pl::Rect{o.x, o.y, o.x + c.right, o.y + c.bottom};
  }

  // Pixels of the client area on the server that are not black.
  int litPixels(pl::Window w) {
    pl::test::syncDisplay();
    const pl::Point o = pl::clientToScreen(w, {0, 0});
    const pl::Rect c = pl::clientRect(w);
    XImage* shot =
        XGetImage(other_, DefaultRootWindow(other_), o.x, o.y, static_cast<unsigned>(c.right),
                  static_cast<unsigned>(c.bottom), AllPlanes, ZPixmap);
    if (!shot) return -1;
    int lit = 0;
    for (int y = 0; y < c.bottom; ++y)
      for (int x = 0; x < c.right; ++x) lit += (XGetPixel(shot, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(shot);
    return lit;
  }

  ::Display* other_ = nullptr;
};

TEST_F(DesktopTest, DialogStacksOverItsOwnerWithoutErrors) {
  const pl::Window main = framed("yv-desk-main", {50, 50, 650, 500});
  const pl::Window dialog = framed("yv-desk-dialog", {150, 150, 450, 350}, main);
  ASSERT_NE(dialog, pl::kNoWindow);
  settle();
  for (int i = 0; i < 3; ++i) {
    pl::bringToTop(main);
    settle(100);
    pl::bringToTop(dialog);
    settle(100);
  }
  pl::test::syncDisplay();
  XSync(other_, False);
  EXPECT_EQ(displayErrors, 0);
  const ::Window mainX = xWindowNamed(other_, DefaultRootWindow(other_), "yv-desk-main");
  const ::Window dialogX = xWindowNamed(other_, DefaultRootWindow(other_), "yv-desk-dialog");
  ASSERT_NE(dialogX, 0u);
  ::Window ownerX = 0;
  ASSERT_TRUE(XGetTransientForHint(other_, dialogX, &ownerX));
  EXPECT_EQ(ownerX, mainX);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(other_, dialogX, XInternAtom(other_, "_NET_WM_WINDOW_TYPE", False), 0, 1,
                     False, XA_ATOM, &type, &format, &n, &after, &data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(*reinterpret_cast<Atom*>(data),
            XInternAtom(other_, "_NET_WM_WINDOW_TYPE_DIALOG", False));
  XFree(data);
}

TEST_F(DesktopTest, AFramedDialogKeepsTheClientAreaItWasMadeFor) {
  const pl::Window main = framed("yv-desk-owner", {50, 50, 650, 500});
  const pl::Rect outer =
      pl::adjustWindowRect({200, 200, 500, 400}, pl::ws::overlappedWindow, false);
  const pl::Window dialog = framed("yv-desk-framed", outer, main);
  ASSERT_NE(dialog, pl::kNoWindow);
  settle();
  ASSERT_TRUE(pumpUntil([&] { return shownWhereItIs(dialog, "yv-desk-framed"); }, 5000));
  EXPECT_EQ(pl::clientRect(dialog), (pl::Rect{0, 0, 300, 200}));
}

TEST_F(DesktopTest, ClosedAndMadeAgainAtItsRectangleItComesBackThere) {
  pl::Rect asked{60, 80, 560, 480};
  for (int start = 0; start < 3; ++start) {
    const pl::Window w = framed("yv-desk-place", asked);
    ASSERT_NE(w, pl::kNoWindow);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return shownWhereItIs(w, "yv-desk-place"); }, 5000))
        << "start " << start;
    const pl::Rect now = pl::windowRect(w);
    EXPECT_TRUE(near(now, asked)) << "start " << start << ": " << text(now) << " asked "
                                  << text(asked);
    asked = now;  // what a program saves on the way out and asks for next time
    pl::destroyWindow(w);
    settle(100);
  }
}

// Toolboxes are hidden and shown again at once while a dialog of a command
// comes and goes; under a window manager each show must leave the window on
// the screen, however little time the manager had to let it go.
TEST_F(DesktopTest, ShownOrHiddenAgainAtOnceItEndsAsTheProgramHasIt) {
  for (const std::uint32_t exStyle : {0u, pl::wsx::toolWindow}) {
    pl::CreateParams p;
    p.className = "Black";
    p.title = "yv-desk-again";
    p.style = pl::ws::overlappedWindow | pl::ws::visible;
    p.exStyle = exStyle;
    p.x = 100;
    p.y = 100;
    p.width = 200;
    p.height = 150;
    const pl::Window w = pl::createWindow(p);
    ASSERT_NE(w, pl::kNoWindow);
    settle();
    ::Window xw = 0;
    ASSERT_TRUE(pumpUntil(
        [&] { return (xw = xWindowNamed(other_, DefaultRootWindow(other_), "yv-desk-again")); },
        5000));
    const auto viewable = [&] {
      pl::test::syncDisplay();
      XWindowAttributes a{};
      return XGetWindowAttributes(other_, xw, &a) && a.map_state == IsViewable;
    };
    // Shown again at once, and after the manager had a few milliseconds:
    // at some point of its letting go the window is mapped again.
    for (int round = 0; round < 24; ++round) {
      pl::showWindow(w, pl::sw::hide);
      pl::test::syncDisplay();
      if (round > 0) pumpUntil([] { return false; }, round % 8);
      pl::showWindow(w, pl::sw::show);
      pl::test::syncDisplay();
      ASSERT_TRUE(pumpUntil(viewable, 5000)) << "round " << round << " exStyle " << exStyle;
    }
    // Shown and hidden again before the manager framed it: it stays hidden.
    for (int round = 0; round < 8; ++round) {
      pl::showWindow(w, pl::sw::hide);
      ASSERT_TRUE(pumpUntil([&] { return !viewable(); }, 5000)) << "round " << round;
      settle(50);
      pl::showWindow(w, pl::sw::show);
      pl::test::syncDisplay();
      if (round > 0) pumpUntil([] { return false; }, round % 4);
      pl::showWindow(w, pl::sw::hide);
      pl::test::syncDisplay();
      settle(300);
      EXPECT_FALSE(viewable()) << "shown and hidden, round " << round << " exStyle " << exStyle;
      pl::showWindow(w, pl::sw::show);
      ASSERT_TRUE(pumpUntil(viewable, 5000)) << "round " << round;
    }
    EXPECT_EQ(displayErrors, 0);
    pl::destroyWindow(w);
    settle(100);
  }
}

TEST_F(DesktopTest, ResizedSmallAndLargeTheClientAreaIsShownWhole) {
  const pl::Window w = framed("yv-desk-size", {40, 40, 640, 520});
  settle();
  for (const pl::Rect r :
       {pl::Rect{40, 40, 240, 190}, pl::Rect{20, 30, 1020, 830}, pl::Rect{100, 60, 420, 300}}) {
    pl::moveWindow(w, r.left, r.top, r.width(), r.height());
    settle(200);
    ASSERT_TRUE(pumpUntil([&] { return shownWhereItIs(w, "yv-desk-size"); }, 5000)) << text(r);
    EXPECT_TRUE(near(pl::windowRect(w), r)) << text(pl::windowRect(w)) << " asked " << text(r);
    EXPECT_EQ(litPixels(w), 0) << text(r);
  }
  EXPECT_EQ(displayErrors, 0);
}

TEST_F(DesktopTest, APingComesBackToTheRootAndTheWindowNamesItsProcess) {
  const pl::Window w = framed("yv-desk-ping", {60, 60, 360, 260});
  settle();
  const ::Window root = DefaultRootWindow(other_);
  const ::Window xw = xWindowNamed(other_, root, "yv-desk-ping");
  ASSERT_NE(xw, 0u);
  const auto atom = [&](const char* name) { return XInternAtom(other_, name, False); };
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(other_, xw, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &n,
                     &after, &data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(*reinterpret_cast<long*>(data), ::getpid());
  XFree(data);

  XSelectInput(other_, root, SubstructureNotifyMask);
  constexpr long kStamp = 4711;
  XEvent ping{};
  ping.xclient.type = ClientMessage;
  ping.xclient.window = xw;
  ping.xclient.message_type = atom("WM_PROTOCOLS");
  ping.xclient.format = 32;
  ping.xclient.data.l[0] = static_cast<long>(atom("_NET_WM_PING"));
  ping.xclient.data.l[1] = kStamp;
  ping.xclient.data.l[2] = static_cast<long>(xw);
  XSendEvent(other_, xw, False, NoEventMask, &ping);
  XFlush(other_);
  bool answered = false;
  pumpUntil(
      [&] {
        XEvent ev;
        while (XCheckTypedWindowEvent(other_, root, ClientMessage, &ev))
          answered = answered || (ev.xclient.data.l[1] == kStamp &&
                                  ev.xclient.data.l[2] == static_cast<long>(xw));
        return answered;
      },
      5000);
  EXPECT_TRUE(answered);
  pl::destroyWindow(w);
}

}  // namespace
