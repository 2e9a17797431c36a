// The main window on a real X display: it is created and shown, and a menu
// command chosen on it reaches the command path.
#include <cstdlib>

#include "gui/tests/toolkit_fixture.h"

namespace {

class MainWindowX11 : public guitest::Toolkit {
 protected:
  void SetUp() override {
    const char* d = std::getenv("YV_TEST_DISPLAY");
    if (!d || !*d) GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
    pl::test::reset();
    ASSERT_TRUE(pl::test::useX11(d)) << "cannot open " << d;
    guitest::resetToolkit();
    guitest::registerTestResources();
  }
};

}  // namespace

TEST_F(MainWindowX11, TheMainWindowIsShownAndAMenuChoiceReachesTheCommandPath) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_EQ(gxInitGUI(), 1);
  gxLoadMainMenu();
  pl::test::syncDisplay();
  EXPECT_TRUE(pl::isVisible(mainWindow()));
  EXPECT_EQ(gxFindWindow(hwndMain), kMainWindowIndex);

  ASSERT_TRUE(pl::test::chooseMenuItem(mainWindow(), guitest::kLineAddCommand));
  int index = 0, code = G_NONE, x = 0, y = 0;
  for (int i = 0; i < 20 && code != guitest::kLineAddCommand; ++i) gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kLineAddCommand);
  EXPECT_EQ(index, kMainWindowIndex);
  EXPECT_EQ(tcPopCode(), guitest::kLineAddCommand);
}
