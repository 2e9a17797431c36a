// Asking for a vector: typed, by two points after "^", and cancelled at
// each step.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "display/tests/zoom_fixture.h"
#include "display/view_transforms.h"
#include "graphics/point_wrappers.h"

namespace {

// The prompts on a headless drawing window; the points are typed as the
// user types them: Space in the drawing window asks for the coordinates.
class VectorPrompt : public zoomtest::ZoomTest {
 protected:
  // The dialog script is shared state, so it is emptied before and after each test; an unused
  // answer would otherwise be taken by the next prompt.
  void SetUp() override {
    ZoomTest::SetUp();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    ZoomTest::TearDown();
  }
  // The window needs the focus to receive the text, and draining handles the key events before the
  // next input is queued.
  void key(const char* text) {
    pl::setFocus(window);
    pl::test::typeText(text);
    drain();
  }
  // The space goes to the window's key buffer and the coordinates to the dialog script, so both
  // can be queued before ask() runs.
  void point(double x, double y, double z) {
    key(" ");
    yv::test::answerInDialog(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z));
  }
  // "!" at the point prompt cancels it.
  void cancelPoint() { key("!"); }
  static bool textWindowHas(const std::string& text) {
    for (const auto& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // Unequal read and write positions mean that a typed key was never used by the prompt.
  static bool keysLeft() { return Input_State.keyRead != Input_State.keyWrite; }
};

// The defaults of 9 match no expected result, so an output that the call leaves unwritten shows up
// as a difference.
struct Answer {
  double dx = 9, dy = 9, dz = 9, x1 = 9, y1 = 9, z1 = 9;
  int status = 9;
  bool operator==(const Answer&) const = default;
};

Answer ask() {
  Answer a;
  Ask_Vector_By_Points(a.dx, a.dy, a.dz, a.x1, a.y1, a.z1, a.status);
  return a;
}

TEST_F(VectorPrompt, TypedVector) {
  yv::test::answerInDialog("3,4,5");
  EXPECT_TRUE(ask() == (Answer{3, 4, 5, 0, 0, 0, 0})) << "the vector, no first point";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(VectorPrompt, ByTwoPoints) {
  // A mode other than 0 makes the restore visible after the point prompts.
  Set_Pick_Mode(3);
  yv::test::answerInDialog("^");
  point(1, 2, 3);
  point(4, 6, 8);
  // (4, 6, 8) minus (1, 2, 3) gives (3, 4, 5).
  EXPECT_TRUE(ask() == (Answer{3, 4, 5, 1, 2, 3, 0})) << "second minus first, and the first";
  EXPECT_EQ(Get_Pick_Mode(), 3) << "the pick mode comes back";
  EXPECT_TRUE(textWindowHas("Displacement taken"));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(keysLeft());
}

TEST_F(VectorPrompt, CancelledAtEachStep) {
  const struct {
    const char* name;
    const char* typed;
    int points;  // points given before the cancel
    int status;
  } cases[] = {
      {"typed prompt", "!", -1, 1},
      {"first point", "^", 0, 4},
      {"second point", "^", 1, 4},
  };
  for (const auto& c : cases) {
    Set_Pick_Mode(0);
    yv::test::answerInDialog(c.typed);
    // -1 marks a cancel at the typed prompt itself, so no window keys are queued. With 0 or 1,
    // that many points are given and then "!" ends the next point prompt.
    if (c.points >= 0) {
      for (int i = 0; i < c.points; ++i) point(1, 1, 1);
      cancelPoint();
    }
    const Answer a = ask();
    EXPECT_EQ(a.status, c.status) << c.name;
    // The displacement is set to zero on a cancel, even when a first point was already given.
    EXPECT_EQ(a.dx, 0.0) << c.name;
    EXPECT_EQ(Get_Pick_Mode(), 0) << c.name;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
    EXPECT_FALSE(keysLeft()) << c.name;
  }
  EXPECT_FALSE(textWindowHas("Displacement taken"));
}

}  // namespace
