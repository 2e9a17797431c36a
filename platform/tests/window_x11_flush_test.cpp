// Flushing to a real X server: a change to one child window sends the server
// the pixels of its rectangle and nothing else, and the server shows them.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/tests/x11_fixture.h"

extern char** environ;

using namespace x11test;

namespace {

class X11Flush : public X11Test {
 protected:
  static pl::Window child(pl::Window parent, int x, int y, int w, int h) {
    return WindowTest::child(parent, x, y, w, h, 1, "Pattern");
  }
  // What the server shows at a screen point, read through a connection of
  // our own.
  std::uint32_t serverPixel(::Display* other, pl::Point at) {
    XImage* shot = XGetImage(other, DefaultRootWindow(other), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    const std::uint32_t p = shot ? XGetPixel(shot, 0, 0) & 0xFFFFFF : 0xFF000000u;
    if (shot) XDestroyImage(shot);
    return p;
  }

  // Shows a window with two children, then changes parts of them one at a
  // time: each change sends its rectangle's pixels in one image request.
  void changeChildrenOneByOne() {
    const pl::Window top = popup(60, 60, 320, 200);
    ASSERT_NE(top, pl::kNoWindow);
    const pl::Window a = child(top, 10, 10, 140, 100);
    const pl::Window b = child(top, 170, 10, 130, 150);
    ASSERT_NE(a, pl::kNoWindow);
    ASSERT_NE(b, pl::kNoWindow);
    // Shown once the server asked for the window and got it whole.
    ASSERT_TRUE(
        pumpUntil([] { return pl::test::displayTraffic().imageBytes >= 320u * 200 * 4; }, 10000));
    settle();
    pl::test::syncDisplay();
    ::Display* other = XOpenDisplay(display_.c_str());
    ASSERT_NE(other, nullptr);
    struct Case {
      pl::Window window;
      pl::Rect area;  // client coordinates
      pl::Colour colour;
    };
    const Case cases[] = {
        {a, {0, 0, 140, 100}, pl::rgb(250, 0, 0)},
        {b, {20, 30, 50, 40}, pl::rgb(0, 250, 0)},
        {b, {129, 149, 130, 150}, pl::rgb(0, 0, 250)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.area.left);
      const pl::test::DisplayTraffic before = pl::test::displayTraffic();
      const pl::Hdc dc = pl::getDC(c.window);
      const pl::Hbrush brush = pl::createSolidBrush(c.colour);
      pl::fillRect(dc, c.area, brush);
      pl::deleteObject(brush);
      pl::releaseDC(c.window, dc);
      pl::test::syncDisplay();
      const pl::test::DisplayTraffic after = pl::test::displayTraffic();
      const auto area = static_cast<std::uint64_t>(c.area.width() * c.area.height());
      EXPECT_EQ(after.imageBytes - before.imageBytes, area * 4);
      EXPECT_EQ(after.imageRequests - before.imageRequests, 1u);
      // A few requests besides the image's own at most (a sync, a flush).
      EXPECT_LE(after.requests - before.requests, 4u);
      const pl::Point corner = pl::clientToScreen(c.window, {c.area.left, c.area.top});
      EXPECT_EQ(serverPixel(other, corner), pl::pixelOf(c.colour));
      const pl::Point last = pl::clientToScreen(c.window, {c.area.right - 1, c.area.bottom - 1});
      EXPECT_EQ(serverPixel(other, last), pl::pixelOf(c.colour));
    }
    XCloseDisplay(other);
  }
};

TEST_F(X11Flush, AChangeToOneChildSendsOnlyItsRectangle) {
  changeChildrenOneByOne();
  if (HasFatalFailure()) return;
  // A local server takes the pixels from shared memory.
  EXPECT_TRUE(pl::test::displayTraffic().sharedMemory);
}

// A server without the shared memory extension gets the same rectangles in
// plain image requests.
TEST_F(X11Flush, WithoutSharedMemoryTheSameRectanglesGoInImageRequests) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {"Xvfb",       "-displayfd", "1",         "-screen", "0",    "640x480x24",
                        "-extension", "MIT-SHM",    "-nolisten", "tcp",     nullptr};
  pid_t server = -1;
  const int spawned =
      posix_spawnp(&server, "Xvfb", &files, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  ::close(fds[1]);
  char number[16] = {};
  if (spawned == 0) (void)!::read(fds[0], number, sizeof number - 1);
  ::close(fds[0]);
  if (spawned != 0 || number[0] < '0' || number[0] > '9') {
    if (server > 0) ::kill(server, SIGTERM);
    GTEST_SKIP() << "no Xvfb of our own";
  }
  display_ = ":" + std::to_string(std::atoi(number));
  if (pl::test::useX11(display_)) {
    EXPECT_TRUE(pl::registerClass([] {
      pl::WindowClass wc;
      wc.name = "Pattern";
      wc.proc = patternProc;
      wc.style = pl::cs::ownDC;
      wc.background = pl::rgb(0, 0, 0);
      return wc;
    }()));
    EXPECT_FALSE(pl::test::displayTraffic().sharedMemory);
    changeChildrenOneByOne();
  } else {
    ADD_FAILURE() << "cannot open " << display_;
  }
  pl::test::reset();
  ::kill(server, SIGTERM);
  ::waitpid(server, nullptr, 0);
}

}  // namespace
