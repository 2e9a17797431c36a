// The widget classes the toolkit makes from the system's control classes, and
// the spin control on an edit box.
#include <string>

#include "gui/core_bridges.h"
#include "gui/frame_services.h"
#include "gui/tests/toolkit_fixture.h"
#include "gui/window_classes.h"
#include "platform/controls/up_down.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"

using guitest::ToolkitUp;

TEST_F(ToolkitUp, TheWidgetClassesExistWithoutTheCallerRegisteringControls) {
  // The fixture resets the window system, which forgets the control classes;
  // the toolkit's start registers them itself.
  const char* const widgets[] = {"ListBoxClass",   "StaticClass",        "ComboBoxClass",
                                 "EditBoxClass",   "PushButtonClass",    "OwnerButtonClass",
                                 "OwnerMenuClass", "ToolBoxButtonClass", "BitmapClass"};
  for (const char* name : widgets) EXPECT_TRUE(pl::classInfo(name).has_value()) << name;
  EXPECT_TRUE(pl::classInfo("msctls_updown32").has_value());
}

namespace {

pl::Window makeBuddy(int dialog) {
  pl::CreateParams p;
  p.className = "EditBoxClass";
  p.style = pl::ws::child | pl::ws::visible;
  p.x = 10;
  p.y = 10;
  p.width = 60;
  p.height = 20;
  p.parent = pl::Window{gxWindowHandle(dialog)};
  p.id = 10001;
  return pl::createWindow(p);
}

}  // namespace

TEST_F(ToolkitUp, ASpinControlStepsItsEditBoxThroughItsRange) {
  int dialog = gxCreateDialogWindow(1, 0, 0, 200, 100, 0, pl::ws::popup | pl::ws::visible, 0,
                                    nullptr, nullptr);
  pl::Window buddy = makeBuddy(dialog);
  ASSERT_NE(buddy, pl::kNoWindow);
  int spin = gxCreateSpin(dialog, static_cast<GxHandle>(buddy), 16, 20, 0, 9, 7);
  ASSERT_GT(spin, kMainWindowIndex);
  pl::Window w{gxWindowHandle(spin)};
  EXPECT_EQ(pl::classNameOf(w), "msctls_updown32");
  EXPECT_EQ(pl::idOf(w), spin);  // the control id is the window-table index
  EXPECT_EQ(pl::sendMessage(w, pl::udm::getBuddy, 0, 0), static_cast<pl::LResult>(buddy));
  EXPECT_EQ(pl::sendMessage(w, pl::udm::getRange, 0, 0),
            static_cast<pl::LResult>(pl::makeLong(9, 0)));
  EXPECT_EQ(pl::windowText(buddy), "7");
  // It sits at the buddy's right edge.
  EXPECT_EQ(pl::windowRect(w).left, pl::windowRect(buddy).right);

  // The buddy's Up key steps the position; the range stops it at 9.
  pl::setFocus(buddy);
  for (int i = 0; i < 4; ++i) {
    pl::test::keyDown(pl::key::up);
    pl::test::keyUp(pl::key::up);
    drain();
  }
  EXPECT_EQ(pl::windowText(buddy), "9");
  EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(pl::sendMessage(w, pl::udm::getPos, 0, 0))), 9);
}

TEST_F(ToolkitUp, ASpinControlNeedsALiveParent) {
  EXPECT_EQ(gxCreateSpin(-1, 0, 16, 20, 0, 9, 0), -1);
  EXPECT_EQ(gxCreateSpin(gxWindowTable.count, 0, 16, 20, 0, 9, 0), -1);
}

namespace {

// The engine start reads its start files: it runs on a fresh copy of the
// shipped installation, never on the user's own folders (an unknown station
// there would end the whole test program).
class ShippedInstallation : public frametest::ShippedData {
 public:
  void TestBody() override {}
  using frametest::ShippedData::SetUp;
  using frametest::ShippedData::TearDown;
};

class EngineStartUp : public ToolkitUp {
 protected:
  void SetUp() override {
    ToolkitUp::SetUp();
    shipped_.SetUp();
    Find_Ini_File();
  }
  void TearDown() override {
    shipped_.TearDown();
    ToolkitUp::TearDown();
  }
  ShippedInstallation shipped_;
};

}  // namespace

TEST_F(EngineStartUp, TheEngineStartHasOneBodyUnderBothNames) {
  Init_Engine();
  EXPECT_EQ(yvCoreUp(), 1);
  EXPECT_TRUE(gxEngineUp());
}
