// The X11 backend under a real X server (the test display): what a window
// paints is what the server shows, and a click made through the server
// reaches the window procedure as a mouse message.
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/menu.h"
#include "platform/tests/x11_fixture.h"

extern char** environ;

using namespace x11test;

namespace {

TEST_F(X11Test, ServerScreenshotEqualsTheSurface) {
  const pl::Window w = popup(40, 50, 64, 32);
  ASSERT_NE(w, pl::kNoWindow);
  pump();
  pl::test::syncDisplay();
  const pl::Surface mine = pl::test::windowPixels(w);
  ASSERT_EQ(mine.width(), 64);

  ::Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  XImage* shot = nullptr;
  // The server may map the window a moment later; look until it matches.
  bool same = false;
  for (int attempt = 0; attempt < 50 && !same; ++attempt) {
    if (shot) XDestroyImage(shot);
    pl::test::syncDisplay();
    shot = XGetImage(other, DefaultRootWindow(other), 40, 50, 64, 32, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    same = true;
    for (int y = 0; y < 32 && same; ++y)
      for (int x = 0; x < 64 && same; ++x)
        same = (XGetPixel(shot, x, y) & 0xFFFFFF) == mine.pixel(x, y);
    if (!same) {
      struct timespec t {
        0, 20'000'000
      };
      nanosleep(&t, nullptr);
    }
  }
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      differing += (XGetPixel(shot, x, y) & 0xFFFFFF) != mine.pixel(x, y);
  EXPECT_EQ(differing, 0);
  XDestroyImage(shot);
  XCloseDisplay(other);
}

TEST_F(X11Test, ClickThroughTheServerReachesTheProcedure) {
  const pl::Window w = popup(200, 200, 100, 80);
  ASSERT_NE(w, pl::kNoWindow);
  pump();
  pl::test::syncDisplay();
  // The server maps the window a moment later (longer on a loaded machine):
  // click only once the window's own pixel shows at the click point.
  ::Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  const std::uint32_t expected = pl::test::windowPixels(w).pixel(30, 40);
  ASSERT_TRUE(pumpUntil(
      [&] {
        XImage* shot =
            XGetImage(other, DefaultRootWindow(other), 230, 240, 1, 1, AllPlanes, ZPixmap);
        const bool shown = shot && (XGetPixel(shot, 0, 0) & 0xFFFFFF) == expected;
        if (shot) XDestroyImage(shot);
        return shown;
      },
      10000));
  XCloseDisplay(other);
  const std::string env = "DISPLAY=" + display_;
  char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
  const char* argv[] = {"xdotool", "mousemove", "--sync", "230", "240", "click", "1", nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawnp(&pid, "xdotool", nullptr, nullptr, const_cast<char**>(argv), envp), 0)
      << "xdotool is needed (scripts/deps installs it)";
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto got = [&](std::uint32_t id) {
    for (const auto& l : log())
      if (l.id == id && l.window == w) return &l;
    return static_cast<const Logged*>(nullptr);
  };
  ASSERT_TRUE(pumpUntil([&] { return got(pl::msg::leftUp) != nullptr; }, 10000));
  const Logged* down = got(pl::msg::leftDown);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(down->lparam)), 30);
  EXPECT_EQ(pl::hiWord(static_cast<std::uintptr_t>(down->lparam)), 40);
  EXPECT_EQ(down->wparam, pl::mk::left);
}

// Runs xdotool with the arguments on the test display; waits when asked.
pid_t xdotool(const std::string& display, std::vector<std::string> args, bool wait) {
  const std::string env = "DISPLAY=" + display;
  char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
  std::vector<char*> argv{const_cast<char*>("xdotool")};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp) != 0) return -1;
  if (wait) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  }
  return pid;
}

TEST_F(X11Test, MenuBarIsShownAboveTheClientArea) {
  const pl::Menu file = pl::createPopupMenu();
  pl::appendMenu(file, pl::mf::string, 101, "&Open");
  pl::appendMenu(file, pl::mf::string, 102, "E&xit");
  const pl::Menu bar = pl::createMenu();
  pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(file), "&File");
  pl::CreateParams p;
  p.className = "Pattern";
  p.title = "menu test";
  p.style = pl::ws::overlappedWindow | pl::ws::visible;
  p.x = 300;
  p.y = 100;
  p.width = 240;
  p.height = 160;
  p.menu = bar;
  const pl::Window w = pl::createWindow(p);
  ASSERT_NE(w, pl::kNoWindow);
  pump();
  pl::test::syncDisplay();
  // The X window shows the bar above the client area. A window manager
  // may frame the window meanwhile (moving and sizing its client area), so
  // where the bar is and what it shows are read again each time.
  ASSERT_FALSE(pl::menuBarItemRect(w, 0).empty());
  ::Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  int differing = -1;
  ASSERT_TRUE(pumpUntil(
      [&] {
        pl::test::syncDisplay();
        const pl::Rect item = pl::menuBarItemRect(w, 0);
        const pl::Surface shown = pl::test::shownPixels(w);
        XImage* shot = XGetImage(other, DefaultRootWindow(other), item.left, item.top,
                                 static_cast<unsigned>(shown.width()),
                                 static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
        if (!shot) return false;
        differing = 0;
        for (int y = 0; y < shown.height(); ++y)
          for (int x = 0; x < shown.width(); ++x)
            differing += (XGetPixel(shot, x, y) & 0xFFFFFF) != shown.pixel(x, y);
        XDestroyImage(shot);
        return differing == 0;
      },
      10000))
      << differing << " pixels differ";
  XCloseDisplay(other);

  // Choosing from the drawn menus with the mouse is tested headless with
  // injected input: a click under a loaded server can reach the screen before
  // the drop-down is mapped, and the open menu would then wait for ever.
}

// A shown window with a caption at (100, 100), 200 x 150, settled where a
// window manager put it.
pl::Window titledWindow(X11Test& t, const char* title) {
  pl::CreateParams p;
  p.className = "Pattern";
  p.title = title;
  p.style = pl::ws::overlappedWindow | pl::ws::visible;
  p.x = 100;
  p.y = 100;
  p.width = 200;
  p.height = 150;
  const pl::Window w = pl::createWindow(p);
  if (w == pl::kNoWindow) return w;
  pump();
  pl::test::syncDisplay();
  if (std::getenv("YV_TEST_WINDOW_MANAGER") != nullptr) t.settle();
  return w;
}

TEST_F(X11Test, WindowFollowsAMoveMadeOnTheDisplay) {
  const pl::Window w = titledWindow(*this, "yv-move-test");
  ASSERT_NE(w, pl::kNoWindow);
  const bool framed = std::getenv("YV_TEST_WINDOW_MANAGER") != nullptr;
  const pl::Rect before = pl::clientRect(w);
  ASSERT_GT(
      xdotool(display_, {"search", "--sync", "--name", "yv-move-test", "windowmove", "400", "300"},
              true),
      0);
  // On a bare server the X window, which shows the client area, went
  // there; under a window manager its frame, which is the outer rectangle.
  const auto moved = [&] {
    if (framed) return pl::Point{pl::windowRect(w).left, pl::windowRect(w).top};
    return pl::clientToScreen(w, {0, 0});
  };
  ASSERT_TRUE(pumpUntil(
      [&] {
        return moved() == pl::Point{400, 300};
      },
      10000))
      << moved().x << "," << moved().y;
  EXPECT_EQ(pl::clientRect(w), before);  // moved, not sized
}

// The window the program made active has the keyboard of the display, also
// on a bare server and with the pointer nowhere near it.
TEST_F(X11Test, KeysReachTheActiveWindowWhereverThePointerIs) {
  const pl::Window w = titledWindow(*this, "yv-keyboard-test");
  ASSERT_NE(w, pl::kNoWindow);
  ASSERT_GT(xdotool(display_, {"mousemove", "1200", "1000"}, true), 0);
  pl::setActiveWindow(pl::kNoWindow);
  pl::setActiveWindow(w);
  pl::test::syncDisplay();
  log().clear();
  ASSERT_GT(xdotool(display_, {"key", "Escape"}, true), 0);
  EXPECT_TRUE(pumpUntil([&] {
    for (const auto& l : log())
      if (l.window == w && (l.id == pl::msg::keyDown || l.id == pl::msg::sysKeyDown) &&
          l.wparam == static_cast<pl::WParam>(pl::key::escape))
        return true;
    return false;
  })) << "Escape did not reach the window";
}

// A dialog closed by a key press goes before the key is let go: the
// release must not be lost with it, or the next press of that key, in the
// window that comes next, would be taken for the held key's repeat and
// dropped.
TEST_F(X11Test, AKeyLetGoAfterItsWindowWentIsPressedAgainInTheNext) {
  const pl::Window owner = titledWindow(*this, "yv-keys-owner");
  ASSERT_NE(owner, pl::kNoWindow);
  ASSERT_GT(xdotool(display_, {"mousemove", "1200", "1000"}, true), 0);
  const auto pressedInto = [&](pl::Window w) {
    return pumpUntil([&] {
      for (const auto& l : log())
        if (l.window == w && l.id == pl::msg::keyDown &&
            l.wparam == static_cast<pl::WParam>(pl::key::enter))
          return true;
      return false;
    });
  };
  const auto focusOn = [&](pl::Window w) {
    pl::setActiveWindow(w);
    pl::setFocus(w);
    pl::test::syncDisplay();
    if (std::getenv("YV_TEST_WINDOW_MANAGER") != nullptr) settle();
    log().clear();
  };
  const pl::Window first = titledWindow(*this, "yv-keys-first");
  focusOn(first);
  ASSERT_GT(xdotool(display_, {"keydown", "Return"}, true), 0);
  ASSERT_TRUE(pressedInto(first));
  pl::destroyWindow(first);  // the press closed it
  pl::test::syncDisplay();
  ASSERT_GT(xdotool(display_, {"keyup", "Return"}, true), 0);
  settle();
  const pl::Window next = titledWindow(*this, "yv-keys-next");
  focusOn(next);
  ASSERT_GT(xdotool(display_, {"key", "Return"}, true), 0);
  EXPECT_TRUE(pressedInto(next)) << "the press in the next window was taken for a repeat";
}

}  // namespace
