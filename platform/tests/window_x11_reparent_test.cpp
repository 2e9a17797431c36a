// Re-parenting under a real X server: a top-level window docked into another
// leaves the server's top-level windows and its pixels show inside its new
// parent; undocked, it gets a server window of its own again.
#include <ctime>

#include "platform/tests/x11_fixture.h"

using namespace x11test;

namespace {

// The number of mapped children of the server's root window.
int mappedTopLevels(::Display* dpy) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n);
  int mapped = 0;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable) ++mapped;
  }
  if (children) XFree(children);
  return mapped;
}

std::uint32_t serverPixel(::Display* dpy, int x, int y) {
  XImage* shot = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!shot) return 0xFFFFFFFFu;
  const std::uint32_t p = XGetPixel(shot, 0, 0) & 0xFFFFFF;
  XDestroyImage(shot);
  return p;
}

TEST_F(X11Test, DockedWindowIsShownInsideItsNewParent) {
  const pl::Window main = popup(40, 40, 200, 120);
  ASSERT_NE(main, pl::kNoWindow);
  pl::WindowClass wc;
  wc.name = "Plain";
  wc.proc = pl::defaultWindowProc;
  wc.background = pl::rgb(10, 200, 30);
  ASSERT_TRUE(pl::registerClass(wc));
  pl::CreateParams p;
  p.className = "Plain";
  p.style = pl::ws::popup | pl::ws::visible;
  p.x = 400;
  p.y = 300;
  p.width = 30;
  p.height = 20;
  const pl::Window box = pl::createWindow(p);
  ASSERT_NE(box, pl::kNoWindow);
  pump();
  ::Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  const std::uint32_t green = pl::pixelOf(pl::rgb(10, 200, 30));
  ASSERT_TRUE(pumpUntil([&] { return serverPixel(other, 405, 305) == green; }, 10000));
  const int before = mappedTopLevels(other);

  ASSERT_TRUE(pl::setParent(box, main));
  pl::moveWindow(box, 100, 50, 30, 20);
  EXPECT_TRUE(pumpUntil([&] { return serverPixel(other, 145, 95) == green; }, 10000));
  EXPECT_TRUE(pumpUntil([&] { return mappedTopLevels(other) == before - 1; }, 10000));

  ASSERT_TRUE(pl::setParent(box, pl::kNoWindow));
  pl::moveWindow(box, 500, 300, 30, 20);
  EXPECT_TRUE(pumpUntil([&] { return mappedTopLevels(other) == before; }, 10000));
  EXPECT_TRUE(pumpUntil([&] { return serverPixel(other, 505, 305) == green; }, 10000));
  XCloseDisplay(other);
}

}  // namespace
