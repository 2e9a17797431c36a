// The drawing window's right-button message: a click enquires at the
// pointer before the right-drag choice, a drag runs only the choice, and
// the same message from any other sender is ignored.
#include <gtest/gtest.h>

#include <string>

#include "database/records.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"
#include "gui/dialog_script.h"

namespace {

constexpr int kRight = 2;

class RightButtonEnquiry : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Screen_Setup.twoButtons = 0;
    drawingNotEmpty();
    int start = 0, elapsed = 0;
    Button_Stopwatch(start, elapsed);
    inputtest::fakeNow() += 20;
    Current.furtherFlag = 0;
  }
  // The window device point of a client position.
  static void device(int x, int y, int& dx, int& dy) {
    const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
    dx = v.left + x;
    dy = v.top + v.height - y - 1;
  }
  static int rightDrags() {
    int n = 0;
    for (const std::string& line : yv::viewCommandLog()) n += line.rfind("right drag", 0) == 0;
    return n;
  }
};

TEST_F(RightButtonEnquiry, AClickEnquiresAtThePointerAndThenRunsTheChoice) {
  press(kRight, 40, 50);
  release(kRight, 40, 50);
  int dx = 0, dy = 0;
  device(40, 50, dx, dy);
  double x = 0, y = 0;
  Device_To_World(dx, dy, x, y);
  EXPECT_EQ(Current.furtherFlag, 1) << "the enquiry's position is stored";
  EXPECT_NEAR(Current.further[0], x, 1e-9);
  EXPECT_NEAR(Current.further[1], y, 1e-9);
  EXPECT_EQ(rightDrags(), 1);
  EXPECT_EQ(Input_State.rightDragPending, 0);
}

TEST_F(RightButtonEnquiry, ADragRunsOnlyTheChoice) {
  startDialogs();               // the drag offers its choice of view actions in a window
  yv::test::chooseInDialog(0);  // closed without an action
  press(kRight, 40, 50);
  move(70, 30);
  release(kRight, 70, 30);
  EXPECT_EQ(Current.furtherFlag, 0);
  EXPECT_EQ(rightDrags(), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the drag offered the choice";
}

TEST_F(RightButtonEnquiry, TheMessageFromAnyOtherSenderIsIgnored) {
  const auto word = static_cast<pl::WParam>(yv::kRightDragWord);
  struct Sender {
    const char* name;
    void (*send)(pl::Window w, pl::WParam word);
  } senders[] = {
      {"posted by someone else",
       [](pl::Window w, pl::WParam p) {
         pl::postMessage(w, yv::kRightDragMessage, p, static_cast<pl::LParam>(p));
       }},
      {"sent by someone else",
       [](pl::Window w, pl::WParam p) {
         pl::sendMessage(w, yv::kRightDragMessage, p, static_cast<pl::LParam>(p));
       }},
      {"a program's post",
       [](pl::Window, pl::WParam p) {
         int own = 0, message = static_cast<int>(yv::kRightDragMessage);
         int wp = static_cast<int>(p), lp = static_cast<int>(p);
         get_window_handle(own);
         post_to_window(own, message, wp, lp);
       }},
  };
  for (const Sender& s : senders) {
    s.send(window, word);
    drain();
    EXPECT_EQ(rightDrags(), 0) << s.name;
    EXPECT_EQ(Current.furtherFlag, 0) << s.name;
  }
  // The window's own right drags still work afterwards.
  press(kRight, 40, 50);
  release(kRight, 40, 50);
  EXPECT_EQ(rightDrags(), 1);
  EXPECT_EQ(Current.furtherFlag, 1);
}

}  // namespace
