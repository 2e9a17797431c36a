// The engine's cursor routines: the kind kept, the link cursor only in
// hot-link mode, and nothing shown while screen output is suppressed.
#include <gtest/gtest.h>

#include "gui/gui_cursors.h"
#include "shell/cursor_services.h"
#include "symbols/symbol_services.h"

namespace {

class CursorServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetCursorState();
    Reference_Symbol_State.level = 0;
    Set_Cursor_Shape(0);
    Set_Wait_Cursor(0);
  }
  void TearDown() override {
    Reference_Symbol_State.level = 0;
    yv::resetCursorState();
  }
  static int busy() {
    int flag = 0;
    yvBusyCursorFlag(flag);
    return flag;
  }
};

TEST_F(CursorServicesTest, KindsAreKeptByTheirSizeAndShownOnTheDrawingWindow) {
  struct Case {
    int kind, kept, shown;
  } cases[] = {
      {1, 1, 1},  {-2, 2, 2},
      {0, 0, 0},  {4, 4, 0},  // the link cursor only while hot-link mode is ready
      {-4, 4, 0},
  };
  for (const auto& c : cases) {
    Set_Cursor_Shape(c.kind);
    EXPECT_EQ(yv::engineCursorKind(), c.kept) << c.kind;
    EXPECT_EQ(yv::drawingCursorKind(), c.shown) << c.kind;
  }
}

TEST_F(CursorServicesTest, NothingIsShownWhileAReferenceSymbolIsDrawn) {
  Reference_Symbol_State.level = 1;
  Set_Cursor_Shape(2);
  Set_Wait_Cursor(1);
  EXPECT_EQ(yv::engineCursorKind(), 2);  // kept all the same
  EXPECT_EQ(yv::drawingCursorKind(), 0);
  EXPECT_EQ(busy(), 0);
  Reference_Symbol_State.level = 0;
  Set_Wait_Cursor(1);
  EXPECT_EQ(busy(), 1);
  Set_Wait_Cursor(0);
  EXPECT_EQ(busy(), 0);
}

}  // namespace
