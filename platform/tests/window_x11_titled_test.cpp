// Top-level windows found by their exact title on a real X server: a
// window of another connection (another program) with a plain or a UTF-8
// title, through a window manager's frame when one runs.
#include <string>

#include "platform/tests/x11_fixture.h"

using namespace x11test;

namespace {

class TitledWindowTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped()) return;
    other_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    if (other_) {
      if (foreign_) XDestroyWindow(other_, foreign_);
      XCloseDisplay(other_);
    }
    X11Test::TearDown();
  }
  // A window of the other connection, shown, with the plain title (or the
  // UTF-8 one a toolkit sets).
  void showForeign(const char* title, bool utf8) {
    foreign_ = XCreateSimpleWindow(other_, DefaultRootWindow(other_), 10, 10, 120, 80, 0, 0, 0);
    if (utf8) {
      const Atom name = XInternAtom(other_, "_NET_WM_NAME", False);
      const Atom type = XInternAtom(other_, "UTF8_STRING", False);
      XChangeProperty(other_, foreign_, name, type, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(title),
                      static_cast<int>(std::string(title).size()));
    } else {
      XStoreName(other_, foreign_, title);
    }
    XMapWindow(other_, foreign_);
    XSync(other_, False);
  }

  ::Display* other_ = nullptr;
  ::Window foreign_ = 0;
};

TEST_F(TitledWindowTest, AnotherProgramsWindowIsFoundByItsExactTitle) {
  for (const bool utf8 : {false, true}) {
    EXPECT_FALSE(pl::titledTopLevelWindowShown("yv titled window"));
    showForeign("yv titled window", utf8);
    EXPECT_TRUE(pumpUntil([] { return pl::titledTopLevelWindowShown("yv titled window"); }, 5000))
        << (utf8 ? "UTF-8" : "plain");
    EXPECT_FALSE(pl::titledTopLevelWindowShown("yv titled"));
    XDestroyWindow(other_, foreign_);
    foreign_ = 0;
    XSync(other_, False);
  }
}

}  // namespace
