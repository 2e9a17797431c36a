// The caret: drawn by inverting, hidden and shown in pairs, moved, blinking
// on the virtual clock, taken off while its window paints, and sized in the
// logical units of a window's own context.
#include "platform/gdi/draw.h"
#include "platform/gdi/mapping.h"
#include "platform/tests/window_fixture.h"
#include "platform/window/caret.h"

using namespace wintest;

namespace {

constexpr pl::Pixel kWhite = 0xFFFFFF, kBlack = 0;

// The window has no frame and a white background, and SetUp pumps its first paint through. From
// then on every pixel that is not white comes from the caret or from the test's own drawing, so
// marked() measures the caret's area.
class CaretTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w_ = popup(10, 10, 100, 60);
    pump();
  }
  pl::Pixel at(int x, int y) { return pl::test::windowPixels(w_).pixel(x, y); }
  // Pixels of the window that are not white.
  int marked() {
    const pl::Surface s = pl::test::windowPixels(w_);
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) != kWhite;
    return n;
  }
  pl::Window w_ = pl::kNoWindow;
};

TEST_F(CaretTest, ShowingInvertsItsRectangleAndHidingLeavesNoTrace) {
  ASSERT_TRUE(pl::createCaret(w_, 2, 10));
  EXPECT_EQ(marked(), 0) << "a new caret is hidden";
  ASSERT_TRUE(pl::setCaretPos(20, 5));
  EXPECT_EQ(marked(), 0) << "moving a hidden caret draws nothing";
  ASSERT_TRUE(pl::showCaret(w_));
  EXPECT_EQ(at(20, 5), kBlack);
  // The last pixel inside: the rectangle runs from 20, 5 up to but not including 22, 15, which
  // makes 2 * 10 = 20 pixels.
  EXPECT_EQ(at(21, 14), kBlack);
  EXPECT_EQ(marked(), 20);
  pl::Rect r;
  ASSERT_TRUE(pl::caretDrawn(&r));
  EXPECT_EQ(r, (pl::Rect{20, 5, 22, 15}));
  // Two hides need two shows; the first show below only brings the count back to one hide.
  pl::hideCaret(w_);
  pl::hideCaret(w_);
  EXPECT_EQ(marked(), 0);
  pl::showCaret(w_);
  EXPECT_EQ(marked(), 0) << "hides nest: one show is not enough after two hides";
  pl::showCaret(w_);
  EXPECT_EQ(marked(), 20);
  pl::setCaretPos(50, 30);
  EXPECT_EQ(at(20, 5), kWhite) << "the old place is restored";
  EXPECT_EQ(at(50, 30), kBlack);
  pl::Point p;
  ASSERT_TRUE(pl::caretPos(p));
  EXPECT_EQ(p, (pl::Point{50, 30}));
  ASSERT_TRUE(pl::destroyCaret());
  EXPECT_EQ(marked(), 0);
  EXPECT_FALSE(pl::destroyCaret()) << "there is none left";
}

TEST_F(CaretTest, ItBlinksOnTheVirtualClockAndRestartsWhenMoved) {
  pl::setCaretBlinkTime(500);
  pl::createCaret(w_, 0, 8);
  pl::showCaret(w_);
  EXPECT_EQ(marked(), 8) << "width 0 is one border wide";
  struct Step {
    unsigned advance;
    bool drawn;
  };
  // The steps add up to 499, 500, 1000 and 1500, so the caret turns at each full 500 and not a
  // moment before. It ends in its dark phase, which is what lets the move below prove that it
  // comes back at once.
  for (const Step& s : {Step{499, true}, Step{1, false}, Step{500, true}, Step{500, false}}) {
    pl::test::advanceClock(s.advance);
    pump();
    EXPECT_EQ(pl::caretDrawn(), s.drawn);
    EXPECT_EQ(marked(), s.drawn ? 8 : 0);
  }
  pl::setCaretPos(3, 3);
  EXPECT_TRUE(pl::caretDrawn()) << "a moved caret is seen at once";
  // Set while the caret is drawn, so steady means that it stays visible over ten of the old
  // periods.
  pl::setCaretBlinkTime(0);
  pl::test::advanceClock(5000);
  pump();
  EXPECT_TRUE(pl::caretDrawn()) << "no blink time: steady";
}

TEST_F(CaretTest, PaintingTheWindowTakesItOffAndPutsItBack) {
  pl::createCaret(w_, 1, 10);
  pl::setCaretPos(30, 10);
  pl::showCaret(w_);
  // A paint that fills everything white and draws nothing else.
  pl::invalidateRect(w_, nullptr, true);
  pump();
  // Inverting twice would cancel out and give 0, as would a caret wiped by the erase and not drawn
  // again.
  EXPECT_EQ(marked(), 10) << "the caret is drawn once, not twice nor lost";
  // Nothing is invalid here: beginPaint takes the caret off by itself, and endPaint puts it back.
  pl::PaintInfo pi = pl::beginPaint(w_);
  EXPECT_FALSE(pl::caretDrawn()) << "off while the window paints";
  pl::endPaint(w_, pi);
  EXPECT_TRUE(pl::caretDrawn());
}

TEST_F(CaretTest, ACaretMadeWhileItsWindowPaintsComesAfterThePaint) {
  // No erase is asked for, so the black fill is the only thing painted.
  pl::invalidateRect(w_, nullptr, false);
  pl::PaintInfo pi = pl::beginPaint(w_);
  pl::createCaret(w_, 1, 10);
  pl::showCaret(w_);
  pl::setCaretPos(30, 10);
  // Created and shown, but held back until endPaint; drawn now, it would be covered by the fill,
  // and the later inversion to remove it would leave a mark.
  EXPECT_FALSE(pl::caretDrawn());
  // The paint covers the whole window, where the caret would be too.
  const pl::Hbrush black = pl::createSolidBrush(pl::rgb(0, 0, 0));
  pl::fillRect(pi.dc, {0, 0, 100, 60}, black);
  pl::deleteObject(black);
  pl::endPaint(w_, pi);
  EXPECT_TRUE(pl::caretDrawn());
  EXPECT_EQ(at(30, 10), kWhite) << "inverted on what was painted";
  pl::hideCaret(w_);
  EXPECT_EQ(at(30, 10), kBlack) << "and no trace when it goes";
}

TEST_F(CaretTest, AnOwnContextsMappingGivesItsSizeAndPlace) {
  registerLogging("OwnDc", pl::cs::ownDC);
  const pl::Window own = popup(10, 100, 100, 60, "OwnDc");
  // The window keeps this context, so the mapping set on it is still there when the caret's size
  // and place are worked out.
  const pl::Hdc dc = pl::getDC(own);
  pl::setMapMode(dc, pl::MapMode::Isotropic);
  pl::setWindowExt(dc, 1000, 1000);
  pl::setViewportExt(dc, 100, 100);
  pl::createCaret(own, 0, 120);
  pl::setCaretPos(250, 100);
  pl::showCaret(own);
  pl::Rect r;
  ASSERT_TRUE(pl::caretDrawn(&r));
  // 250 / 10 = 25 and 100 / 10 = 10 give the corner, 120 / 10 = 12 puts the bottom at 22, and
  // width 0 still takes one pixel, so the right edge is 26.
  EXPECT_EQ(r, (pl::Rect{25, 10, 26, 22})) << "logical 250, 100 and 120 high at a tenth";
  EXPECT_EQ(pl::caretWindow(), own);
}

// There is one caret at a time: creating it for another window ends the first, and calls naming
// the first window are then refused.
TEST_F(CaretTest, ANewCaretReplacesTheOldAndAGoneWindowTakesItsCaret) {
  const pl::Window other = popup(10, 100, 50, 50);
  pl::createCaret(w_, 2, 10);
  pl::showCaret(w_);
  pl::createCaret(other, 2, 10);
  EXPECT_EQ(marked(), 0) << "the old caret is taken off";
  EXPECT_EQ(pl::caretWindow(), other);
  EXPECT_FALSE(pl::showCaret(w_)) << "not the caret's window";
  pl::destroyWindow(other);
  EXPECT_EQ(pl::caretWindow(), pl::kNoWindow);
  // Without a caret there is nothing to move, so the call reports failure.
  EXPECT_FALSE(pl::setCaretPos(1, 1));
}

}  // namespace
