// The markers of a played-back macro or slide show: each kind where it
// belongs, nothing for points off the window, the hand gliding in paced
// steps (or jumping with transitions off) and the slide show's pause keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/tests/entity_makers.h"
#include "display/regeneration.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/window_reference.h"
#include "links/cursor_marker.h"
#include "links/cursor_marker_state.h"
#include "links/hot_link_mode.h"
#include "links/link_zoom.h"
#include "links/playback_stop.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"
#include "links/tests/bitmap_fixture.h"
#include "links/tests/transition_fixture.h"

namespace {

using namespace yv::cursor_marker;

class CursorMarkers : public linktest::Transitions {
 protected:
  void SetUp() override {
    Transitions::SetUp();
    Slideshow_Presentation.handIcon.replace(0, 4, "HAND");
  }
  void TearDown() override {
    yv::setSlideshowPlayerActive(0);
    flush_keys();
    Transitions::TearDown();
  }
  // Window pixels of the area's rectangle (device x, y from the bottom,
  // ends included) that the marker changed.
  static int changed(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, areaHeight() - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, areaWidth() - 1); ++x)
        n += shownAt(x, y) != oldAt(x, y) ? 1 : 0;
    return n;
  }
  static int changedAnywhere() { return changed(0, 0, areaWidth() - 1, areaHeight() - 1); }
  static void draw(int x, int y, int kind) {
    Draw_Playback_Marker(x, y, kPresentationKind, kind);
    flushg();
  }
};

TEST_F(CursorMarkers, EachKindDrawsItsPictureWhereItBelongs) {
  const struct {
    const char* what;
    int kind;
    int x1, y1, x2, y2;  // the marker lies inside
    int atLeast;         // pixels changed there
  } cases[] = {
      // The pen's longer ends reach one pixel further right and up.
      {"cross of 15", kLargeCross, 25, 15, 56, 46, 62},
      {"cross hair across the view", kCrossHair, 0, 0, 159, 99, 250},
      // The mouse body and its small cross, whose arm rises above it.
      {"mouse, button 1", 1, 23, -12, 57, 37, 100},
      {"mouse, button 2", 2, 23, -12, 57, 37, 100},
      {"a key: mouse mid-view with TERMINATE", 3, 63, 8, 160, 57, 150},
      // A hand a fifteenth of the view high: about 7 pixels here.
      {"hand outline below the fingertip", kHand, 37, 22, 43, 30, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    repaint();
    draw(40, 30, c.kind);
    const int inside = changed(c.x1, c.y1, c.x2, c.y2);
    EXPECT_GE(inside, c.atLeast);
    EXPECT_EQ(changedAnywhere(), inside) << "nothing outside";
    // Drawn again, it takes itself away.
    draw(40, 30, c.kind);
    EXPECT_EQ(changedAnywhere(), 0);
  }
}

TEST_F(CursorMarkers, AKeyIsShownInTheMiddleOfTheViewNotAtItsPoint) {
  draw(10, 10, 4);
  EXPECT_EQ(changed(0, 0, 20, 20), 0);
  EXPECT_GT(changed(60, 40, 100, 55), 0) << "the mouse body about the view's centre";
}

TEST_F(CursorMarkers, RectanglesAndLinesRunFromTheLastStartCorner) {
  draw(20, 20, kAnchor);
  EXPECT_EQ(changedAnywhere(), 0) << "the start corner draws nothing";
  draw(60, 50, kRectangle);
  EXPECT_EQ(changedAnywhere(), 2 * (40 + 30));
  EXPECT_NE(shownAt(20, 35), oldAt(20, 35)) << "its left side";
  draw(60, 50, kRectangle);
  draw(60, 20, kLine);
  EXPECT_EQ(changedAnywhere(), 41) << "20..60 on row 20, with the pen's longer end";
}

TEST_F(CursorMarkers, APointOffTheWindowShowsNoMarker) {
  const struct {
    double x, y;
    bool shown;
  } cases[] = {{40, 30, true}, {-5, 30, false}, {40, 101, false}, {170, 50, false}, {0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    repaint();
    Show_Cursor_Marker(c.x, c.y, 0, kPresentationKind, kLargeCross);
    flushg();
    EXPECT_EQ(changedAnywhere() > 0, c.shown);
  }
  EXPECT_EQ(Cursor_Marker_State.shownCount, 5) << "each asked for, shown or not";
}

// The hand glides in steps, each shown until the next, at the pace of the
// step time; the off-screen picture shown between steps takes each away.
TEST_F(CursorMarkers, TheHandGlidesInPacedSteps) {
  const struct {
    const char* what;
    const char* special;
    int speedStep;
    double speedFactor;
    int markers;  // shown: the steps and the last one
    int elapsed;  // ms of the virtual clock
  } cases[] = {
      {"ten steps of 20 ms", "", 0, 1.0, 11, 10 * 20},
      // 5 steps over 40 units: 8 units of 20 ms = 160 ms, capped at 150.
      {"five steps, capped", "5 40", 0, 1.0, 6, 5 * 150},
      {"faster class: 10 ms a unit", "", 2, 1.0, 11, 10 * 10},
      {"slower class: 40 ms a unit", "", -2, 1.0, 11, 10 * 40},
      // Half the time: 5 units, so 5 steps of one unit.
      {"speed factor 0.5", "", 0, 0.5, 6, 5 * 20},
      {"one step asked: two all the same", "1 10", 0, 1.0, 3, 2 * 150},
      {"no steps asked: no division by nothing", "0 0", 0, 1.0, 3, 2 * 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Cursor_Marker_State = {};
    Slideshow_State.handSpecial.assign(256, ' ');
    Slideshow_State.handSpecial.replace(0, std::string(c.special).size(), c.special);
    Presentation_State.transitionSpeedStep = c.speedStep;
    Slideshow_Presentation.speedFactor = c.speedFactor;
    const std::int64_t start = linktest::Virtual_Transition_Clock::now;
    Animate_Hand_Marker(100, 50, 0, 20, 10, 0);
    EXPECT_EQ(Cursor_Marker_State.shownCount, c.markers);
    EXPECT_EQ(linktest::Virtual_Transition_Clock::now - start, c.elapsed);
    const auto shown = yv::recentCursorMarkers();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().x, 20.0);
    EXPECT_DOUBLE_EQ(shown.back().x, 100.0) << "it ends on the point";
    EXPECT_DOUBLE_EQ(shown.back().y, 50.0);
    EXPECT_EQ(shown.back().kind, kHand);
    EXPECT_EQ(shown.back().pen, 0);
  }
}

TEST_F(CursorMarkers, WithTransitionsOffTheHandJumpsWithoutWaiting) {
  for (int* off : {&Regeneration_State.transitionsOff, &Redraw_Link_State.transitionsOff}) {
    *off = 1;
    Cursor_Marker_State = {};
    const std::int64_t start = linktest::Virtual_Transition_Clock::now;
    Animate_Hand_Marker(100, 50, 0, 20, 10, 0);
    EXPECT_EQ(linktest::Virtual_Transition_Clock::now, start);
    ASSERT_EQ(Cursor_Marker_State.shownCount, 1);
    EXPECT_EQ(yv::recentCursorMarkers().back().x, 100.0);
    *off = 0;
  }
}

// In a slide show, keys typed during the glide: Escape stops the show,
// another key pauses it until the next key (Escape then stops it too).
TEST_F(CursorMarkers, TheSlideShowsPauseKeysActAfterTheGlide) {
  const struct {
    const char* what;
    std::string typed;
    bool player;
    int stop;
    int keysLeft;
    bool click = false;
  } cases[] = {
      {"no key", "", true, 0, 0},
      {"Escape stops", "\x1b", true, 1, 0},
      {"space pauses, a key resumes", " x", true, 0, 0},
      {"space pauses, Escape stops", " \x1b", true, 1, 0},
      {"no slide show: keys are left", " x", false, 0, 2},
      {"a click waits: it and the keys are the player's", " x", true, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    flush_keys();
    Playback_Stop.requested = 0;
    Slideshow_State.currentKey = Slideshow_State.lastKey = 0;
    yv::setSlideshowPlayerActive(c.player ? 1 : 0);
    for (char k : c.typed) put_key(static_cast<unsigned char>(k));
    if (c.click) queue_locator_event(1, 30, 30);
    Animate_Hand_Marker(100, 50, 0, 20, 10, 0);
    flush_locator_events();
    EXPECT_EQ(Playback_Stop.requested, c.stop);
    int left = 0;
    while (next_key() != 0) ++left;
    EXPECT_EQ(left, c.keysLeft);
    EXPECT_EQ(Slideshow_State.currentKey, Slideshow_State.lastKey) << "no key left pending";
  }
  Playback_Stop.requested = 0;
}

// The hand outline, a pressed key's mouse with TERMINATE and a large cross
// as a played-back macro shows them, against a reference picture.
TEST_F(CursorMarkers, TheMarkersLookAsTheReferenceShows) {
  yv::test::paintWindow([](int, int) { return 0xFFFFFFu; });
  Slideshow_Presentation.handFactor = 3.0;  // a hand a third of the view high
  draw(20, 90, kHand);
  draw(0, 0, 3);
  draw(140, 80, kLargeCross);
  EXPECT_EQ(yv::test::memoryWindowDifference(devicetest::dataFile("playback_markers.png")), "");
}

// The link cursor on a drawing: a named hand picture is a symbol drawn
// from the symbol files and taken out of the drawing again.
class LinkCursorMarker : public bitmaptest::BitmapDrawing {
 protected:
  static constexpr int kWidth = 160, kHeight = 100;
  void SetUp() override {
    BitmapDrawing::SetUp();
    yv::test::startMemoryDisplay(kWidth, kHeight);
  }
  void TearDown() override {
    if (Device_State.initialised != 0) closeg();
    BitmapDrawing::TearDown();
  }
  static int changed() {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        n += yv::test::windowPixel(x, y) != linktest::oldColour(x, y) ? 1 : 0;
    return n;
  }
};

TEST_F(LinkCursorMarker, TheLinkCursorFollowsTheHandPictureAndTheBackButtonFlag) {
  const struct {
    const char* what;
    const char* icon;
    int backButton, zoom;
    bool drawn;
  } cases[] = {
      {"no hand picture", "", 0, 0, false},
      {"the hand outline", "HAND", 0, 0, true},
      {"a hand-like name is a symbol's", "HANDY", 0, 0, false},
      // The back-button symbol is not among the shipped link symbols yet:
      // it draws nothing here, but the hand outline gives way to it.
      {"waiting for a confirming click", "HAND", 1, 0, false},
      {"during a link zoom", "HAND", 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::paintWindow(linktest::oldColour);
    const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
    Slideshow_Presentation.handIcon.assign(256, ' ');
    Slideshow_Presentation.handIcon.replace(0, std::string(c.icon).size(), c.icon);
    Slideshow_State.backButtonMarker = c.backButton;
    Link_Zoom.state = c.zoom;
    Draw_Link_Cursor_Marker(80, 60);
    flushg();
    EXPECT_EQ(changed() > 0, c.drawn);
    EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), symbols) << "no symbol stays";
  }
  Link_Zoom.state = 0;
}

TEST_F(LinkCursorMarker, ATemporarySymbolIsNotKept) {
  const std::string install = std::getenv("YV_INSTALL_DIR");
  // The shipped link switches, named as reference symbols are.
  std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/LINK_SYM.DTA",
                             install + "/LINK_SYM.DTA",
                             std::filesystem::copy_options::overwrite_existing);
  const double frame[3] = {0, 0, 0};
  // Whether a named symbol shows depends on its source being found; a
  // blank name never draws.
  const struct {
    const char* name;
    bool checkDrawn;
  } cases[] = {{"LINK_SYM|SOUND_ON", false}, {"", true}, {"   ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    yv::test::paintWindow(linktest::oldColour);
    const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
    const int sequence = Journal.sequence;
    Draw_Temporary_Symbol(c.name, 40, 30, 0, 0.0, 20.0, 1.0, 0.0, frame);
    flushg();
    if (c.checkDrawn) { EXPECT_EQ(changed(), 0); }
    EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), symbols);
    EXPECT_EQ(Journal.sequence, sequence);
  }
}

TEST_F(LinkCursorMarker, AMarkedViewPointIsInvertedAndTakenAwayAgain) {
  const int p = yv::test::makePoint(50, 40);
  yv::test::paintWindow(linktest::oldColour);
  Mark_View_Point(p);
  flushg();
  // A square of 11 by 11 pixels about the point.
  EXPECT_EQ(changed(), 11 * 11);
  Mark_View_Point(p);
  flushg();
  EXPECT_EQ(changed(), 0);
}

TEST_F(LinkCursorMarker, TheWindowInWorldUnitsAndAPointsPlaceInIt) {
  double w = 0, h = 0, d = -1;
  Window_Size_World(w, h, d);
  EXPECT_DOUBLE_EQ(w, kWidth);
  EXPECT_DOUBLE_EQ(h, kHeight);
  EXPECT_DOUBLE_EQ(d, 0.0);
  const struct {
    double x, y, u, v;
  } cases[] = {{40, 30, 0.25, 0.3}, {0, 0, 0, 0}, {160, 100, 1, 1}, {-80, 150, -0.5, 1.5}};
  for (const auto& c : cases) {
    double u = -9, v = -9;
    Point_Window_Fraction(c.x, c.y, 0, u, v);
    EXPECT_DOUBLE_EQ(u, c.u) << c.x;
    EXPECT_DOUBLE_EQ(v, c.v) << c.y;
  }
}

}  // namespace
