// Hot links on a desktop: the first drawing of a store of two opened from
// File > Open > Sub-Drawing, Ctrl+H, a click on its link opens the second
// drawing, a click on that drawing's GO_BACK1 link returns to the first, and
// the right button leaves hot-link mode. The links lie under the middle of
// each drawing (the store is the one the headless road makes). Each
// drawing is compared with its reference picture.
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Hot_Link_Road : public Desktop_Test {
 protected:
  void clickInTheMiddle(int button = 1) {
    const pl::Rect& d = session().drawingArea();
    clickInDrawing(d.width() / 2, d.height() / 2, button);
  }
};

TEST_F(Hot_Link_Road, CtrlHFollowsALinkToTheSecondDrawingAndBackThenTheRightButtonLeaves) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("HOTLINKS.DTA"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "hot_link_road_first.png"), "");
  s.keys("ctrl+h");
  s.settle();
  clickInTheMiddle();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "hot_link_road_second.png"), "");
  clickInTheMiddle();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "hot_link_road_back.png"), "");
  clickInTheMiddle(3);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("leaving hot-link mode"));
}

}  // namespace
}  // namespace desktop
