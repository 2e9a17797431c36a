// Mapping modes: extents, origins, the isotropic aspect and the conversions.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"

namespace {

// Gives each test a memory context of its own, so a mode or extent set in one test does not reach
// the next.
class MappingTest : public ::testing::Test {
 protected:
  void SetUp() override { dc_ = pl::createCompatibleDc(0); }
  void TearDown() override { pl::deleteDc(dc_); }
  // Takes the point by value and converts that copy in place through a span of one, so the
  // caller's point stays as it was.
  pl::Point toDevice(pl::Point p) {
    pl::logicalToDevice(dc_, std::span<pl::Point>(&p, 1));
    return p;
  }
  pl::Hdc dc_ = 0;
};

TEST_F(MappingTest, TheTextModeMapsOneUnitToOnePixelAndIgnoresExtents) {
  EXPECT_EQ(pl::mapMode(dc_), pl::MapMode::Text);
  // The call reports success in Text mode although the extent stays 1 by 1, so the return value
  // does not tell whether the extent took effect.
  EXPECT_TRUE(pl::setWindowExt(dc_, 10, 10));
  EXPECT_EQ(pl::windowExt(dc_), (pl::Size{1, 1}));
  EXPECT_EQ(toDevice({37, -5}), (pl::Point{37, -5}));
}

struct ExtentCase {
  pl::MapMode mode;
  pl::Size window, viewport;
  pl::Size viewportAfter;  // as the mode keeps it
  pl::Point logical, device;
};

class MappingExtents : public MappingTest, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(MappingExtents, MapLogicalUnitsToPixels) {
  const ExtentCase& c = GetParam();
  // The mode comes first because Text mode ignores extents. The window extent is in place before
  // the viewport extent that is to be fitted to it.
  pl::setMapMode(dc_, c.mode);
  ASSERT_TRUE(pl::setWindowExt(dc_, c.window.width, c.window.height));
  ASSERT_TRUE(pl::setViewportExt(dc_, c.viewport.width, c.viewport.height));
  // Isotropic keeps the smaller of the two scales. A window of 100 by 100 and a viewport of 400 by
  // 200 give scales 4 and 2, so the viewport is kept as 200 by 200.
  EXPECT_EQ(pl::viewportExt(dc_), c.viewportAfter);
  EXPECT_EQ(toDevice(c.logical), c.device);
  // The logical point is not compared with the original, since rounding may change it: with 10000
  // units on 378 pixels, one pixel spans about 26 units. What must hold is that it maps to the
  // same pixel again.
  pl::Point back = c.device;
  pl::deviceToLogical(dc_, std::span<pl::Point>(&back, 1));
  EXPECT_EQ(toDevice(back), c.device) << "back and forth lands on the same pixel";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MappingExtents,
    ::testing::Values(
        // Equal scales stay as they are: 10000 units onto 378 pixels.
        ExtentCase{pl::MapMode::Isotropic,
                   {10000, 10000},
                   {378, 378},
                   {378, 378},
                   {5000, 20000},
                   {189, 756}},
        // The wider axis is narrowed to the other's scale.
        ExtentCase{
            pl::MapMode::Isotropic, {100, 100}, {400, 200}, {200, 200}, {50, 50}, {100, 100}},
        ExtentCase{
            pl::MapMode::Isotropic, {100, 100}, {200, 600}, {200, 200}, {50, 50}, {100, 100}},
        // Signs are kept: y grows upwards.
        ExtentCase{
            pl::MapMode::Isotropic, {100, 100}, {300, -200}, {200, -200}, {10, 10}, {20, -20}},
        // Anisotropic axes scale by themselves.
        ExtentCase{
            pl::MapMode::Anisotropic, {100, 100}, {400, 200}, {400, 200}, {50, 50}, {200, 100}}));

TEST_F(MappingTest, OriginsShiftBothSides) {
  pl::setMapMode(dc_, pl::MapMode::Isotropic);
  pl::setWindowExt(dc_, 10, 10);
  pl::setViewportExt(dc_, 20, 20);
  pl::Point old;
  EXPECT_TRUE(pl::setWindowOrg(dc_, 100, 50, &old));
  EXPECT_EQ(old, (pl::Point{}));
  pl::setViewportOrg(dc_, 7, 3);
  // The window origin is subtracted before scaling and the viewport origin added after it: (110 -
  // 100) * 2 + 7 = 27 and (55 - 50) * 2 + 3 = 13.
  EXPECT_EQ(toDevice({110, 55}), (pl::Point{27, 13}));
  // The floating-point form keeps fractions: 0.25 * 2 + 7 = 7.5.
  const pl::PointF f = pl::logicalToDevice(dc_, pl::PointF{100.25, 50});
  EXPECT_DOUBLE_EQ(f.x, 7.5);
  // Sizes are scaled but not shifted, so neither origin enters here.
  EXPECT_EQ(pl::logicalSizeToDevice(dc_, {3, 4}), (pl::Size{6, 8}));
}

TEST_F(MappingTest, ZeroExtentsAreRefusedAndTheTextModeResetsThem) {
  pl::setMapMode(dc_, pl::MapMode::Anisotropic);
  EXPECT_FALSE(pl::setWindowExt(dc_, 0, 10));
  EXPECT_FALSE(pl::setViewportExt(dc_, 10, 0));
  // A single zero is enough for refusal, and the extent from before stays in force.
  EXPECT_EQ(pl::windowExt(dc_), (pl::Size{1, 1}));
  pl::setWindowExt(dc_, 4, 4);
  // setMapMode returns the mode it replaces, and going to Text discards the 4 by 4 extent.
  EXPECT_EQ(pl::setMapMode(dc_, pl::MapMode::Text), pl::MapMode::Anisotropic);
  EXPECT_EQ(pl::windowExt(dc_), (pl::Size{1, 1}));
  EXPECT_EQ(pl::setMapMode(0, pl::MapMode::Isotropic), pl::MapMode::Text) << "no context";
  EXPECT_FALSE(pl::setWindowExt(0, 1, 1));
}

TEST_F(MappingTest, SavedStatesKeepTheMapping) {
  pl::setMapMode(dc_, pl::MapMode::Isotropic);
  pl::setWindowExt(dc_, 10, 10);
  pl::setViewportExt(dc_, 30, 30);
  const int level = pl::saveDc(dc_);
  // Text mode resets the extents as well, so restoring the mode alone would not bring back the
  // factor of 3 checked below.
  pl::setMapMode(dc_, pl::MapMode::Text);
  EXPECT_EQ(toDevice({10, 10}), (pl::Point{10, 10}));
  ASSERT_TRUE(pl::restoreDc(dc_, level));
  EXPECT_EQ(pl::mapMode(dc_), pl::MapMode::Isotropic);
  EXPECT_EQ(toDevice({10, 10}), (pl::Point{30, 30}));
}

}  // namespace
