// Pictures fitted into a slide's view (with and without room for the
// title box) and into a box by mode.
#include <gtest/gtest.h>

#include "links/slide_pictures.h"
#include "links/slideshow_state.h"

namespace {

struct Fit {
  double x, y, width, height;
};

TEST(SlidePictureFit, APictureFillsTheViewsWidthOrItsUsableHeight) {
  const struct {
    const char* what;
    int title, titleBox;
    double pw, ph;
    Fit fit;
    double centre;
  } cases[] = {
      // A view of 800 by 600.
      {"wide picture", 0, 1, 1600, 600, {0, 150, 800, 300}, 400},
      {"tall picture", 0, 1, 300, 600, {250, 0, 300, 600}, 400},
      {"same shape", 0, 1, 400, 300, {0, 0, 800, 600}, 400},
      // Title and title box: 5 % of the height stays free for the title.
      {"tall, titled", 1, 1, 300, 600, {257.5, 0, 285, 570}, 400},
      {"wide, titled", 1, 1, 1600, 600, {0, 135, 800, 300}, 400},
      // A title without its box needs no room.
      {"tall, title only", 1, 0, 300, 600, {250, 0, 300, 600}, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Slideshow_State.pictureTitle = c.title;
    Slideshow_State.titleBox = c.titleBox;
    double x = -1, y = -1, w = -1, h = -1;
    Fit_Slide_Picture(800, 600, c.pw, c.ph, x, y, w, h);
    EXPECT_NEAR(x, c.fit.x, 1e-9);
    EXPECT_NEAR(y, c.fit.y, 1e-9);
    EXPECT_NEAR(w, c.fit.width, 1e-9);
    EXPECT_NEAR(h, c.fit.height, 1e-9);
    EXPECT_NEAR(Slideshow_State.pictureOffsetX, c.centre, 1e-9);
  }
}

TEST(SlidePictureFit, APictureTallerThanTheViewIsFittedTo95PercentWithTheTitleBox) {
  Slideshow_State.pictureTitle = 1;
  Slideshow_State.titleBox = 1;
  double x = 0, y = 0, w = 0, h = 0;
  Fit_Slide_Picture(1000, 700, 500, 2000, x, y, w, h);
  EXPECT_DOUBLE_EQ(h, 0.95 * 700);
  EXPECT_DOUBLE_EQ(w, 500 * h / 2000);
}

TEST(SlidePictureFit, AnEmptyPictureTakesTheUsableViewInsteadOfDividingByNothing) {
  double x = 1, y = 1, w = 0, h = 0;
  Fit_Slide_Picture(800, 600, 0, 0, x, y, w, h);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(w, 800.0);
  EXPECT_EQ(h, 600.0);
}

TEST(BoxPictureFit, TheModePlacesTheFreeRoom) {
  const struct {
    int mode;
    double pw, ph;
    Fit fit;  // from a box of 200 by 100 at (10, 20)
  } cases[] = {
      {0, 50, 50, {10, 20, 200, 100}},    // stretched
      {1, 400, 100, {10, 45, 200, 50}},   // wide: half the free height below
      {2, 400, 100, {10, 20, 200, 50}},   // none below
      {3, 400, 100, {10, 70, 200, 50}},   // all below
      {1, 100, 100, {60, 20, 100, 100}},  // tall: half the free width left
      {2, 100, 100, {10, 20, 100, 100}}, {3, 100, 100, {110, 20, 100, 100}},
      {7, 100, 100, {60, 20, 100, 100}},  // other modes: half
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.pw << "x" << c.ph);
    double x = 10, y = 20, w = -1, h = -1;
    Fit_Picture_To_Box(c.mode, 200, 100, c.pw, c.ph, x, y, w, h);
    EXPECT_DOUBLE_EQ(x, c.fit.x);
    EXPECT_DOUBLE_EQ(y, c.fit.y);
    EXPECT_DOUBLE_EQ(w, c.fit.width);
    EXPECT_DOUBLE_EQ(h, c.fit.height);
  }
}

}  // namespace
