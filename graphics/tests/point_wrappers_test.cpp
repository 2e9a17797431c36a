// The point-input wrappers read buttons and keys of the drawing window, keep
// the last and last picked points, anchor the rubber band and bend the
// cursor point to its constraint.
#include <algorithm>
#include <string>

#include "base/pending_calls.h"
#include "base/text_window.h"
#include "console/locator_point.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/auto_save.h"
#include "database/drawing_stores.h"
#include "display/display_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"
#include "links/cursor_marker_state.h"
#include "links/presentation_settings.h"

namespace inputtest {
namespace {

class PointWrappers : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    startDialogs();
    // One pixel per world unit; world (0, 0) at device (10, 10).
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Wrapper_State = Point_Wrapper_State_Record{};
    Screen_Setup.twoButtons = 0;  // three buttons: the middle one is its own
    wantInput();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    InputTest::TearDown();
  }
  // A click at client (50, 59), device (50, 60) of the 120-row window:
  // world (40, 50).
  void click(int button) {
    move(50, 59);
    press(button, 50, 59);
    release(button, 50, 59);
  }
  void type(const char* text) {
    pl::setFocus(window);
    pl::test::typeText(text);
    drain();
  }
  // Space asks for typed coordinates, offered as the last point: OK at the
  // prompt takes them as they are.
  void spaceAndAcceptOffered() {
    yv::test::clickInDialog(yv::prompt_form::kOk);
    type(" ");
  }
  // The plain reader's answer to a typed Space: its key and point.
  int plainAfterSpace(double& x, double& y) {
    spaceAndAcceptOffered();
    double z = 0;
    int key = 0;
    Get_Point_Plain(x, y, z, key);
    return key;
  }
};

struct KeyCase {
  const char* what;
  int button;  // window-system button, 0 for a typed key
  const char* typed;
  int key;
  double x, y;  // the point that comes back
};

// Buttons give the clicked position; Space with the offered coordinates
// accepted stands for the last point (7, 8).
const KeyCase kKeys[] = {{"left button", 1, "", 1, 40, 50},
                         {"middle button", 3, "", 2, 40, 50},
                         {"right button cancels", 2, "", 4, 40, 50},
                         {"space asks for the last point", 0, " ", 1, 7, 8},
                         {"! cancels", 0, "!", 4, 0, 0}};

TEST_F(PointWrappers, GetPointAndKeyTurnsButtonsAndKeysIntoKeyCodes) {
  for (const KeyCase& c : kKeys) {
    Clear_Input_Rings();
    Last_Point_Common.x = 7;
    Last_Point_Common.y = 8;
    Point_Wrapper_State.lastPicked[0] = -1;
    if (c.button != 0) click(c.button);
    if (*c.typed == ' ')
      spaceAndAcceptOffered();
    else if (*c.typed != 0)
      type(c.typed);
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    yv::test::clearDialogScript();
    EXPECT_EQ(key, c.key) << c.what;
    if (key > 2) {
      EXPECT_EQ(Point_Wrapper_State.lastPicked[0], -1) << c.what << ": a cancel is not kept";
      continue;
    }
    EXPECT_DOUBLE_EQ(x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(y, c.y) << c.what;
    EXPECT_DOUBLE_EQ(Point_Wrapper_State.lastPicked[0], c.x) << c.what;
    EXPECT_EQ(Get_Output_Area(), 1) << c.what;
  }
}

TEST_F(PointWrappers, TheAutomaticHandShowsEachPointGivenButNotACancel) {
  Slideshow_Presentation.autoHand = 1;
  for (const KeyCase& c : kKeys) {
    if (*c.typed == ' ') continue;
    Clear_Input_Rings();
    Cursor_Marker_State = {};
    if (c.button != 0) click(c.button);
    if (*c.typed != 0) type(c.typed);
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    const auto calls = yv::recentCursorMarkers();
    const auto hands = std::count_if(calls.begin(), calls.end(), [](const Shown_Cursor_Marker& m) {
      return m.pen == 2 && m.kind == 9;
    });
    // Shown on the point, then taken away again.
    EXPECT_EQ(hands, key <= 2 ? 2 : 0) << c.what;
  }
}

TEST_F(PointWrappers, ThePlainReaderKeepsTheLastPointKeyAndKeepsNothing) {
  Last_Point_Common.x = 7;
  double x = 0, y = 0, z = 0;
  int key = plainAfterSpace(x, y);
  EXPECT_EQ(key, 9);
  EXPECT_EQ(x, 7);
  click(1);
  Get_Point_Plain(x, y, z, key);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(Point_Wrapper_State.lastPicked[0], 0) << "nothing is stored";
  EXPECT_EQ(Last_Point_Common.x, 7);
}

TEST_F(PointWrappers, AStoredPointIsTheLastPointOfThePointInput) {
  // One record: what the database stored last is what the last-point key
  // gives, and a point given here is what the database holds as last.
  Recreate_Drawing_Stores();
  double x = 12, y = 34;
  int number = 0;
  Store_Point(x, y, 0.0, number, 0.5);
  ASSERT_GT(number, 0);
  double px = 0, py = 0, pz = 0;
  EXPECT_EQ(plainAfterSpace(px, py), 9);
  EXPECT_EQ(px, 12);
  EXPECT_EQ(py, 34);
  int key = 0;
  click(1);
  Get_Point_With_Mode(px, py, pz, key, 2, 5);
  EXPECT_EQ(Last_Point_Common.x, 40);
  EXPECT_EQ(Last_Point_Common.y, 50);
}

TEST_F(PointWrappers, TheModeReaderLocksGesturesWhileReadingAndKeepsTheLastPoint) {
  int off = 0;
  set_gesture_lock(off);
  // Without the lock a click is a pan, not input: the reader locks first.
  Input_State.gestureLock = 1;
  click(1);
  Input_State.gestureLock = 0;
  double x = 0, y = 0, z = 0;
  int key = 0;
  Get_Point_With_Mode(x, y, z, key, 2, 5);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(Last_Point_Common.x, 40);
  EXPECT_EQ(Last_Point_Common.y, 50);
  EXPECT_EQ(Input_State.gestureLock, 0) << "the lock ends with the read";
  EXPECT_EQ(Pen_State.pointInputWord, 0);
  spaceAndAcceptOffered();
  Get_Point_With_Mode(x, y, z, key, 2, 5);
  EXPECT_EQ(key, 1) << "the last point is given with key 1";
  EXPECT_EQ(x, 40);
}

TEST_F(PointWrappers, AnAnchorAtOrBeyondTheDeviceLimitLeavesTheBandAlone) {
  const struct {
    int dx, dy;
    bool taken;
  } cases[] = {{100, 50, true}, {32000, -32000, true}, {32001, 0, false}, {5, -40000, false}};
  for (const auto& c : cases) {
    Rubber_Band_State.fixedX = Rubber_Band_State.fixedY = -7;
    yv::clearTextWindowLines();
    Start_Rubber_Band_Device(c.dx, c.dy);
    EXPECT_EQ(Output_Area_State.rubberAnchor[0], c.dx);
    EXPECT_EQ(Rubber_Band_State.fixedX, c.taken ? c.dx : -7) << c.dx << "," << c.dy;
    const auto& lines = yv::textWindowLines();
    const bool told =
        !lines.empty() && lines.back().find(yv::messageUsed(178)) != std::string::npos;
    EXPECT_EQ(told, !c.taken) << c.dx << "," << c.dy;
  }
}

TEST_F(PointWrappers, RubberBandFromAModelPointMakesItTheLastPoint) {
  Rubber_Band_From(20.0, 30.0, 4.0);
  EXPECT_EQ(Last_Point_Common.z, 4.0);
  EXPECT_EQ(Rubber_Band_State.fixedX, 30);  // world 20 at device 30
  EXPECT_EQ(Rubber_Band_State.fixedY, 40);
  Last_Point_Common.x = 1;
  Rubber_Band_From(-5.0, 0.0, yv::point_input::kNoDepth);
  EXPECT_EQ(Last_Point_Common.x, 1) << "without z the last point stays";
  EXPECT_EQ(Rubber_Band_State.fixedX, 5);
}

}  // namespace
}  // namespace inputtest
