// Views moving between the viewport entries and the current view: selecting
// and saving with and without a layout, limiting drawing to the current
// viewport, the viewport pick, turning the view and keeping the 3D view.
#include <gtest/gtest.h>

#include <cmath>

#include "console/tests/console_fixture.h"
#include "database/pens.h"
#include "display/display_state.h"
#include "display/menu_view_commands.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/input_state.h"
#include "graphics/viewports.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace {

// Entries 1 to 4 of the view table belong to the windows 12 to 15, that is window minus 11. Entry
// 5 holds the view of the whole drawing window.
constexpr int kFullView = 5;

// The tests move a view between the current state (View_Transform, View_Mode, Current_View_Block)
// and Viewport_View_Table. Window numbers, viewport numbers and table entries are different things
// here, and many checks are about which one a function uses.
class Viewports : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    yv::resetView3D();
    Current_View_Block = {};
    Viewport_View_Table = {};
    Viewport_Output_State = {1, 1, 0, 0};
    // A count of 1 stands for no layout. The on flags are used from index 1 to 4, so index 0 stays
    // 0.
    Viewport_Layout = {1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, 1};
    Set_2D_View(0.0, 0.0, 1.0, 0.0);
    // A click left in the rings by an earlier test would be taken as the answer to the next
    // viewport pick.
    Clear_Input_Rings();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    Clear_Input_Rings();
    yv::test::clearDialogScript();
    Viewport_Layout = {1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, 1};
    Viewport_Output_State = {1, 1, 0, 0};
    Set_2D_View(0.0, 0.0, 1.0, 0.0);
  }
  // Gives view slot v a recognisable view: x origin 100 v, scale v.
  static void fillSlot(int v) {
    // The fields get different multiples of v, so a value from the wrong field or entry shows up.
    // Entry 2, for example, has x origin 200, y scale 4, device size 81 by 61 and next slot 3.
    auto& t = Viewport_View_Table;
    t.xOrigin[v] = 100.0 * v;
    t.yOrigin[v] = 10.0 * v;
    t.xScale[v] = v;
    t.yScale[v] = 2.0 * v;
    t.angle[v] = 0.0;
    t.sine[v] = 0.0;
    t.cosine[v] = 1.0;
    t.mode[v] = 0;
    t.deviceWidth[v] = 40 * v + 1;
    t.deviceHeight[v] = 30 * v + 1;
    t.originX[v] = v;
    t.originY[v] = 2 * v;
    t.viewBlock[v] = {};
    t.viewBlock[v].nextSlot = v + 1;
    t.viewBlock[v].xOrigin[1] = v;
  }
  static double angle() { return View_Mode.angle; }
  // Every viewport entry holds the current view, so that whichever the
  // output area selection loads, the view stays the same.
  static void everyEntryShowsTheCurrentView() {
    // Save_Viewport_State chooses the entries by the current window, so the window is stepped
    // through 12 to 15 and put back afterwards. Call this after the layout count and the view are
    // set: without a layout the save writes nothing.
    const int window = Viewport_Output_State.currentWindow;
    for (int w = 12; w <= 15; ++w) {
      Viewport_Output_State.currentWindow = w;
      Save_Viewport_State();
    }
    Viewport_Output_State.currentWindow = window;
  }
};

TEST_F(Viewports, SelectingAnAreaLoadsItsViewportsEntry) {
  struct Case {
    // Areas 12 to 15 load entry area - 11, while areas 1 and 5 load the full view. The 3D side has
    // no fifth viewport to make current, so for those two areas viewport 1 is expected.
    int area, slot, view3D;
  } cases[] = {{12, 1, 1}, {13, 2, 2}, {15, 4, 4}, {1, kFullView, 1}, {5, kFullView, 1}};
  for (const Case& c : cases) {
    for (int v = 1; v <= kFullView; ++v) fillSlot(v);
    // Index 0 of viewportMode is not a mode but the number of the viewport whose 3D view is
    // current. Starting from no viewport forces the selection to write it.
    View3D_State.viewportMode[0] = yv::kNoCurrentViewport;
    // The entries are filled with blocks that do not carry this 7, so copying a whole block over
    // the current one would lose it.
    Current_View_Block.holdFlag = 7;
    Select_Viewport_Area(c.area);
    EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 100.0 * c.slot) << c.area;
    EXPECT_DOUBLE_EQ(View_Transform.yScale, 2.0 * c.slot) << "y scale as stored, " << c.area;
    EXPECT_EQ(Current_View_Block.nextSlot, c.slot + 1) << c.area;
    EXPECT_EQ(Current_View_Block.holdFlag, 7) << "the hold flag stays, " << c.area;
    EXPECT_EQ(Current_Viewport_Rect.width, 40 * c.slot + 1) << c.area;
    // The centre is an integer division: for entry 2 the height 61 gives 30.
    EXPECT_EQ(Current_Viewport_Rect.centreY, (30 * c.slot + 1) / 2) << c.area;
    EXPECT_EQ(Current_Viewport_Rect.originY, 2 * c.slot) << c.area;
    EXPECT_EQ(View3D_State.viewportMode[0], c.view3D) << c.area;
  }
}

TEST_F(Viewports, OtherAreasChangeNothing) {
  for (int v = 1; v <= kFullView; ++v) fillSlot(v);
  // Every filled entry has an x origin of at least 100 and a next slot of at least 2, so loading
  // any of them would break the two checks, which expect the values from SetUp.
  for (int area : {0, 2, 4, 10, 11, 16, -12}) {
    Select_Viewport_Area(area);
    EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 0.0) << area;
    EXPECT_EQ(Current_View_Block.nextSlot, 1) << area;
  }
}

TEST_F(Viewports, SavingWritesTheCurrentViewportsEntries) {
  struct Case {
    int count, window;
    bool saved[kFullView + 1];  // slots 1..5
  } cases[] = {
      {1, 13, {false, false, false, false, false, false}},  // no layout: nothing
      {2, 13, {false, false, true, false, false, false}},
      {2, 12, {false, true, false, false, false, true}},  // viewport 1: entries 1 and 5
      {2, 1, {false, true, false, false, false, true}},   // the drawing window likewise
      {4, 15, {false, false, false, false, true, false}},
  };
  for (const Case& c : cases) {
    // An emptied table has x origin 0 and next slot 1 in each entry, which is what the unsaved
    // entries are compared with.
    Viewport_View_Table = {};
    Viewport_Layout.count = c.count;
    Viewport_Output_State.currentWindow = c.window;
    Set_2D_View(7.0, 8.0, 3.0, 30.0);
    Current_View_Block.nextSlot = 4;
    View3D_State.currentMode = 3;
    View3D_State.currentEyeDistance = 55.0;
    Save_Viewport_State();
    for (int v = 1; v <= kFullView; ++v) {
      const bool s = c.saved[v];
      EXPECT_DOUBLE_EQ(Viewport_View_Table.xOrigin[v], s ? 7.0 : 0.0) << c.window << " " << v;
      EXPECT_DOUBLE_EQ(Viewport_View_Table.angle[v], s ? 30.0 : 0.0) << c.window << " " << v;
      // The saved mode is 1 because the view is turned by 30 degrees.
      EXPECT_EQ(Viewport_View_Table.mode[v], s ? 1 : 0) << c.window << " " << v;
      EXPECT_EQ(Viewport_View_Table.viewBlock[v].nextSlot, s ? 4 : 1) << c.window << " " << v;
      if (s) {
        EXPECT_EQ(View3D_State.viewportMode[v], 3) << v;
        // The two 3D arrays are offset by one: modes start at index 1, as index 0 holds the
        // current viewport's number, while eye distances start at 0.
        EXPECT_DOUBLE_EQ(View3D_State.viewportEyeDistance[v - 1], 55.0) << v;
      }
    }
    // The 3D entries written by this case are cleared, so that they cannot pass for saved ones in
    // the next.
    yv::resetView3D();
  }
}

TEST_F(Viewports, AViewSavedInViewportOneIsTheFullViewToo) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 12;
  Set_2D_View(5.0, 6.0, 2.0, 0.0);
  Save_Viewport_State();
  // The current view is made plain in between, so the 5 and the 2 checked below have to come from
  // the table. They were saved through window 12 and are loaded through area 1, which works
  // because that save also fills entry 5.
  Set_2D_View(0.0, 0.0, 1.0, 0.0);
  Select_Viewport_Area(1);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 5.0);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 2.0);
}

TEST_F(Viewports, CountingTheViewportsThatAreOn) {
  struct Case {
    // Below a count of 2 the answer is 1 whatever the flags say. Otherwise nonzero flags from 1 up
    // to the count are added up, negative ones included: 0, 1, 0, 1, 1 with count 4 gives 3. In
    // the last case the one flag set is number 4, beyond the count of 3, so the result is 0.
    int count, flags[5], active;
  } cases[] = {
      {1, {0, 0, 0, 0, 0}, 1}, {0, {0, 1, 1, 1, 1}, 1},   {2, {0, 1, 1, 1, 1}, 2},
      {4, {0, 1, 0, 1, 1}, 3}, {4, {0, -1, 0, -1, 1}, 3}, {3, {0, 0, 0, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    Viewport_Layout.count = c.count;
    for (int k = 0; k < 5; ++k) Viewport_Layout.onFlags[k] = c.flags[k];
    EXPECT_EQ(Count_Active_Viewports(), c.active) << c.count;
  }
}

TEST_F(Viewports, LimitingToTheCurrentViewportAndBack) {
  struct Case {
    // Limiting makes the flags of the other viewports negative and leaves a 0 alone. In the first
    // case window 13 is viewport 2, so 1, 1, 0, 1 becomes -1, 1, 0, -1.
    int count, window, flags[5], limited[5];
  } cases[] = {
      {4, 13, {0, 1, 1, 0, 1}, {0, -1, 1, 0, -1}},
      {4, 12, {0, 1, -1, 1, 0}, {0, 1, -1, -1, 0}},  // a flag already negative
      {2, 14, {0, 1, 1, 1, 1}, {0, -1, -1, 1, 1}},   // beyond the count: untouched
      {1, 13, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}},     // no layout: nothing
  };
  for (const Case& c : cases) {
    Viewport_Layout.count = c.count;
    for (int k = 0; k < 5; ++k) Viewport_Layout.onFlags[k] = c.flags[k];
    Viewport_Output_State.currentWindow = c.window;
    Limit_To_Current_Viewport(0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Viewport_Layout.onFlags[k], c.limited[k]) << k;
    // The window is changed before the restore, so the restore has to bring back the window as
    // well as the flags. The second case also needs its original -1 back, so taking absolute
    // values would not be enough.
    Viewport_Output_State.currentWindow = 1;
    Limit_To_Current_Viewport(1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Viewport_Layout.onFlags[k], c.flags[k]) << k;
    if (c.count >= 2) { EXPECT_EQ(Viewport_Output_State.currentWindow, c.window); }
  }
}

TEST_F(Viewports, EnablingAllViewportsAfterALimit) {
  Viewport_Layout.count = 3;
  Viewport_Layout.onFlags[1] = -1;
  Viewport_Layout.onFlags[2] = 0;
  Viewport_Layout.onFlags[3] = -1;
  Viewport_Layout.onFlags[4] = -1;  // beyond the count
  View3D_State.workingViewport = 3;
  // Here negative flags up to the count all turn positive and a viewport that is off stays off.
  // The 3D target goes back to viewport 1.
  Enable_All_Viewports();
  EXPECT_EQ(Viewport_Layout.onFlags[1], 1);
  EXPECT_EQ(Viewport_Layout.onFlags[2], 0);
  EXPECT_EQ(Viewport_Layout.onFlags[3], 1);
  EXPECT_EQ(Viewport_Layout.onFlags[4], -1);
  EXPECT_EQ(View3D_State.workingViewport, 1);
  Viewport_Layout.count = 1;
  View3D_State.workingViewport = 3;
  Enable_All_Viewports();
  EXPECT_EQ(View3D_State.workingViewport, 3) << "without a layout nothing changes";
}

TEST_F(Viewports, SettingThe2DViewTakesTheAngleModulo360) {
  struct Case {
    double x, angle, kept, sine, cosine;
    int mode;
  } cases[] = {
      {0.0, 360.00001, std::fmod(360.00001, 360.0), 0.0, 1.0, -1},  // scale only: origin 0
      {5.0, 360.00001, std::fmod(360.00001, 360.0), 0.0, 1.0, 0},
      {5.0, -90.0, -90.0, -1.0, std::cos(-M_PI / 2), 1},
      {5.0, -450.0, -90.0, -1.0, std::cos(-M_PI / 2), 1},
      {5.0, 30.0, 30.0, 0.5, std::cos(M_PI / 6), 1},
  };
  for (const Case& c : cases) {
    Set_2D_View(c.x, 0.0, 2.0, c.angle);
    EXPECT_DOUBLE_EQ(View_Mode.angle, c.kept) << c.angle;
    EXPECT_EQ(View_Mode.mode, c.mode) << c.angle;
    EXPECT_NEAR(View_Mode.sine, c.sine, 1e-12) << c.angle;
    EXPECT_DOUBLE_EQ(View_Mode.cosine, c.cosine) << c.angle;
    EXPECT_DOUBLE_EQ(View_Transform.yScale, 2.0 * View_Transform.aspect) << c.angle;
  }
}

TEST_F(Viewports, ThePendingViewportIsTakenWithoutAsking) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.pendingWindow = 14;
  // This click must still be in the ring after the call, which proves that the pending window was
  // used instead of a pick. Window 14 becomes viewport 3, and the pending window is cleared so
  // that it serves one call.
  queue_locator_event(1, 0, 0);
  int status = 0;
  Pick_Viewport(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(View3D_State.workingViewport, 3);
  EXPECT_EQ(Viewport_Output_State.pendingWindow, 0);
  EXPECT_EQ(peek_locator_event(), 1) << "no point was read";
}

TEST_F(Viewports, ThePendingViewportIsTakenDuringTheOffscreenStep) {
  set_viewport_layout(8);
  Viewport_Layout.count = 4;
  Viewport_Output_State.pendingWindow = 14;
  // The flag is on during the call; the pick has to make window 14 current all the same and leave
  // the flag as it found it.
  Display_State.offscreenDrawing = 1;
  int status = 0;
  Pick_Viewport(status);
  EXPECT_EQ(Viewport_Output_State.currentWindow, 14);
  EXPECT_EQ(Display_State.offscreenDrawing, 1) << "put back";
  Display_State.offscreenDrawing = 0;
}

TEST_F(Viewports, WhileOneViewportIsZoomedAloneNoneIsPicked) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 13;
  Zoom_Area_State.zoomOneViewport = 1;
  Zoom_Area_State.savedArea = 13;
  queue_locator_event(1, 0, 0);
  int status = 0;
  Pick_Viewport(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(peek_locator_event(), 1) << "no point was read";
  EXPECT_EQ(Viewport_Output_State.currentWindow, 13);
  // The zoom state is put back by hand, or later picks would still find one viewport zoomed alone.
  Zoom_Area_State = Zoom_Area_State_Record{};
}

TEST_F(Viewports, PickingAViewport) {
  struct Case {
    // The status is the event that came in. Without a layout it is 1 although the click is not
    // needed. A working value of 1 is compared as it stands; the 2 just says that the target
    // changes, and the expected number is then taken from the window that is current after the
    // pick.
    int count, window, event, status, working;
  } cases[] = {
      {1, 13, 1, 1, 1},  // no layout: nothing is asked
      {2, 13, 1, 1, 2},  // a point in the current window
      {2, 13, 4, 4, 1},  // the right button cancels
      {2, 12, 2, 2, 1},  // the middle button: the callers stop
  };
  for (const Case& c : cases) {
    Clear_Input_Rings();
    View3D_State.workingViewport = 1;
    Viewport_Layout.count = c.count;
    Viewport_Output_State.currentWindow = c.window;
    queue_locator_event(c.event, 0, 0);
    int status = 0;
    Pick_Viewport(status);
    EXPECT_EQ(status, c.status) << c.count << " " << c.event;
    // A point makes the window that received it the 3D target.
    const int working =
        c.working == 1 ? 1 : yv::viewportOfWindow(Viewport_Output_State.currentWindow);
    EXPECT_EQ(View3D_State.workingViewport, working) << c.count << " " << c.event;
  }
}

TEST_F(Viewports, RotatingTheView) {
  struct Case {
    const char* name;
    // Mode 1 turns by the given angle and queues no answer; mode 0 asks for it. A typed 45 is
    // added to the start, 10 + 45 = 55, and the default offered is the angle that leads back to 0,
    // here from 25.
    double start;
    int mode;
    double by;
    const char* typed;  // nullptr: accept the default
    int status;
    double after;
    int pushes;
  } cases[] = {
      {"by a given angle", 10.0, 1, 30.0, "", 1, 40.0, 1},
      {"by a typed angle", 10.0, 0, 0.0, "45", 1, 55.0, 1},
      {"the default turns back to 0", 25.0, 0, 0.0, nullptr, 1, 0.0, 1},
      {"a cancel changes nothing", 25.0, 0, 0.0, "!", 8, 25.0, 0},
  };
  for (const Case& c : cases) {
    Current_View_Block = {};
    Set_2D_View(3.0, 4.0, 2.0, c.start);
    yv::test::clearDialogScript();
    if (c.typed == nullptr)
      yv::test::clickInDialog(yv::prompt_form::kOk);
    else if (*c.typed != 0)
      yv::test::answerInDialog(c.typed);
    int status = 1;
    Rotate_View(status, c.mode, c.by);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_NEAR(angle(), c.after, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 3.0) << c.name;
    EXPECT_DOUBLE_EQ(View_Transform.xScale, 2.0) << c.name;
    EXPECT_EQ(Current_View_Block.nextSlot, 1 + c.pushes) << c.name;
    // The entry pushed is the view before the turn, so going back to the previous view undoes the
    // rotation.
    if (c.pushes > 0) { EXPECT_DOUBLE_EQ(Current_View_Block.angle[1], c.start) << c.name; }
  }
}

TEST_F(Viewports, RotatingMakesTheTargetViewportsOwn3DViewCurrent) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 13;
  View3D_State.workingViewport = 2;
  // Mode index 2 and eye distance index 1 both belong to viewport 2, the target. The current mode
  // is 0 beforehand, so the 4 can only come from that entry.
  View3D_State.viewportMode[2] = 4;
  View3D_State.viewportEyeDistance[1] = 77.0;
  View3D_State.currentMode = 0;
  int status = 1;
  Rotate_View(status, 1, 15.0);
  EXPECT_EQ(View3D_State.viewportMode[0], 2);
  EXPECT_EQ(View3D_State.currentMode, 4);
  EXPECT_DOUBLE_EQ(View3D_State.currentEyeDistance, 77.0);
  EXPECT_DOUBLE_EQ(angle(), 15.0);
}

TEST_F(Viewports, ACancelledPickRotatesNothing) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 13;
  Set_2D_View(0.0, 0.0, 1.0, 20.0);
  // The pick may select an area and load its entry. With the view of 20 degrees in the entries,
  // the angle check below depends on the rotation alone, so this has to follow the Set_2D_View
  // call.
  everyEntryShowsTheCurrentView();
  queue_locator_event(4, 0, 0);
  yv::test::answerInDialog("45");
  // The count is taken after the answer is queued and must be the same afterwards: the cancelled
  // pick ends the command before the angle is asked.
  const int queued = yv::test::dialogStepsLeft();
  int status = 0;
  Rotate_View_Command(status);
  EXPECT_EQ(status, 4);
  EXPECT_DOUBLE_EQ(angle(), 20.0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), queued) << "the angle was not asked";
}

TEST_F(Viewports, TheRotateCommandSavesTheTurnedViewAndEnablesTheViewports) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 13;
  everyEntryShowsTheCurrentView();
  queue_locator_event(1, 0, 0);
  yv::test::answerInDialog("90");
  int status = 0;
  Rotate_View_Command(status);
  EXPECT_EQ(status, 1);
  // Saved into the viewport the point was given in, and no other.
  const int v = yv::viewportOfWindow(Viewport_Output_State.currentWindow);
  EXPECT_DOUBLE_EQ(Viewport_View_Table.angle[v], 90.0);
  // Compares with a viewport other than the one picked: 3 if the pick was in 2, otherwise 2. Its
  // entry still has the angle 0 saved before the command.
  EXPECT_DOUBLE_EQ(Viewport_View_Table.angle[v == 2 ? 3 : 2], 0.0);
  EXPECT_EQ(Viewport_Layout.onFlags[1], 1);
  EXPECT_EQ(Viewport_Layout.onFlags[2], 1);
  // The target is back at viewport 1 because the command ends by enabling all viewports.
  EXPECT_EQ(View3D_State.workingViewport, 1);
}

TEST_F(Viewports, TheKept3DViewComesBackWithThePenMasks) {
  const double m[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double eye[3] = {0, 0, 50}, target[3] = {1, 2, 3}, up[3] = {0, 1, 0};
  const int options[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Set_3D_View(m, 50.0, eye, target, up, 2, options);
  Set_Pen_Off_Masks(5, 9);
  // Argument 1 keeps the 3D view together with the pen masks, and 2 brings them back. In between,
  // both are overwritten with other values, so the checks cannot pass on leftovers.
  Keep_3D_View(1);

  const double other[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double eye2[3] = {9, 9, 9};
  const int none[8] = {};
  Set_3D_View(other, 10.0, eye2, eye2, up, 0, none);
  Set_Pen_Off_Masks(0, 0);
  Keep_3D_View(2);

  double gm[16], ge[3], gt[3], gu[3], d = 0;
  int mode = 0, go[8];
  Get_3D_View(gm, d, ge, gt, gu, mode, go);
  for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(gm[i], m[i]) << i;
  EXPECT_DOUBLE_EQ(d, 50.0);
  EXPECT_EQ(mode, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(ge[i], eye[i]);
    EXPECT_DOUBLE_EQ(gt[i], target[i]);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(go[i], options[i]);
  int m1 = 0, m2 = 0;
  Get_Pen_Off_Masks(m1, m2);
  EXPECT_EQ(m1, 5);
  EXPECT_EQ(m2, 9);
}

TEST_F(Viewports, Set3DViewWritesTheTargetViewportNotTheCurrentWindow) {
  Viewport_Layout.count = 2;
  Viewport_Output_State.currentWindow = 13;
  // Window 13 is viewport 2 while the 3D target is 3, so the two can be told apart: the mode 5 has
  // to land in entry 3, entry 2 stays 0, and index 0 names viewport 3 as current.
  View3D_State.workingViewport = 3;
  const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double p[3] = {0, 0, 1};
  const int options[8] = {};
  Set_3D_View(m, 12.0, p, p, p, 5, options);
  EXPECT_EQ(View3D_State.viewportMode[3], 5);
  EXPECT_EQ(View3D_State.viewportMode[2], 0);
  EXPECT_EQ(View3D_State.viewportMode[0], 3);
}

TEST_F(Viewports, TheViewWindowCornersOfTheRegeneration) {
  View_Window_State.worldXMin = -5.0;
  View_Window_State.worldXMax = 15.0;
  View_Window_State.worldYMin = 2.0;
  View_Window_State.worldYMax = 9.0;
  double a = 0, b = 0, c = 0, d = 0;
  Get_View_Window_Corners(a, b, c, d);
  // The lower limits come back 200 higher, -5 + 200 = 195 and 2 + 200 = 202, while the upper
  // limits come back as stored. The order is x low, x high, y low, y high.
  EXPECT_DOUBLE_EQ(a, 195.0);
  EXPECT_DOUBLE_EQ(b, 15.0);
  EXPECT_DOUBLE_EQ(c, 202.0);
  EXPECT_DOUBLE_EQ(d, 9.0);
}

}  // namespace
