// The symbol a symbol line type repeats, picked in the drawing: the
// reference is the picked symbol's number, the one the line type draws.
#include <gtest/gtest.h>

#include <string>

#include "console/locator_point.h"
#include "console/messages.h"
#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/symbol_makers.h"
#include "graphics/line_type_choice.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

namespace {

class LineTypeSymbolPoint : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    // World (0, 0) at device (10, 10).
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Wrapper_State = Point_Wrapper_State_Record{};
    wantInput();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    InputTest::TearDown();
  }
  // A left click at world (x, y).
  void clickAt(int x, int y) {
    const int cx = x + 10, cy = kHeight - 11 - y;
    move(cx, cy);
    press(1, cx, cy);
    release(1, cx, cy);
  }
};

TEST_F(LineTypeSymbolPoint, APickedSymbolIsNamedByItsNumber) {
  // Font 2 in the code word: the word itself is far above any reference.
  yv::test::symbolOver(100, 100, 110, 110);
  const int near = yv::test::symbolAt(50, 50, 2 * 65536 + 1);
  clickAt(50, 50);
  int reference = -1, status = -1;
  Choose_Line_Type_Symbol(yv::line_choice::kChoose, reference, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(reference, near);
}

}  // namespace
