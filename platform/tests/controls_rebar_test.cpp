// Rebars: bands in rows, placed children, hidden bands and what the
// children tell the bar's parent.
#include "platform/controls/button.h"
#include "platform/controls/rebar.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// Lays out labels and a button as bands of a rebar and checks the result twice over: by what the
// bar answers to messages and by where the child windows really are. SetUp makes the bar in the
// fixture's host, child() makes a label under the bar, and add() puts a window into a band at the
// end, so band indices follow the order of the add() calls. Expected rectangles are in the bar's
// client coordinates and count on a host 400 wide.
class RebarTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar_ = make(pl::controlClass::rebar, pl::rbs::variableHeight | pl::rbs::bandBorders, 10, "",
                {0, 0, 10, 10});
  }
  // A plain child of the bar, w x h.
  pl::Window child(int id, int w, int h) {
    pl::CreateParams p;
    p.className = pl::controlClass::label;
    p.style = pl::ws::child | pl::ws::visible;
    p.parent = bar_;
    p.width = w;
    p.height = h;
    p.id = id;
    return pl::createWindow(p);
  }
  // Index -1 appends. The band is a local, passed by address, and is read during the send. An
  // ASSERT in a helper leaves only the helper, so a failed insert is reported but the test runs
  // on.
  void add(pl::Window c, unsigned style, int id = 0) {
    pl::RebarBand b;
    b.child = c;
    b.style = style;
    b.id = id;
    ASSERT_EQ(pl::sendMessage(bar_, pl::rbm::insertBand, static_cast<pl::WParam>(-1),
                              reinterpret_cast<pl::LParam>(&b)),
              1);
  }
  // The child's screen rectangle less the bar's client origin, which makes it comparable with
  // bandRect().
  pl::Rect placeOf(pl::Window c) {
    const pl::Rect r = pl::windowRect(c);
    const pl::Point o = pl::clientToScreen(bar_, {0, 0});
    return r.offset(-o.x, -o.y);
  }
  pl::Rect bandRect(int i) {
    pl::Rect r;
    pl::sendMessage(bar_, pl::rbm::getBandRect, static_cast<pl::WParam>(i),
                    reinterpret_cast<pl::LParam>(&r));
    return r;
  }
  pl::Window bar_ = pl::kNoWindow;
};

TEST_F(RebarTest, BandsFillRowsAndTheLastOfARowStretches) {
  const pl::Window a = child(1, 100, 20), b = child(2, 50, 30), c = child(3, 60, 10);
  add(a, pl::rbbs::noGripper | pl::rbbs::childEdge);
  add(b, pl::rbbs::noGripper | pl::rbbs::childEdge);
  // breakLine opens the second row. Without noGripper this band also keeps a grip, 8 wide, in
  // front of its child.
  add(c, pl::rbbs::breakLine | pl::rbbs::childEdge, 77);
  EXPECT_EQ(pl::windowRect(bar_).width(), pl::clientRect(host_).width()) << "spans its parent";
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::rowCount, 0, 0), 2);
  // Row one: 34 high (the taller child and its edge); row two: 14; a border between.
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::barHeight, 0, 0), 34 + 2 + 14);
  // The row is 34 high and the child 20, so (34 - 20) / 2 = 7 is left above it; the edge puts it 2
  // from the left.
  EXPECT_EQ(placeOf(a), (pl::Rect{2, 7, 102, 27})) << "centred in the row, inside its edge";
  // Child 100 wide plus an edge of 2 on both sides gives 104; the band takes the whole height of
  // its row.
  EXPECT_EQ(bandRect(0), (pl::Rect{0, 0, 104, 34}));
  EXPECT_EQ(placeOf(b).left, 104 + 2 + 2) << "after the first band and its border";
  EXPECT_EQ(placeOf(b).right, 400 - 2) << "the last of its row takes the rest";
  // Row two starts at 34 + 2 = 36. The child stands 2 below that and is 10 high, so it ends at 36
  // + 12.
  EXPECT_EQ(placeOf(c), (pl::Rect{8 + 2, 36 + 2, 400 - 2, 36 + 12})) << "after its grip";
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::idToIndex, 77, 0), 2);
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::idToIndex, 78, 0), -1);
}

TEST_F(RebarTest, HiddenBandsGiveUpTheirPlace) {
  const pl::Window a = child(1, 100, 20), b = child(2, 50, 20), c = child(3, 60, 20);
  add(a, pl::rbbs::noGripper);
  add(b, pl::rbbs::noGripper | pl::rbbs::breakLine | pl::rbbs::hidden);
  add(c, pl::rbbs::noGripper | pl::rbbs::breakLine);
  EXPECT_FALSE(pl::isVisible(b));
  // Three bands each on a row of their own would make 3, but the hidden one takes none.
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::rowCount, 0, 0), 2);
  // No childEdge here, so row one is just 20 high, and the border of 2 brings the next row to 22.
  EXPECT_EQ(placeOf(c).top, 22);
  pl::sendMessage(bar_, pl::rbm::showBand, 1, 1);
  // Bands are named by index: 1 is b and 2 is c. They change places, so b now stands at 22 where c
  // was.
  pl::sendMessage(bar_, pl::rbm::showBand, 2, 0);
  EXPECT_TRUE(pl::isVisible(b));
  EXPECT_FALSE(pl::isVisible(c));
  EXPECT_EQ(placeOf(b).top, 22);
  pl::RebarBand got;
  ASSERT_EQ(pl::sendMessage(bar_, pl::rbm::getBand, 2, reinterpret_cast<pl::LParam>(&got)), 1);
  EXPECT_NE(got.style & pl::rbbs::hidden, 0u);
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::getBand, 9, reinterpret_cast<pl::LParam>(&got)), 0);
  ASSERT_EQ(pl::sendMessage(bar_, pl::rbm::deleteBand, 0, 0), 1);
  // The count includes the hidden band c; only the layout leaves it out.
  EXPECT_EQ(pl::sendMessage(bar_, pl::rbm::bandCount, 0, 0), 2);
  EXPECT_EQ(placeOf(b).top, 0) << "the first row is the one left";
}

TEST_F(RebarTest, WhatTheChildrenTellGoesOnToTheParent) {
  // The button is made without naming the bar; inserting the band is what moves it under the bar.
  const pl::Window button =
      make(pl::controlClass::button, pl::bs::pushButton, 33, "Go", {0, 0, 60, 24});
  add(button, pl::rbbs::noGripper);
  EXPECT_EQ(pl::parentOf(button), bar_) << "a band's child becomes the bar's";
  pl::test::click(button, {5, 5});
  pump();
  // The bar is now the button's parent, so the host logs this click only because the bar passes
  // the command on, with the button's id unchanged.
  ASSERT_EQ(hostLog().commands.size(), 1u);
  EXPECT_EQ(hostLog().commands[0].first, 33);
}

}  // namespace
