// The viewer's input: GLUT callbacks become numbered events for the
// application and the current view mode, and a few keys are commands.
#include <gtest/gtest.h>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

using test::Event;

// The tests call handler_ directly, without a main loop, and then read what two recorders kept:
// mode_, which stands in as the model's current view mode, and app_, registered as the GLUT
// application. An ASSERT that fails in SetUp keeps the test body from running, so a test never
// starts on a half-built model or without its window.
class ForwardingTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    ASSERT_TRUE(build(model_));
    *model_.currentViewMode() = &mode_;
    mode_.setWindowSize(640, 480);
    glutSeam() = &seam_;
    glutApplication() = &app_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 64, 48, glut::kDisplayMode), 1);
  }
  // mode_ is a member of the fixture and is destroyed before model_, so the model's pointer to it
  // is cleared first; otherwise it would dangle while the model is taken down.
  void TearDown() override {
    *model_.currentViewMode() = nullptr;
    test::ViewerConfigTest::TearDown();
  }
  // What reached the mode and the application since the last call.
  std::vector<Event> modeEvents() { return std::exchange(mode_.events, {}); }
  // The exchange empties the recorder as it hands the events over. A call whose result is dropped
  // therefore serves to discard the events of a preparing step.
  std::vector<Event> appEvents() { return std::exchange(app_.events, {}); }

  // Members are built in this order and destroyed in reverse: the model comes first because the
  // mode, handler, display and application are all constructed with it and must not outlive it.
  CDataModel model_;
  test::RecordingMode mode_{"MODEL_VIEW_MODE", &model_};
  test::COffscreenGlut seam_;
  CViewerEventHandler handler_{model_, "", ""};
  CViewerDisplay display_{model_};
  test::RecordingApp app_{&model_, &display_, &handler_};
};

TEST_F(ForwardingTest, SpecialKeysBecomeTheirEvents) {
  struct Case {
    int key, code;
  };
  const Case cases[] = {
      {glut::kKeyUp, 2000},    {glut::kKeyDown, 2001},   {glut::kKeyLeft, 2002},
      {glut::kKeyRight, 2003}, {glut::kKeyPageUp, 2004}, {glut::kKeyPageDown, 2005},
      {glut::kKeyHome, 2006},  {glut::kKeyEnd, 2007},    {glut::kKeyInsert, 2008}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    handler_.onSpecial(c.key, 12, 34);
    // An event reads code, x, y, key, modifiers. The up key at 12, 34 gives {2000, 12, 34, 0, 0}:
    // special keys carry their meaning in the code and leave the key field 0.
    const std::vector<Event> expected{{c.code, 12, 34, 0, 0}};
    EXPECT_EQ(modeEvents(), expected);
    EXPECT_EQ(appEvents(), expected);
  }
  // F2 opens the pop-up menu and sends no event; unknown keys do nothing.
  handler_.onSpecial(glut::kKeyF2, 5, 5);
  handler_.onSpecial(57, 5, 5);
  // One pop-up after both calls, so it is F2's and key 57 opened none.
  EXPECT_EQ(seam_.popupsOpened(), 1);
  EXPECT_TRUE(modeEvents().empty());
}

TEST_F(ForwardingTest, KeyboardTable) {
  struct Case {
    unsigned char key;
    int modifiers;
    std::vector<Event> toMode;  // besides the application's 3000
  };
  // An empty list means the key stops at the handler. Backspace (8) and delete (127) share event
  // 2009. Ctrl+P can arrive as the control character 16, which is 'P' (80) minus 64, or as a plain
  // 'p'; with Shift held as well, 16 is no longer the print command and goes on to the mode.
  const Case cases[] = {
      {8, 0, {{2009, 3, 4, 0, 0}}},
      {127, 0, {{2009, 3, 4, 0, 0}}},
      {'p', 0, {{3000, 3, 4, 'p', 0}}},
      {'P', glut::kShift, {{3000, 3, 4, 'P', glut::kShift}}},
      {16, glut::kCtrl, {}},  // Ctrl+P prints
      {'p', glut::kCtrl, {}},
      {'p', glut::kAlt, {{3000, 3, 4, 'p', glut::kAlt}}},
      {16, glut::kCtrl | glut::kShift, {{3000, 3, 4, 16, glut::kCtrl | glut::kShift}}},
      {'a', 0, {{3000, 3, 4, 'a', 0}}},
      {'1', 0, {{3000, 3, 4, '1', 0}}},  // toggles group 1 and goes on
      {'2', glut::kShift, {{3000, 3, 4, '2', glut::kShift}}},
      {'3', 0, {}},
      {'0', 0, {}},
      {'(', 0, {}},  // the shifted 9: group 19
      {'+', 0, {}},
      {'\'', 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // onKeyboard takes no modifiers, so they are set on the seam before the call.
    seam_.setModifiers(c.modifiers);
    handler_.onKeyboard(c.key, 3, 4);
    const std::vector<Event> app = appEvents();
    // Must be fatal: front() on an empty vector is undefined. Just the first application event is
    // compared, so a key may cause further ones.
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.front(), (Event{3000, 3, 4, c.key, c.modifiers}));
    EXPECT_EQ(modeEvents(), c.toMode);
  }
}

TEST_F(ForwardingTest, ProjectionAngleKeys) {
  // The changes are recorded in key order: '[' gives -1, ']' gives 1 and the apostrophe 999. They
  // reach the mode as angle changes, not as events.
  for (unsigned char key : {'[', ']', '\''}) handler_.onKeyboard(key, 0, 0);
  EXPECT_EQ(mode_.angleChanges, (std::vector<double>{-1.0, 1.0, 999.0}));
  EXPECT_TRUE(modeEvents().empty());
}

TEST_F(ForwardingTest, AltDigitsSwitchFullScreenAndWriteWindowMode) {
  CProfile& profile = *model_.getProfile();
  // These differ from the fixture's window, 64 by 48 at 0, 0, so finding them after Alt+2 shows
  // that leaving full screen takes position and size from the mode.
  mode_.configuredWindowPosition() = {40, 50};
  mode_.configuredWindowSize() = {320, 200};
  seam_.setModifiers(glut::kAlt);
  handler_.onKeyboard('1', 0, 0);
  EXPECT_TRUE(seam_.isFullScreen());
  EXPECT_EQ(get("SYSTEM", "window_mode"), "0");
  handler_.onKeyboard('2', 0, 0);
  EXPECT_FALSE(seam_.isFullScreen());
  EXPECT_EQ(seam_.positionX(), 40);
  EXPECT_EQ(seam_.positionY(), 50);
  EXPECT_EQ(seam_.width(), 320);
  EXPECT_EQ(seam_.height(), 200);
  // Starts at a value that is neither window mode, so a read that leaves it untouched fails the
  // check.
  int windowMode = -1;
  profile.getInt("SYSTEM", "window_mode", &windowMode);
  EXPECT_EQ(windowMode, 1);
  // Neither reaches the view mode nor toggles a group.
  EXPECT_TRUE(modeEvents().empty());
  // Without Alt, '1' toggles this group; still being shown proves that Alt+1 was taken as the
  // window command alone.
  EXPECT_EQ(displayGroupTable().groups[1].state, kGroupShown);
}

TEST_F(ForwardingTest, ButtonsAndWheel) {
  handler_.onMouse(glut::kMiddleButton, glut::kDown, 7, 8);
  handler_.onMouse(glut::kRightButton, glut::kDown, 7, 8);
  handler_.onMouse(glut::kLeftButton, glut::kUp, 9, 10);
  for (int direction : {1, -1, 0, 2}) handler_.onMouseWheel(0, direction, 5, 6);
  // Seven calls give four events: the right button's press and the wheel directions 0 and 2 add
  // none. The key field tells a release (1) from a press (0), as in {1001, 9, 10, 1, 0} for the
  // left button's release.
  const std::vector<Event> expected{
      {1002, 7, 8, 0, 0}, {1001, 9, 10, 1, 0}, {1003, 5, 6, 0, 0}, {1004, 5, 6, 0, 0}};
  EXPECT_EQ(modeEvents(), expected);
  EXPECT_EQ(appEvents(), expected);
}

TEST_F(ForwardingTest, LeftClickOnAnIconButtonIsItsCommand) {
  // Comes before the recorder is put back as current mode, so that the click below meets the
  // recorder whatever this call installs.
  model_.setViewMode("MODEL_VIEW_MODE");
  *model_.currentViewMode() = &mode_;
  app_.clicked = 102;  // the walk mode's button
  handler_.onMouse(glut::kLeftButton, glut::kDown, 9, 10);
  EXPECT_TRUE(modeEvents().empty());
  // The application sees the click first and then the command, event 5000 with menu item 2002 in
  // its key field. The mode sees neither, because the click is used up by the icon.
  EXPECT_EQ(appEvents(), (std::vector<Event>{{1001, 9, 10, 0, 0}, {5000, 0, 0, 2002, 0}}));
  EXPECT_EQ((*model_.currentViewMode())->name(), "WALK_VIEW_MODE");
  EXPECT_EQ(app_.status, "");
}

// Drags forward their delta (y positive upwards) while a button is held;
// jumps of 100 pixels, a start at 0, 0 and positions outside re-anchor.
TEST_F(ForwardingTest, DragAndPassiveMotion) {
  struct Case {
    bool passive;
    int x, y;
    double dx, dy;
  };
  // The rows build on each other and cannot be reordered, since a delta is taken from the position
  // before. From 100, 100 to 130, 80 gives dx 30 and dy 100 - 80 = 20; the jump to y 200 gives 0,
  // 0 but becomes the new anchor, so 131, 199 then gives 1, 1.
  const Case cases[] = {
      {false, 100, 100, 0, 0},                              // first position anchors
      {false, 130, 80, 30, 20},  {false, 130, 200, 0, 0},   // a jump of 120 re-anchors
      {false, 131, 199, 1, 1},   {false, 60, 190, -71, 9},  // a drag's delta is not capped
      {false, 0, 185, 0, 5},                                // x of 0 keeps the last x
      {true, 80, 170, 10, 10},                              // passive deltas are capped at 10
      {true, 70, 180, -10, -10}, {true, 700, 180, 0, 0},    // a jump re-anchors outside the window
      {true, 640, 180, 0, 0},  // the last x lay outside: re-anchors again
      {true, 638, 181, 0, 0},  // and at the window's width too
      {true, 636, 182, -2, -1},
  };
  handler_.onMouse(glut::kLeftButton, glut::kDown, 100, 100);
  modeEvents();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    if (c.passive)
      handler_.onPassiveMotion(c.x, c.y);
    else
      handler_.onMotion(c.x, c.y);
    // A motion that only re-anchors still sends its event, with a delta of 0, 0. The callback
    // picks the code, 1006 or 1008, even though the left button stays held during the passive
    // rows.
    EXPECT_EQ(modeEvents(), (std::vector<Event>{{c.passive ? 1008 : 1006, c.dx, c.dy, 0, 0}}));
  }
  // With the middle button held too, a drag goes out as both.
  handler_.onMouse(glut::kMiddleButton, glut::kDown, 636, 182);
  modeEvents();
  // From 636, 182 this gives 640 - 636 = 4 and 182 - 185 = -3. The new x equals the window's
  // width, yet the delta counts, because the position before it lay inside.
  handler_.onMotion(640, 185);
  EXPECT_EQ(modeEvents(), (std::vector<Event>{{1006, 4, -3, 0, 0}, {1007, 4, -3, 0, 0}}));
  // Released buttons forward no drag.
  handler_.onMouse(glut::kLeftButton, glut::kUp, 640, 185);
  handler_.onMouse(glut::kMiddleButton, glut::kUp, 640, 185);
  // Drops the two release events, so that the empty check below speaks for the motion alone.
  modeEvents();
  handler_.onMotion(641, 186);
  EXPECT_TRUE(modeEvents().empty());
}

TEST_F(ForwardingTest, TimerAndMenuCommandsThatGoToTheMode) {
  handler_.onTimer(0);
  // Each item number travels unchanged in the key field of event 5000.
  for (int item : {1000, 3001, 3205, 2200}) handler_.onMenu(item);
  EXPECT_EQ(modeEvents(), (std::vector<Event>{{4000, 0, 0, 0, 0},
                                              {5000, 0, 0, 1000, 0},
                                              {5000, 0, 0, 3001, 0},
                                              {5000, 0, 0, 3205, 0},
                                              {5000, 0, 0, 2200, 0}}));
  EXPECT_EQ(appEvents().size(), 5u);
}

TEST_F(ForwardingTest, MenuItemsSwitchModesOnlyWhenTheyDiffer) {
  struct Case {
    int item;
    const char* mode;
  };
  // The second 2003 arrives while the zoom mode is current and must leave it in place.
  const Case cases[] = {{2002, "WALK_VIEW_MODE"},
                        {2004, "PHOTO_VIEW_MODE"},
                        {2003, "ZOOM_VIEW_MODE"},
                        {2003, "ZOOM_VIEW_MODE"},
                        {2001, "MODEL_VIEW_MODE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    handler_.onMenu(c.item);
    EXPECT_EQ((*model_.currentViewMode())->name(), c.mode);
  }
  // "x" goes to the photo mode unless it is current.
  handler_.onKeyboard('x', 0, 0);
  EXPECT_EQ((*model_.currentViewMode())->name(), "PHOTO_VIEW_MODE");
  // Drops the menu items and the first 'x'. What remains for 'X' is its key event alone, with no
  // switching command after it, as the photo mode is already current.
  appEvents();
  handler_.onKeyboard('X', 0, 0);
  EXPECT_EQ(appEvents(), (std::vector<Event>{{3000, 0, 0, 'X', 0}}));
}

TEST_F(ForwardingTest, BackgroundChoiceCopiesItsKeysIntoTheEnvironment) {
  set("BACKGROUND_MENU", "item_num", "2");
  set("BACKGROUND_MENU", "1", "DESERT");
  set("DESERT", "sky_wall_radius", "5000.7");
  set("DESERT", "sky_wall_height", "300");
  set("DESERT", "img_sky_wall", "sand.jpg");
  set("DESERT", "img_ground", "dune.bmp");
  set("SCENE3D", "img_sky_cover", "old.jpg");
  handler_.onMenu(2019);  // choice 1
  // The fraction is cut off, not rounded: 5000.7 becomes 5000.
  EXPECT_EQ(get("SCENE3D", "sky_wall_radius"), "5000");
  EXPECT_EQ(get("SCENE3D", "sky_wall_height"), "300");
  // DESERT has no such key, and the number is written as 0. In the same way its missing
  // img_sky_cover replaces the old "old.jpg" with an empty text, so nothing of the previous
  // background stays behind.
  EXPECT_EQ(get("SCENE3D", "ground_mat_num"), "0");
  EXPECT_EQ(get("SCENE3D", "img_sky_wall"), "sand.jpg");
  EXPECT_EQ(get("SCENE3D", "img_sky_cover"), "");
  EXPECT_EQ(get("SCENE3D", "img_ground"), "dune.bmp");
  EXPECT_EQ(seam_.title(), mode_.windowTitle());
  EXPECT_EQ(modeEvents(), (std::vector<Event>{{5000, 0, 0, 2019, 0}}));
}

TEST_F(ForwardingTest, MeshCountersAndRenderModes) {
  handler_.onMenu(2014);
  handler_.onMenu(2014);
  handler_.onMenu(2015);
  EXPECT_EQ(displayGroupTable().meshCounter, 2);
  EXPECT_EQ(displayGroupTable().negativeCounter, 1);
  for (int item = 2120; item <= 2125; ++item) handler_.onMenu(item);
  // The events were not read in between, so this covers all nine menu commands of the test.
  EXPECT_TRUE(modeEvents().empty());
}

// Shared by recordHelp, a free function that cannot reach the fixture. The list lives as long as
// the program and has to be cleared before each use.
std::vector<std::string>& openedHelp() {
  static std::vector<std::string> opened;
  return opened;
}
bool recordHelp(const std::string& path) {
  openedHelp().push_back(path);
  return true;
}
bool failHelp(const std::string&) { return false; }

// F1 and the Help item open the configured help file, taken in the program's
// folder, with the desktop's viewer; no file is logged, nothing started.
TEST_F(ForwardingTest, HelpOpensTheConfiguredFile) {
  struct Case {
    const char* helpFile;
    bool exists;
    const char* opened;  // below the folder, or null
    const char* logged;
  };
  const Case cases[] = {
      {"help\\vuzo3d.html", true, "help/vuzo3d.html", ""},
      {"vz help.html", true, "vz help.html", ""},
      {"help\\none.html", false, nullptr, "<Warn>: Help file '"},
      {"", false, nullptr, "<Warn>: No help file is configured"},
  };
  // The opener is replaced for the whole program, so the saved one is put back at the end.
  const HelpOpener saved = helpOpener();
  helpOpener() = recordHelp;
  std::filesystem::create_directories(path("help"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    openedHelp().clear();
    CMessagePool::instance().clear();
    std::filesystem::remove(path("log.txt"));
    model_.getProfile()->setString("SYSTEM", "local_help_file", c.helpFile);
    // Rows with exists set also name an opened file, so path() gets no null here.
    if (c.exists) test::writeText(path(c.opened), "<html></html>");
    // F1 and menu item 1004 must each open the file, hence two equal entries are expected.
    handler_.onSpecial(glut::kKeyF1, 0, 0);
    handler_.onMenu(1004);
    if (c.opened != nullptr)
      EXPECT_EQ(openedHelp(), (std::vector<std::string>(2, path(c.opened))));
    else
      EXPECT_TRUE(openedHelp().empty());
    EXPECT_EQ(log().substr(0, std::string(c.logged).size()), c.logged);
  }
  // A viewer that cannot be started is logged.
  helpOpener() = failHelp;
  model_.getProfile()->setString("SYSTEM", "local_help_file", "vz help.html");
  handler_.onSpecial(glut::kKeyF1, 0, 0);
  // Searched for anywhere, because the log may still hold messages from the cases above.
  EXPECT_NE(log().find("<Error>: Could not start a viewer for the help file"), std::string::npos);
  helpOpener() = saved;
  EXPECT_TRUE(modeEvents().empty());
}

}  // namespace
}  // namespace vz
