// What a message box shows: its text wrapped to lines, an icon, labelled
// buttons, and the buttons' letters as keys.
#include <string>

#include "platform/tests/window_fixture.h"
#include "platform/window/message_box.h"

using namespace wintest;

namespace {

struct Seen {
  pl::Surface pixels;
  pl::Rect client;
};
Seen g_seen;
int g_key = 0;

// While the box is up, the owner's timer looks at it and presses a key.
pl::LResult lookingOwner(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::timer) {
    pl::killTimer(w, wp);
    for (pl::Window t : pl::topLevelWindows())
      if (pl::classNameOf(t) == "#messagebox") {
        g_seen = {pl::test::windowPixels(t), pl::clientRect(t)};
        pl::test::keyDown(g_key);
        pl::test::keyUp(g_key);
      }
    return 0;
  }
  return pl::defaultWindowProc(w, m, wp, lp);
}

class MessageBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    pl::WindowClass wc;
    wc.name = "LookingOwner";
    wc.proc = lookingOwner;
    ASSERT_TRUE(pl::registerClass(wc));
    owner_ = topLevel(0, 0, 200, 100, "LookingOwner");
    pump();
  }

  // Shows a box that the owner's timer inspects and answers with key.
  int show(const std::string& text, unsigned type, int key) {
    g_seen = {};
    g_key = key;
    pl::setTimer(owner_, 1, 10);
    pl::test::answerMessageBox(pl::id::cancel, 1000000);  // shows the box; the key answers first
    return pl::messageBox(owner_, text, "Yorvane", type);
  }

  static int darkPixels(const pl::Surface& s, const pl::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += (s.pixel(x, y) & 0xFF) < 96;
    return n;
  }

  pl::Window owner_ = pl::kNoWindow;
};

TEST_F(MessageBoxTest, ShowsTextIconAndLabelledButtons) {
  EXPECT_EQ(show("Save changes to the drawing?", pl::mb::yesNoCancel | pl::mb::iconQuestion, 'N'),
            pl::id::no);
  ASSERT_GT(g_seen.pixels.width(), 0);
  const int w = g_seen.pixels.width();
  // Text to the right of the icon, in the upper part of the box.
  EXPECT_GT(darkPixels(g_seen.pixels, {56, 12, w - 12, 40}), 60);
  // The icon's disc is coloured, not the face grey.
  EXPECT_NE(g_seen.pixels.pixel(12 + 16, 12 + 5), g_seen.pixels.pixel(4, 4));
  // Inside each button there is a label, not only its frame.
  const int buttonsTop = g_seen.pixels.height() - 8 - 23;
  EXPECT_GT(darkPixels(g_seen.pixels, {0, buttonsTop + 3, w, buttonsTop + 20}), 3 * 20);
}

TEST_F(MessageBoxTest, LongTextIsWrappedIntoATallerBox) {
  show("Short.", pl::mb::ok, pl::key::enter);
  const pl::Rect small = g_seen.client;
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "The drawing store could not be opened. ";
  EXPECT_EQ(show(longText, pl::mb::ok, pl::key::enter), pl::id::ok);
  EXPECT_LE(g_seen.client.width(), 480 + 24);
  EXPECT_GT(g_seen.client.height(), small.height() + 3 * 13);
}

TEST_F(MessageBoxTest, ButtonLettersChoose) {
  struct Case {
    unsigned type;
    int key;
    int result;
  } cases[] = {
      {pl::mb::yesNo, 'Y', pl::id::yes},
      {pl::mb::yesNoCancel, 'N', pl::id::no},
      {pl::mb::retryCancel, 'R', pl::id::retry},
  };
  for (const auto& k : cases) EXPECT_EQ(show("Go on?", k.type, k.key), k.result);
}

}  // namespace

// A Retry box with nobody to answer is answered Retry, and a loop that asks
// it again and again is ended with Cancel on its hundredth round.
TEST(HeadlessMessageBox, ARetryLoopWithNobodyToAnswerEndsWithCancel) {
  pl::test::reset();
  int rounds = 0;
  int answer = 0;
  while ((answer = pl::messageBox(pl::kNoWindow, "Again?", "Loop", pl::mb::retryCancel)) ==
             pl::id::retry &&
         rounds < 1000)
    ++rounds;
  EXPECT_EQ(answer, pl::id::cancel);
  EXPECT_EQ(rounds, 99);
  // Another box starts its own count.
  EXPECT_EQ(pl::messageBox(pl::kNoWindow, "Other", "Loop", pl::mb::retryCancel), pl::id::retry);
  pl::test::reset();
}
