// The viewer's pop-up menu, icon buttons, logo and status line through the
// application's seam on the off-screen stand-in: the menu tree with its ids
// and texts, the marks from the configuration and after each command, the
// Controls submenu of each mode, the Environment submenu, no menus while they
// are switched off, the buttons' hit test and places after a reshape, and
// the status line.
#include <gtest/gtest.h>

#include "platform/window/test.h"
#include "viewer/built_in_bitmaps.h"
#include "viewer/icon_button.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

using Entries = std::vector<test::COffscreenGlut::MenuEntry>;

// Each test writes its settings with set(), queues input on seam_, then calls run(), which reads
// the settings and plays the script to its end. The application outlives the loop, so menus,
// buttons and drawn frames are checked afterwards. Settings or input given after run() come too
// late for that run.
class ViewerMenuTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    // The base SetUp clears the global seam and application pointers and copies the shipped
    // configuration, so it has to come before the set() calls and before glutSeam() is assigned.
    test::ViewerConfigTest::SetUp();
    set("SYSTEM", "window_width", "320");
    set("SYSTEM", "window_height", "200");
    set("SYSTEM", "background_color", "0, 0, 0");
    // The seam exists from SetUp on, ahead of the application, because tests queue their script on
    // it before run(). The small window and black background set above also fix the size and
    // colour of the frames compared later.
    seam_ = std::make_unique<test::COffscreenGlut>();
    model_ = std::make_unique<CDataModel>();
    glutSeam() = seam_.get();
  }
  // Runs the viewer's application through the script given to seam_->
  void run() {
    ASSERT_TRUE(build(*model_));
    // Handler and display are built on the same model, and the application gets raw pointers to
    // all three. The fixture keeps the ownership.
    handler_ = std::make_unique<CViewerEventHandler>(*model_, "", "");
    display_ = std::make_unique<CViewerDisplay>(*model_);
    app_ = std::make_unique<CViewerApp>(model_.get(), display_.get(), handler_.get());
    // The global application pointer is set before the loop starts, and the base TearDown clears
    // it again.
    glutApplication() = app_.get();
    app_->run();
  }
  void TearDown() override {
    // Users go before what they use: the application holds pointers to display, handler and model,
    // and the first two were built on the model. The seam goes last. Resetting an empty pointer
    // does nothing, so this also works for a test that never called run().
    app_.reset();
    display_.reset();
    handler_.reset();
    model_.reset();
    seam_.reset();
    test::ViewerConfigTest::TearDown();
  }
  // The menu must exist, since its pointer is dereferenced unchecked. Tests compare menu() with
  // nullptr first where a menu may be absent, as with kEnvironment.
  const Entries& entries(CViewerApp::MenuIndex index) const {
    return seam_->menuEntries(app_->menu(index)->id());
  }
  // The ids of the marked entries of a menu.
  std::vector<int> marked(CViewerApp::MenuIndex index) const {
    std::vector<int> ids;
    // A marked text starts with " * " and an unmarked one with three spaces, so the second
    // character decides. The size check keeps the index inside very short texts. Ids come out in
    // menu order, not in the order they were chosen.
    for (const auto& e : entries(index))
      if (e.text.size() > 1 && e.text[1] == '*') ids.push_back(e.id);
    return ids;
  }
  // The menu the main menu's Controls entry leads to.
  int controlsMenu() const { return entries(CViewerApp::kMain)[2].submenu; }

  // Members are destroyed in reverse order of declaration, so the application would go first and
  // the seam last, the same order TearDown uses.
  std::unique_ptr<test::COffscreenGlut> seam_;
  std::unique_ptr<CDataModel> model_;
  std::unique_ptr<CViewerEventHandler> handler_;
  std::unique_ptr<CViewerDisplay> display_;
  std::unique_ptr<CViewerApp> app_;
};

TEST_F(ViewerMenuTest, TheTreeWithItsIdsTextsAndMarksFromTheConfiguration) {
  set("MODEL_VIEW_MODE", "axis_state", "0");
  set("MODEL_VIEW_MODE", "new_shadow_state", "1");
  set("MODEL_VIEW_MODE", "auto_rotate", "1");
  set("WALK_VIEW_MODE", "ground_mesh_state", "0");
  set("SYSTEM", "activate_display_group_mesh_negative", "1");
  set("SCENE2D", "LoadPosition", "0");
  set("SCENE2D", "RenderFloorShadow", "1");
  set("BACKGROUND_MENU", "item_num", "0");
  // With no script queued the loop ends by itself, so the marks checked below come from the
  // configuration alone and not from a command.
  run();
  ASSERT_EQ(seam_->attachedMenu(), app_->menu(CViewerApp::kMain)->id());
  const Entries& main = entries(CViewerApp::kMain);
  ASSERT_EQ(main.size(), 6u);
  EXPECT_EQ(main[0].text, "   View Mode  ");
  EXPECT_EQ(main[0].submenu, app_->menu(CViewerApp::kViewMode)->id());
  EXPECT_EQ(main[1].text, "   Options  ");
  EXPECT_EQ(main[1].submenu, app_->menu(CViewerApp::kOptions)->id());
  EXPECT_EQ(main[2].text, "   Controls  ");
  // Controls leads to the submenu of the current mode, here the model mode the run starts in.
  EXPECT_EQ(controlsMenu(), app_->menu(CViewerApp::kModelControls)->id());
  EXPECT_EQ(main[3].text, "   Print  Ctrl+P ");
  EXPECT_EQ(main[4].id, 1004);
  EXPECT_EQ(main[5].text, "   Exit   Esc ");
  EXPECT_EQ(main[5].id, 1005);
  // The start mode's mark.
  const Entries& modes = entries(CViewerApp::kViewMode);
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_EQ(modes[0].text, " * Model View Mode  ");
  EXPECT_EQ(modes[2].text, "   Zoom View Mode  ");
  const Entries& options = entries(CViewerApp::kOptions);
  ASSERT_EQ(options.size(), 5u);
  EXPECT_EQ(options[0].text, "   Environment  ");
  // With item_num 0 there is no Environment submenu: the entry is a plain command with its own id,
  // and menu(kEnvironment) is null. The text is the same in both forms, so only the id or submenu
  // tells them apart.
  EXPECT_EQ(options[0].id, 2011);
  EXPECT_EQ(options[1].submenu, app_->menu(CViewerApp::kRendering)->id());
  EXPECT_EQ(options[2].text, "   Display Group Mesh  ");
  EXPECT_EQ(options[3].text, " * Display Group Mesh Negative  ");
  EXPECT_EQ(options[4].id, 2013);
  EXPECT_EQ(app_->menu(CViewerApp::kEnvironment), nullptr);
  const Entries& rendering = entries(CViewerApp::kRendering);
  ASSERT_EQ(rendering.size(), 6u);
  EXPECT_EQ(rendering[0].text, " * General  ");
  EXPECT_EQ(rendering[5].text, "   Monochrome Draft  ");
  EXPECT_EQ(marked(CViewerApp::kModelControls), (std::vector<int>{3002, 3006, 3007}));
  EXPECT_EQ(entries(CViewerApp::kModelControls)[7].text, "   Rotate Model Only ");
  EXPECT_EQ(entries(CViewerApp::kModelControls).size(), 10u);
  EXPECT_EQ(marked(CViewerApp::kWalkControls), (std::vector<int>{3103}));
  EXPECT_EQ(entries(CViewerApp::kWalkControls).size(), 8u);
  EXPECT_EQ(entries(CViewerApp::kZoomControls)[0].text, "   NULL  ");
  // The photo shadows are marked only with a loaded position.
  EXPECT_TRUE(marked(CViewerApp::kPhotoControls).empty());
}

TEST_F(ViewerMenuTest, TheEnvironmentSubmenuComesFromTheBackgroundMenu) {
  set("BACKGROUND_MENU", "item_num", "2");
  set("BACKGROUND_MENU", "0", "Lake");
  set("BACKGROUND_MENU", "1", "Hills");
  set("SCENE2D", "LoadPosition", "1");
  set("SCENE2D", "RenderModelShadow", "1");
  run();
  const Entries& options = entries(CViewerApp::kOptions);
  EXPECT_EQ(options[0].text, "   Environment  ");
  ASSERT_NE(app_->menu(CViewerApp::kEnvironment), nullptr);
  EXPECT_EQ(options[0].submenu, app_->menu(CViewerApp::kEnvironment)->id());
  const Entries& environment = entries(CViewerApp::kEnvironment);
  ASSERT_EQ(environment.size(), 5u);
  // Configured entries take ids from 2018 upwards in key order: key "0" gives 2018 and key "1"
  // gives 2019. The three fixed entries follow them whatever their ids, so position and id order
  // differ here.
  const std::pair<int, const char*> expected[] = {{2018, "   Lake  "},
                                                  {2019, "   Hills  "},
                                                  {2012, "   Release environment  "},
                                                  {2016, "   Background Color  "},
                                                  {2017, "   Sky Background  "}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(environment[i].id, expected[i].first);
    EXPECT_EQ(environment[i].text, expected[i].second);
  }
  // The shadow key counts here because LoadPosition is 1; the test above sets a shadow key with
  // LoadPosition 0 and expects no mark.
  EXPECT_EQ(marked(CViewerApp::kPhotoControls), (std::vector<int>{3205}));
}

TEST_F(ViewerMenuTest, MarksFollowTheCommands) {
  // The items are chosen in order and only the final marks are compared. In "group mesh", 2014 is
  // chosen twice and ends unmarked, while 2015 is chosen once and stays. In "walk pair", 2002
  // enters walk mode, 3105 takes the mark from 3106, and 3107 is marked independently of them.
  struct Case {
    const char* name;
    std::vector<int> items;
    CViewerApp::MenuIndex menu;
    std::vector<int> marks;
  } cases[] = {
      {"a rendering choice clears General", {2123}, CViewerApp::kRendering, {2123}},
      {"two rendering choices", {2122, 2125}, CViewerApp::kRendering, {2125}},
      {"floor shadow clears model shadow", {3006, 3005}, CViewerApp::kModelControls, {3005}},
      {"model shadow", {3006}, CViewerApp::kModelControls, {3006}},
      {"toggles twice", {3004, 3007, 3004}, CViewerApp::kModelControls, {3007}},
      {"reset from the configuration", {3004, 3002, 3001}, CViewerApp::kModelControls, {}},
      {"walk pair", {2002, 3106, 3105, 3107}, CViewerApp::kWalkControls, {3105, 3107}},
      {"group mesh", {2014, 2015, 2014}, CViewerApp::kOptions, {2015}},
      {"view mode", {2002}, CViewerApp::kViewMode, {2002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row needs a fresh configuration and application, or marks of the row before would
    // carry over. The framework has already run SetUp once, so TearDown comes first; its own final
    // TearDown then pairs with the last SetUp here.
    TearDown();
    SetUp();
    for (int item : c.items) seam_->menu(item);
    seam_->closeBox();
    run();
    EXPECT_EQ(marked(c.menu), c.marks);
  }
}

TEST_F(ViewerMenuTest, ControlsFollowTheModeAndItsIconButton) {
  struct Case {
    const char* name;
    std::vector<int> items;
    bool photoKey;
    CViewerApp::MenuIndex controls;
    int selectedButton;  // -1: none selected
    std::vector<int> viewMarks;
  } cases[] = {
      {"walk", {2002}, false, CViewerApp::kWalkControls, 1, {2002}},
      {"zoom", {2003}, false, CViewerApp::kZoomControls, 2, {2003}},
      {"back to model", {2002, 2001}, false, CViewerApp::kModelControls, 0, {2001}},
      {"photo by its key", {}, true, CViewerApp::kPhotoControls, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (int item : c.items) seam_->menu(item);
    // Photo mode is entered by key because the View Mode menu has just three entries, none of them
    // for it. For the same reason the row expects no view mark and, with -1, no selected button.
    if (c.photoKey) seam_->key('x');
    seam_->closeBox();
    run();
    EXPECT_EQ(controlsMenu(), app_->menu(c.controls)->id());
    EXPECT_EQ(marked(CViewerApp::kViewMode), c.viewMarks);
    for (int i = 0; i < CViewerApp::kIconButtons; ++i)
      EXPECT_EQ(app_->iconButton(i).selected(), i == c.selectedButton) << i;
  }
}

TEST_F(ViewerMenuTest, NoMenusWhileTheyAreSwitchedOff) {
  set("SYSTEM", "TempMenuDisable", "1");
  // The script still holds menu choices and the F2 key, so the run also shows that none of them
  // brings a menu into being when the configuration forbids it.
  seam_->menu(3006).special(glut::kKeyHome).menu(2123).special(glut::kKeyF2).closeBox();
  run();
  EXPECT_EQ(seam_->menuCount(), 0u);
  EXPECT_EQ(seam_->attachedMenu(), 0);
  for (int i = 0; i < CViewerApp::kMenuCount; ++i)
    EXPECT_EQ(app_->menu(CViewerApp::MenuIndex(i)), nullptr);
}

TEST_F(ViewerMenuTest, F2OpensTheMenuAsARightPressAtTheCorner) {
  seam_->special(glut::kKeyF2).closeBox();
  run();
  EXPECT_EQ(seam_->popupsOpened(), 1);
}

TEST(IconButtonTest, HitTestWithAndWithoutTheWindowFixup) {
  CIconButton button;
  button.load(101, 101);
  button.setPosition(10, 100);
  // The button is 48 pixels wide and high, so from (10, 100) it covers x 10 to 57 and y 100 to
  // 147, both ends included. The fixup lowers the bottom limit by one side, to 100 - 48 = 52, and
  // keeps the top: 52 hits, 51 misses and 147 still hits.
  struct Case {
    int x, y;
    bool fixup, hit;
  } cases[] = {{10, 100, false, true}, {57, 147, false, true},  {58, 120, false, false},
               {9, 120, false, false}, {20, 148, false, false}, {20, 99, false, false},
               {20, 52, true, true},   {20, 51, true, false},   {20, 147, true, true}};
  for (const Case& c : cases)
    EXPECT_EQ(button.hitTest(c.x, c.y, c.fixup), c.hit) << c.x << "," << c.y << "," << c.fixup;
}

TEST(IconButtonTest, PicturesAreKeyedByTheirTopLeftPixelAndSelectSwapsThem) {
  CIconButton button;
  button.load(105, 100);
  ASSERT_EQ(button.shown().size(), std::size_t(kIconSide) * kIconSide * 4);
  // A copy, so that it still holds the first picture after select() changes what shown() returns.
  const std::vector<std::uint8_t> normal = button.shown();
  // The top-left pixel (the last stored row's first) and the border are
  // transparent; the face is not.
  EXPECT_EQ(normal[(std::size_t(kIconSide - 1) * kIconSide) * 4 + 3], 0);
  // Four bytes a pixel with alpha last: index 3 is the alpha of the first stored pixel, a corner
  // of the border, and row 24, column 24 lies in the middle of the face.
  EXPECT_EQ(normal[3], 0);
  EXPECT_EQ(normal[(std::size_t(24) * kIconSide + 24) * 4 + 3], 255);
  button.select(true);
  EXPECT_TRUE(button.selected());
  EXPECT_NE(button.shown(), normal) << "the exit button's selected picture is the model icon";
  button.select(false);
  EXPECT_EQ(button.shown(), normal);
  // Bitmap 99 is the logo with its own size; the others are square icons. An unknown number such
  // as 403 has to return false.
  for (int bitmap : {99, 100, 101, 102, 201, 202, 301, 302, 401, 402}) {
    RgbPicture picture;
    ASSERT_TRUE(builtInBitmap(bitmap, picture)) << bitmap;
    EXPECT_EQ(picture.width, bitmap == 99 ? kLogoWidth : kIconSide);
    EXPECT_EQ(picture.height, bitmap == 99 ? kLogoHeight : kIconSide);
  }
  RgbPicture none;
  EXPECT_FALSE(builtInBitmap(403, none));
}

TEST_F(ViewerMenuTest, ButtonsAndLogoArePlacedAgainAfterAReshape) {
  struct Case {
    int width, height;
    int exitX, logoX;
  } cases[] = {{320, 200, 260, 120}, {269, 150, 210, 69}, {150, 90, 210, 0}, {270, 80, 210, 70}};
  seam_->closeBox();
  run();
  for (const Case& c : cases) {
    // Reshaping directly after the loop has ended, through several sizes on one application, shows
    // that places follow from the new size and not from the previous one.
    app_->reshape(c.width, c.height);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(app_->iconButton(i).x(), 10 + 50 * i);
      EXPECT_EQ(app_->iconButton(i).y(), c.height - 50);
    }
    EXPECT_EQ(app_->iconButton(4).x(), c.exitX) << c.width;
    int w = 0, h = 0;
    app_->logo().size(w, h);
    EXPECT_EQ(w, kLogoWidth);
    EXPECT_EQ(h, kLogoHeight);
    EXPECT_EQ(app_->iconButton(4).id(), 105);
  }
  EXPECT_EQ(app_->iconButton(0).id(), 101);
  EXPECT_EQ(app_->iconButton(3).id(), 104);
}

TEST_F(ViewerMenuTest, ALogoFileTakesThePlaceOfTheBuiltInOne) {
  // A 4 x 2 bitmap of 24 bits written by the test.
  std::string bmp = "BM";
  // Bitmap headers store numbers with the low byte first: 78 becomes 4E 00 00 00.
  auto put32 = [&bmp](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp.push_back(char(v >> (8 * i) & 0xFF));
  };
  auto put16 = [&bmp](unsigned v) {
    bmp.push_back(char(v & 0xFF));
    bmp.push_back(char(v >> 8 & 0xFF));
  };
  // File size, a reserved field and the offset of the pixels: 14 bytes of file header and 40 of
  // picture header make 54, and the pixels add 24. The picture header follows with its own size,
  // width and height.
  put32(54 + 24);
  put32(0);
  put32(54);
  put32(40);
  put32(4);
  put32(2);
  put16(1);
  put16(24);
  // The remaining six header fields; zero in the first means uncompressed pixels.
  for (int i = 0; i < 6; ++i) put32(0);
  // Two rows of 4 pixels at 3 bytes each. A row is 12 bytes, already a multiple of four, so it
  // needs no padding.
  bmp += std::string(24, char(0x80));
  test::writeText(path("logo.bmp"), bmp);
  set("SYSTEM", "logo_file", "logo.bmp");  // in the resources folder
  seam_->closeBox();
  run();
  int w = 0, h = 0;
  app_->logo().size(w, h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
}

TEST_F(ViewerMenuTest, StatusTextIsCutAndDrawnInTheInverseOfTheBackground) {
  seam_->closeBox();
  run();
  const std::string hundred(100, 'w');
  // Text longer than 79 characters is cut to its first 79; shorter and empty texts stay as they
  // are.
  struct Case {
    std::string text, shown;
  } cases[] = {{hundred, hundred.substr(0, 79)}, {"Walk speed 3", "Walk speed 3"}, {"", ""}};
  for (const Case& c : cases) {
    app_->setStatusText(c.text);
    EXPECT_EQ(app_->statusText(), c.shown);
  }
  // On black the status is white; on white, black.
  for (const char* background : {"0, 0, 0", "1, 1, 1"}) {
    SCOPED_TRACE(background);
    TearDown();
    // SetUp writes a black background itself, so the row's colour is set after it and before run()
    // reads the configuration.
    SetUp();
    set("SYSTEM", "background_color", background);
    seam_->ticks(1).closeBox();
    run();
    app_->setStatusText(hundred);
    // This swap comes before the frames are counted, so the frame examined below has to come from
    // the display() call.
    seam_->swapBuffers();
    const std::size_t before = seam_->frames().size();
    // display() is called by hand outside the loop, so colour and depth are cleared first;
    // otherwise old pixels could remain and old depth values could hide the new drawing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    display_->display();
    ASSERT_GT(seam_->frames().size(), before);
    ASSERT_FALSE(seam_->textsDrawn().empty());
    // The status line is the last text drawn, and it is drawn in its cut form.
    EXPECT_EQ(seam_->textsDrawn().back(), hundred.substr(0, 79));
    // Pixel rows count from the top, so height - 1 - 16 is 16 rows above the bottom one: row 183
    // of 200. That is 6 above the raster position and, at x 13, 3 to its right, inside the first
    // letter.
    const pl::Surface& frame = seam_->frames().back();
    // A letter's block at the lower left, above the raster position (10, 10).
    const std::uint32_t letter = frame.pixel(13, frame.height() - 1 - 16);
    EXPECT_EQ(letter, std::string(background) == "0, 0, 0" ? 0xffffffu : 0x000000u);
    if (std::string(background) == "0, 0, 0") {
      EXPECT_EQ(pl::test::differenceFromReference(
                    frame, std::string(YV_TEST_DATA) + "/box_overlay_status.png"),
                "");
    }
  }
}

}  // namespace
}  // namespace vz
