// Continuous cursor tracking on a headless drawing window: a stroke pressed,
// moved and released gives its positions and then the end; other buttons and
// the cancelling keys cancel; a recorded stroke plays back the same.
#include <string>
#include <vector>

#include "console/cursor_tracking.h"
#include "console/macro_state.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

namespace inputtest {
namespace {

using namespace yv::tracking;

struct Tracked {
  int status = -1;
  double x = 0, y = 0;
};

// A client pixel of the window: one pixel per world unit, world (0, 0) at
// device (10, 10).
struct Pixel {
  int x, y;
};

class CursorTracking : public InputTest {
 public:
  using InputTest::kHeight;

 protected:
  void SetUp() override {
    InputTest::SetUp();
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Screen_Setup.twoButtons = 1;  // as the program starts: a press alone gives no code
    wantInput();
  }
  // Input as the display gives it, handled by the window only when the
  // tracking waits (in drag mode then).
  void moveTo(Pixel p) { pl::test::mouseMove(screen(p.x, p.y)); }
  void down(Pixel p, int button = 1) { pl::test::mouseDown(button, screen(p.x, p.y)); }
  void up(Pixel p, int button = 1) { pl::test::mouseUp(button, screen(p.x, p.y)); }
  void key(int code) {
    pl::setFocus(window);
    pl::test::keyDown(code);
    pl::test::keyUp(code);
  }
  static Tracked track(int mode = kContinuous) {
    Tracked t;
    double z = 0;
    Track_Cursor_Position(t.status, t.x, t.y, z, mode);
    return t;
  }
  // Tracks until the stroke ends (at most limit answers).
  static std::vector<Tracked> stroke(int limit = 20) {
    std::vector<Tracked> out;
    do out.push_back(track());
    while (out.back().status < kReleased && static_cast<int>(out.size()) < limit);
    return out;
  }
};

void expectAt(const Tracked& t, int status, Pixel p, const std::string& what) {
  EXPECT_EQ(t.status, status) << what;
  if (status >= kReleased) return;
  EXPECT_DOUBLE_EQ(t.x, p.x - 10) << what;
  EXPECT_DOUBLE_EQ(t.y, CursorTracking::kHeight - 1 - p.y - 10) << what;
}

TEST_F(CursorTracking, AStrokeGivesThePressEachMoveAndThenTheRelease) {
  const Pixel path[] = {{40, 60}, {45, 62}, {52, 66}, {60, 70}};
  moveTo({20, 20});  // before the press: not reported
  down(path[0]);
  for (int i = 1; i < 4; ++i) moveTo(path[i]);
  moveTo(path[3]);  // the same pixel again brings nothing new
  up(path[3]);
  const std::vector<Tracked> got = stroke();
  ASSERT_EQ(got.size(), 5u);
  for (int i = 0; i < 4; ++i) expectAt(got[i], kHeld, path[i], "position " + std::to_string(i));
  EXPECT_EQ(got[4].status, kReleased);
  EXPECT_EQ(Input_State.dragMode, 0) << "drag mode ends with the wait";
}

struct EndCase {
  const char* what;
  int button;  // 0: a key ends it
  int keyCode;
  int status;
};

TEST_F(CursorTracking, EndsOfAStroke) {
  const EndCase cases[] = {
      {"release of the left button", 1, 0, kReleased},
      {"right button", 2, 0, kCancelled},
      {"middle button", 3, 0, kCancelled},
      {"Escape", 0, pl::key::escape, kCancelled},
  };
  for (const EndCase& c : cases) {
    move(20, 20);  // away from where the last row ended
    Clear_Input_Rings();
    down({40, 60});
    moveTo({50, 60});
    if (c.button == 1) up({50, 60});
    if (c.button > 1) down({50, 60}, c.button);
    if (c.keyCode != 0) key(c.keyCode);
    const std::vector<Tracked> got = stroke();
    ASSERT_EQ(got.size(), 3u) << c.what;
    expectAt(got[0], kHeld, {40, 60}, c.what);
    expectAt(got[1], kHeld, {50, 60}, c.what);
    EXPECT_EQ(got[2].status, c.status) << c.what;
    // Leave no button held for the next row.
    if (c.button != 1) up({50, 60});
    if (c.button > 1) up({50, 60}, c.button);
    drain();
    Clear_Input_Rings();
  }
}

TEST_F(CursorTracking, AButtonAlreadyHeldIsTrackedAtOnce) {
  press(1, 40, 60);  // handled outside drag mode: the first point's press
  Clear_Input_Rings();
  moveTo({48, 60});
  up({48, 60});
  const std::vector<Tracked> got = stroke();
  ASSERT_EQ(got.size(), 2u);
  expectAt(got[0], kHeld, {48, 60}, "the move with the button down");
  EXPECT_EQ(got[1].status, kReleased);
}

TEST_F(CursorTracking, AReleaseHandledBetweenTwoReadsStillEndsTheStroke) {
  down({40, 60});
  ASSERT_EQ(track().status, kHeld);
  release(1, 40, 60);  // handled by some other wait, outside drag mode
  EXPECT_EQ(track().status, kReleased);
}

TEST_F(CursorTracking, AnotherModeTakesThePositionNow) {
  move(40, 60);
  expectAt(track(1), kResting, {40, 60}, "button up");
  press(1, 40, 60);
  expectAt(track(1), kHeld, {40, 60}, "button down");
  release(1, 40, 60);
}

TEST_F(CursorTracking, ARecordedStrokePlaysBackTheSame) {
  yv::startRecording();
  down({40, 60});
  moveTo({55, 64});
  up({55, 64});
  const std::vector<Tracked> live = stroke();
  ASSERT_EQ(live.size(), 3u);
  const std::vector<std::string> lines = yv::recordedLines();
  ASSERT_EQ(lines.size(), 3u) << "one point answer a position and the release";
  yv::resetMacroState();
  yv::startPlayback(lines);
  const std::vector<Tracked> played = stroke();
  ASSERT_EQ(played.size(), live.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    EXPECT_EQ(played[i].status, live[i].status) << i;
    if (live[i].status < kReleased) {
      EXPECT_NEAR(played[i].x, live[i].x, 1e-6) << i;
      EXPECT_NEAR(played[i].y, live[i].y, 1e-6) << i;
    }
  }
}

}  // namespace
}  // namespace inputtest
