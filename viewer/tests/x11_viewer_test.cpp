// The real vuzo3d on the test display (YV_TEST_DISPLAY, an Xvfb that
// scripts/test starts) with Mesa's software OpenGL through GLX: its window
// as configured, keys sent with xdotool, the close box, a second viewer
// replacing the first, its pictures after keys and the wheel and its pop-up
// menu against their references, and the control-panel library's print
// panel over the viewer's window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "platform/window/test.h"
#include "viewer/image.h"
#include "viewer/tests/viewer_test_support.h"

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>   // NOLINT(build/include_order)
#include <X11/Xutil.h>  // NOLINT(build/include_order)

namespace vz {
namespace {

std::string shell(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// An X error (a window gone meanwhile) makes the capture fail instead of
// ending the test program.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The picture of a shown window ("root" for the screen), read from the
// server with XGetImage: no tool in between that could grab the server and
// wait for an event (ImageMagick's import did so now and then, which froze
// the display). False when the window is not shown or is gone.
bool capture(const std::string& displayName, const std::string& window, pl::Surface& picture) {
  Display* display = XOpenDisplay(displayName.c_str());
  if (display == nullptr) return false;
  const auto previous = XSetErrorHandler(ignoreXError);
  const ::Window id =
      window == "root" ? DefaultRootWindow(display) : std::stoul(window, nullptr, 0);
  XWindowAttributes a{};
  bool read = false;
  if (XGetWindowAttributes(display, id, &a) != 0 && a.map_state == IsViewable) {
    if (XImage* image = XGetImage(display, id, 0, 0, static_cast<unsigned>(a.width),
                                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap)) {
      picture = pl::Surface(a.width, a.height, 0);
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          picture.setPixel(x, y, static_cast<pl::Pixel>(XGetPixel(image, x, y) & 0xFFFFFFu));
      XDestroyImage(image);
      read = true;
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return read;
}

class X11ViewerTest : public test::ViewerFolder {
 protected:
  void SetUp() override {
    test::ViewerFolder::SetUp();
    const char* display = std::getenv("YV_TEST_DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
    if (shell("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is missing";
    display_ = display;
    ::mkdir(path("run").c_str(), 0700);
    config_ = path("VUZO3D.INI");
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/INIFILES/VUZO3D.INI", config_);
    set("SYSTEM", "window_title", "VZ" + std::to_string(::getpid()));
    set("SYSTEM", "window_mode", "1");
    set("SYSTEM", "window_width", "320");
    set("SYSTEM", "window_height", "240");
    set("SYSTEM", "background_color", "0.2, 0.4, 0.6");
    test::writeText(path("view.sh"), "#!/bin/sh\ncd '" + folder_ + "' && XDG_RUNTIME_DIR='" +
                                         path("run") + "' DISPLAY='" + display_ +
                                         "' YV_HEADLESS= exec '" + YV_INSTALL_DIR +
                                         "/vuzo3d_c/vuzo3d.exe' -c='" + config_ + "' \"$@\" >>'" +
                                         path("out.txt") + "' 2>&1\n");
    ::chmod(path("view.sh").c_str(), 0700);
  }
  void set(const std::string& section, const std::string& key, const std::string& value) {
    pl::profileWrite(config_, section, key, value);
  }
  std::string get(const std::string& section, const std::string& key) const {
    return pl::profileGetString(config_, section, key, "");
  }
  std::string env() const { return "DISPLAY=" + display_ + " "; }
  // Starts the viewer and gives its window once it is shown.
  std::string start(pl::Process& viewer) {
    if (!viewer.start({path("view.sh")})) return "";
    std::string window;
    for (int i = 0; i < 150 && window.empty(); ++i) {
      window = shell(env() + "xdotool search --name '^" + get("SYSTEM", "window_title") +
                     "$' 2>/dev/null | head -n1");
      if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Found by its name, the window may not be shown yet (a window manager
    // maps it in its own time): keys and pictures need it shown.
    for (int i = 0; i < 150 && !window.empty() && !viewable(window); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return window;
  }
  bool viewable(const std::string& window) {
    return !shell(env() + "xwininfo -id " + window + " 2>/dev/null | grep IsViewable").empty();
  }
  // Keys go to the window with the input focus: it is given to the window,
  // and asked again until the server reports it there (on a loaded machine
  // the window manager may still be handing the focus to a window it has
  // just framed), so no key lands elsewhere.
  void keys(const std::string& window, const std::string& names) {
    for (int i = 0; i < 50; ++i) {
      shell(env() + "xdotool windowfocus " + window + " 2>/dev/null");
      if (shell(env() + "xdotool getwindowfocus 2>/dev/null") == window) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    shell(env() + "xdotool key --delay 50 " + names);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  // What a window manager's close box sends.
  void closeBox(const std::string& window) {
    Display* display = XOpenDisplay(display_.c_str());
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
  }
  int waitEnd(pl::Process& viewer) {
    const auto code = viewer.waitFor(20000);
    return code ? *code : -2;
  }

  std::string display_, config_;
};

TEST_F(X11ViewerTest, WindowShowsTheModelOnItsBackgroundAndEscapeCopiesTheSettingsBack) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  // The first frame may come well after the window is shown (software
  // OpenGL, a sanitizer build, a loaded machine): take pictures until the
  // background shows, for a while.
  pl::Surface picture;
  for (int i = 0; i < 100; ++i) {
    if (capture(display_, window, picture) && picture.width() == 320 &&
        picture.pixel(2, 2) == 0x336699u)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_EQ(picture.width(), 320);
  EXPECT_EQ(picture.height(), 240);
  EXPECT_EQ(picture.pixel(2, 2), 0x336699u) << "the background around the model";
  EXPECT_NE(picture.pixel(160, 120), 0x336699u) << "the model is drawn in the middle";
  keys(window, "alt+1 Escape");  // full screen writes window_mode 0
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
  EXPECT_EQ(get("SYSTEM", "window_mode"), "0");
  EXPECT_EQ(get("SYSTEM", "TempMenuWorks"), "1");
}

TEST_F(X11ViewerTest, TheCloseBoxIsAnOrderlyEnd) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  keys(window, "alt+1");
  closeBox(window);
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
  EXPECT_EQ(get("SYSTEM", "window_mode"), "0");
}

TEST_F(X11ViewerTest, ASecondViewerReplacesTheFirst) {
  pl::Process first;
  const std::string window = start(first);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  keys(window, "alt+1");
  pl::Process second;
  ASSERT_TRUE(second.start({path("view.sh")}));
  // The first ends in order, its settings copied back before the second's copy.
  EXPECT_EQ(waitEnd(first), 0) << test::readText(path("out.txt"));
  // The server may give the new window the old one's id.
  std::string replacement;
  for (int i = 0; i < 150 && replacement.empty(); ++i) {
    replacement = shell(env() + "xdotool search --name '^" + get("SYSTEM", "window_title") +
                        "$' 2>/dev/null | head -n1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(replacement.empty());
  EXPECT_NE(test::readText(path("out.txt")).find("prevHWND: " + window + "\n"), std::string::npos)
      << test::readText(path("out.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  keys(replacement, "Escape");
  EXPECT_EQ(waitEnd(second), 0) << test::readText(path("out.txt"));
  // The second started full screen from the first's setting and kept it.
  EXPECT_EQ(get("SYSTEM", "window_mode"), "0");
}

TEST_F(X11ViewerTest, ARecordOfAViewerThatIsGoneDoesNotStopTheStart) {
  // The record names a running process that is no viewer (its number was
  // given again) and a window that no longer exists.
  pl::Process other;
  ASSERT_TRUE(other.start({"sleep", "30"}));
  test::writeText(path("run") + "/vuzo3d.lock", std::to_string(other.pid()) + " 4242\n");
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  keys(window, "Escape");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
  ::kill(other.pid(), SIGTERM);
  other.wait();
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

class X11ViewerMenuTest : public X11ViewerTest {
 protected:
  // A picture of the window, asked again for a while when it is not shown
  // (a window manager may still be mapping it on a loaded machine).
  void shoot(const std::string& window, pl::Surface& picture) {
    bool read = false;
    for (int i = 0; i < 50 && !read; ++i) {
      read = capture(display_, window, picture);
      if (!read) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(read) << "no picture of window " << window;
  }
  // The first of freeglut's menu windows that is shown, or empty.
  std::string shownMenu() {
    return shell("export " + env() +
                 "; for w in $(xwininfo -root -children | sed -n 's/^ "
                 "*\\(0x[0-9a-f]*\\) \"freeglut menu\".*/\\1/p'); do "
                 "xwininfo -id $w | grep -q IsViewable && echo $w; done | head -n1");
  }
  // The shown menu window, waited for a few seconds; empty when none shows.
  std::string waitForMenu(int tries = 25) {
    std::string menu;
    for (int i = 0; i < tries && menu.empty(); ++i) {
      menu = shownMenu();
      if (menu.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return menu;
  }
  bool menuMapped() { return !waitForMenu().empty(); }
  // Pictures until the first frame shows the background beside the icons.
  void waitForFrame(const std::string& window, pl::Surface& picture) {
    for (int i = 0; i < 100; ++i) {
      shoot(window, picture);
      if (picture.width() == 320 && picture.pixel(2, 2) == 0x336699u) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
};

TEST_F(X11ViewerMenuTest, TheMenuShowsItsEntriesAsTheReference) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface frame;
  waitForFrame(window, frame);
  shell(env() + "xdotool mousemove --window " + window + " 20 70 mousedown 3");
  const std::string menu = waitForMenu(50);
  EXPECT_FALSE(menu.empty()) << "the right button opens the menu";
  if (!menu.empty()) {
    // freeglut may show the menu before it has drawn it whole; the pointer
    // held over an entry has it drawn again, with that entry lit. Pictures are
    // taken until two in a row agree and the menu's grey shows.
    shell(env() + "xdotool mousemove --window " + menu + " 60 90");
    pl::Surface picture, last;
    bool settled = false;
    for (int i = 0; i < 50 && !settled; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      shell(env() + "xdotool mousemove --window " + menu + " 60 " + (i % 2 == 0 ? "91" : "90"));
      if (!capture(display_, menu, picture)) continue;
      settled = picture.width() > 40 && picture.height() > 40 &&
                picture.pixel(picture.width() - 5, 5) != 0 && last.width() == picture.width() &&
                last.height() == picture.height() && pl::test::differingPixels(picture, last) == 0;
      last = picture;
    }
    EXPECT_TRUE(settled) << "the menu's picture did not settle";
    EXPECT_EQ(
        pl::test::differenceFromReference(picture, std::string(YV_TEST_DATA) + "/x11_menu.png"),
        "");
  }
  // Released outside the menu, the button chooses nothing; the viewer ends
  // whatever the pictures showed.
  shell(env() + "xdotool mousemove --window " + window + " 300 220 mouseup 3");
  closeBox(window);
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
}

// The viewer's own window after keys and the wheel, shot once its picture
// has settled (two equal pictures in a row), against its references.
class X11ViewerPictureTest : public X11ViewerMenuTest {
 protected:
  // Pictures until two in a row agree, for a while; false when none do.
  bool settledShot(const std::string& window, pl::Surface& picture) {
    pl::Surface last;
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      shoot(window, picture);
      if (last.width() == picture.width() && last.height() == picture.height() &&
          pl::test::differingPixels(picture, last) == 0)
        return true;
      last = picture;
    }
    return false;
  }
  static std::string reference(const std::string& name) {
    return std::string(YV_TEST_DATA) + "/" + name + ".png";
  }
};

TEST_F(X11ViewerPictureTest, TurnedMovedResetAndAGroupHiddenAsTheReferences) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface first;
  waitForFrame(window, first);
  ASSERT_TRUE(settledShot(window, first)) << "the first picture did not settle";
  // Turned and tilted by keys, the camera moved by the wheel and Page Up.
  keys(window, "shift+Right shift+Right shift+Up");
  shell(env() + "xdotool mousemove --window " + window + " 160 120 click 4");
  keys(window, "Page_Up");
  pl::Surface turned;
  EXPECT_TRUE(settledShot(window, turned)) << "the turned picture did not settle";
  EXPECT_EQ(pl::test::differenceFromReference(turned, reference("x11_turned")), "");
  // Home brings the first picture back; then display group 0 is hidden.
  keys(window, "Home");
  pl::Surface home;
  EXPECT_TRUE(settledShot(window, home));
  EXPECT_EQ(pl::test::differingPixels(first, home), 0) << "Home resets the view";
  keys(window, "0");
  pl::Surface hidden;
  EXPECT_TRUE(settledShot(window, hidden)) << "the picture with a group hidden did not settle";
  EXPECT_EQ(pl::test::differenceFromReference(hidden, reference("x11_group_hidden")), "");
  EXPECT_GT(pl::test::differingPixels(home, hidden), 100) << "the hidden group is not drawn";
  keys(window, "Escape");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
}

TEST_F(X11ViewerMenuTest, AClickOnTheExitIconEndsTheViewer) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface picture;
  waitForFrame(window, picture);
  EXPECT_NE(picture.pixel(280, 20), 0x336699u) << "the exit icon at the top right";
  shell(env() + "xdotool mousemove --window " + window + " 280 20 click 1");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
  EXPECT_EQ(get("SYSTEM", "TempMenuWorks"), "1");
}

TEST_F(X11ViewerMenuTest, F2OpensTheMenu) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface before;
  waitForFrame(window, before);
  keys(window, "F2");
  EXPECT_TRUE(menuMapped()) << "F2 opens the menu";
  keys(window, "Escape");  // the viewer's own key: it ends
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
}

TEST_F(X11ViewerMenuTest, TheRightButtonOpensTheMenu) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface before;
  waitForFrame(window, before);
  auto menuShown = [&] {
    // The menu is a window of its own over the viewer's: the screen there
    // differs from the viewer's own frame.
    for (int i = 0; i < 25; ++i) {
      pl::Surface screen;
      if (capture(display_, "root", screen)) {
        const std::string where =
            shell(env() + "xdotool getwindowgeometry " + window +
                  " | sed -n 's/.*Position: \\([0-9]*\\),\\([0-9]*\\).*/\\1 \\2/p'");
        int x = 0, y = 0;
        std::sscanf(where.c_str(), "%d %d", &x, &y);
        int differing = 0;
        for (int dy = 60; dy < 100; ++dy)
          for (int dx = 2; dx < 60; ++dx)
            if (x + dx < screen.width() && y + dy < screen.height() &&
                screen.pixel(x + dx, y + dy) != before.pixel(dx, dy))
              ++differing;
        if (differing > 100) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  };
  shell(env() + "xdotool mousemove --window " + window + " 20 70 mousedown 3");
  EXPECT_TRUE(menuShown()) << "the right button opens the menu";
  EXPECT_TRUE(menuMapped()) << "one of freeglut's menu windows is shown";
  shell(env() + "xdotool mouseup 3");
  closeBox(window);
  waitEnd(viewer);
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

class X11WalkTest : public X11ViewerMenuTest {};

TEST_F(X11WalkTest, TheWalkIconAndAWalkByKeys) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  pl::Surface model;
  waitForFrame(window, model);
  shell(env() + "xdotool mousemove --window " + window + " 84 25 click 1");
  // The walk view's own camera: another picture than the model view's, once
  // the click has been taken (a loaded machine may take a while).
  pl::Surface walk;
  for (int i = 0; i < 25; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shoot(window, walk);
    if (pl::test::differingPixels(model, walk) > 100) break;
  }
  EXPECT_GT(pl::test::differingPixels(model, walk), 100);
  keys(window, "shift+Down shift+Down a Left");
  pl::Surface walked;
  for (int i = 0; i < 25; ++i) {
    shoot(window, walked);
    if (pl::test::differingPixels(walk, walked) > 100) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_GT(pl::test::differingPixels(walk, walked), 100);
  pl::test::writePng(walked, path("walked.png"));
  keys(window, "Escape");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
  // The orderly exit wrote the photo view's fit and the shadow polygon.
  EXPECT_EQ(get("SCENE2D", "NumShadowPoints"), "0");
  EXPECT_NE(get("SCENE2D", "FrustumRectX"), "");
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

// The control-panel library's dialogs on the display: they belong to the
// viewer's window (transient for it) and come up centred over it.
class X11PaneloTest : public X11ViewerTest {
 protected:
  // The shown window with that exact title, "" when none shows in time
  // (30 s: a loaded machine or a sanitizer build renders slowly).
  std::string shownWindow(const std::string& title) {
    for (int i = 0; i < 300; ++i) {
      const std::string found = shell(env() + "xdotool search --onlyvisible --name '^" + title +
                                      "$' 2>/dev/null | head -n1");
      if (!found.empty()) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }
  // Where the server shows an X window: left, top, width, height.
  static std::array<int, 4> placeOf(Display* display, unsigned long window) {
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
  }
};

TEST_F(X11PaneloTest, ThePrintPanelBelongsToTheViewerWindowAndEnterClosesIt) {
  pl::Process viewer;
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  keys(window, "ctrl+p");
  const std::string panel = shownWindow("Vuzo 3D output control panel");
  ASSERT_FALSE(panel.empty()) << test::readText(path("out.txt"));
  Display* display = XOpenDisplay(display_.c_str());
  ASSERT_NE(display, nullptr);
  ::Window owner = 0;
  EXPECT_TRUE(XGetTransientForHint(display, std::stoul(panel), &owner));
  EXPECT_EQ(owner, std::stoul(window));
  const auto viewerPlace = placeOf(display, std::stoul(window));
  const auto panelPlace = placeOf(display, std::stoul(panel));
  XCloseDisplay(display);
  // Centred across; its caption above the shown client area puts that a
  // little below the middle.
  const int viewerX = viewerPlace[0] + viewerPlace[2] / 2,
            viewerY = viewerPlace[1] + viewerPlace[3] / 2;
  const int panelX = panelPlace[0] + panelPlace[2] / 2, panelY = panelPlace[1] + panelPlace[3] / 2;
  EXPECT_LE(std::abs(panelX - viewerX), 2) << panelX << " against " << viewerX;
  EXPECT_GE(panelY, viewerY);
  EXPECT_LE(panelY, viewerY + 32) << panelY << " against " << viewerY;
  // The panel has no Cancel (Escape leaves it open): Enter presses Close.
  keys(panel, "Return");
  bool closed = false;
  for (int i = 0; i < 50 && !closed; ++i) {
    closed = shell(env() +
                   "xdotool search --onlyvisible --name '^Vuzo 3D output control panel$' "
                   "2>/dev/null")
                 .empty();
    if (!closed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(closed) << "Close ends the panel";
  keys(window, "Escape");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));
}

// Print to the "PostScript file" printer and Save JPG into a folder of the
// test's own, all by keys on the panel and its dialogs: the page and the
// picture of the view are written, and the picture's name is kept.
TEST_F(X11PaneloTest, PrintThenSaveJpgByKeysWriteThePageAndThePicture) {
  std::filesystem::create_directories(path("pictures"));
  const std::string jpeg = path("pictures/view.jpg"), page = path("pictures/page.ps");
  set("SYSTEM", "default_jpg_file", jpeg);
  pl::Process viewer;
  // A viewer left with a dialog open by a failed step would take the keys
  // of the next test's: it ends with the test.
  struct EndsWithTheTest {
    pl::Process& viewer;
    ~EndsWithTheTest() {
      if (viewer.running()) ::kill(viewer.pid(), SIGTERM);
      viewer.waitFor(5000);
    }
  } ends{viewer};
  const std::string window = start(viewer);
  ASSERT_FALSE(window.empty()) << test::readText(path("out.txt"));
  keys(window, "ctrl+p");
  const std::string panel = shownWindow("Vuzo 3D output control panel");
  ASSERT_FALSE(panel.empty()) << test::readText(path("out.txt"));
  keys(panel, "alt+p");
  const std::string print = shownWindow("Print");
  ASSERT_FALSE(print.empty()) << "Print asks for the printer and the pages";
  keys(print, "Return");
  const std::string file = shownWindow("Print to File");
  ASSERT_FALSE(file.empty()) << "the file printer asks for its file";
  shell(env() + "xdotool type --delay 20 '" + page + "'");
  keys(file, "Return");
  // The job has ended when its file holds the trailer; only then does the
  // panel take keys again (the file exists from the job's start).
  const auto pageWritten = [&] {
    return std::filesystem::exists(page) && test::readText(page).find("%%EOF") != std::string::npos;
  };
  for (int i = 0; i < 900 && !pageWritten(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(pageWritten()) << test::readText(path("out.txt"));
  ASSERT_FALSE(shownWindow("Vuzo 3D output control panel").empty());
  // Print kept the focus on its button; Save JPG is the next (its letter
  // is Print Setup's as well).
  keys(panel, "Tab space");
  const std::string setup = shownWindow("Picture Setup Dialog");
  ASSERT_FALSE(setup.empty()) << "Save JPG asks for the picture";
  keys(setup, "Return");
  for (int i = 0; i < 100 && !std::filesystem::exists(jpeg); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string back = shownWindow("Vuzo 3D output control panel");
  ASSERT_FALSE(back.empty());
  keys(back, "alt+c");  // Close (Return would press the focused Save JPG)
  keys(window, "Escape");
  EXPECT_EQ(waitEnd(viewer), 0) << test::readText(path("out.txt"));

  const std::string text = test::readText(page);
  EXPECT_EQ(text.rfind("%!PS-Adobe-3.0\n%%Title: (Vuzo3D printing)\n", 0), 0u);
  EXPECT_NE(text.find(" yvimage\n"), std::string::npos);
  EXPECT_NE(text.find("%%Pages: 1\n%%EOF\n"), std::string::npos);
  CJpegImage picture;
  ASSERT_EQ(picture.readJpegFile(jpeg), "");
  pl::Surface shown(picture.width(), picture.height(), 0);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      // RGBA rows, bottom row first.
      const std::uint8_t* p =
          picture.pixels() + (std::size_t(picture.height() - 1 - y) * picture.width() + x) * 4;
      shown.setPixel(x, y, pl::Pixel{p[0]} << 16 | pl::Pixel{p[1]} << 8 | p[2]);
    }
  EXPECT_EQ(
      pl::test::differenceFromReference(shown, std::string(YV_TEST_DATA) + "/x11_saved_view.png"),
      "");
  // Kept for the next Save JPG, in the settings copied back at the exit.
  EXPECT_EQ(get("SYSTEM", "default_jpg_file"), jpeg);
}

}  // namespace
}  // namespace vz
