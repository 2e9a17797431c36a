// The part of the saved picture a new view window still shows, and where it
// lies now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/stretch_redraw.h"

namespace {

struct Stretch_Case {
  const char* name;
  double before[4], after[4];
  bool shown;
  yv::Pixel_Rect from, to;
};

// A 200 x 100 area showing world x 0..200, y 0..100 before.
const Stretch_Case kCases[] = {
    {"ZoomInTwiceAboutTheCentre",
     {0, 200, 0, 100},
     {50, 150, 25, 75},
     true,
     {50, 25, 100, 50},
     {0, 0, 200, 100}},
    // Parts reaching the top row lose it (the device's stretch takes no
    // source from there), in the saved picture and where it goes.
    {"ZoomOutTwiceAboutTheCentre",
     {0, 200, 0, 100},
     {-100, 300, -50, 150},
     true,
     {0, 0, 200, 99},
     {50, 25, 100, 49}},
    {"PanHalfTheWidthRight",
     {0, 200, 0, 100},
     {100, 300, 0, 100},
     true,
     {100, 0, 100, 99},
     {0, 0, 100, 99}},
    {"PanAQuarterOfTheHeightDown",
     {0, 200, 0, 100},
     {0, 200, -25, 75},
     true,
     {0, 0, 200, 75},
     {0, 25, 200, 75}},
    {"NoOverlapAfterALongPan", {0, 200, 0, 100}, {300, 500, 0, 100}, false, {}, {}},
    {"AnEmptyWindowBefore", {0, 0, 0, 100}, {0, 200, 0, 100}, false, {}, {}},
};

class StretchedPicture : public ::testing::TestWithParam<Stretch_Case> {};

TEST_P(StretchedPicture, TheSharedPartGoesWhereItLiesNow) {
  const Stretch_Case& c = GetParam();
  yv::Pixel_Rect from, to;
  ASSERT_EQ(yv::stretchedPictureRects(c.before, c.after, 200, 100, from, to), c.shown);
  if (!c.shown) return;
  EXPECT_EQ((std::vector<int>{from.x, from.y, from.w, from.h}),
            (std::vector<int>{c.from.x, c.from.y, c.from.w, c.from.h}));
  EXPECT_EQ((std::vector<int>{to.x, to.y, to.w, to.h}),
            (std::vector<int>{c.to.x, c.to.y, c.to.w, c.to.h}));
}

INSTANTIATE_TEST_SUITE_P(Windows, StretchedPicture, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
