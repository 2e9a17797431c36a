// The settings block of older full chains: the limits window of plane
// drawings (before 600), the model window (from 701) and the display
// factor (from 722); and the layer count word of full chains.
#include <gtest/gtest.h>

#include <cstring>

#include "files/loaded_settings.h"
#include "files/tests/chain_words.h"
#include "files/tests/drawing_fixture.h"
#include "geometry/drawing_scale.h"
#include "symbols/merge_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

constexpr double kChainDisplayFactor = 2.0;
constexpr double kChainBox[6] = {9, 1, 8, 2, 7, 3};  // x max, x min, y max, y min, z max, z min
constexpr double kChainWindow[6] = {-5, 5, -4, 4, -3, 3};  // x min, x max, ... as in the words area
constexpr int kWindowWord = 47, kWindowWords = 18, kWindowFlagWord = 65;

// An empty drawing's full chain of the version: 80 settings words, 100
// reals, the origin, and no entities; from 602 the layer count word and the
// named layers.
std::vector<int> emptyChain(int version, int layerCountWord = 0,
                            const std::vector<std::string>& layers = {}) {
  std::int32_t w[81] = {};
  w[1] = version;
  w[40] = 40;
  std::memcpy(&w[kWindowWord], kChainWindow, sizeof kChainWindow);
  for (int i = kWindowWord + 12; i < kWindowWord + kWindowWords; ++i) w[i] = 100 + i;
  w[kWindowFlagWord] = 1;
  Words c;
  for (int i = 1; i <= 80; ++i) c.word(w[i]);
  for (int i = 1; i <= 100; ++i) {
    double r = 0;
    if (i == settings::kRealDisplayFactor) r = kChainDisplayFactor;
    if (i >= 52 && i <= 57) r = kChainBox[i - 52];
    if (i == 60) r = 9876.0;
    if (version == 510)
      c.realLowFirst(r);
    else
      c.real(r);
  }
  c.real(0.0);  // the origin
  c.real(0.0);
  c.ends(1);  // no drawing attribute list
  if (version >= 602) {
    c.word(layerCountWord);
    for (const std::string& name : layers) {
      c.text(fixedField(name, 32));
      for (int i = 0; i < 8; ++i) c.word(0);
    }
  }
  if (version >= 700) c.word(0);  // line types
  c.ends(6);                      // curves, symbols, circles, planes, dimensions, views
  c.ends(3);
  return c.v;
}

class SettingsVersions : public DrawingChain {};

TEST_F(SettingsVersions, EachVersionTakesOverWhatItKeeps) {
  struct Case {
    int version;
    bool planeLimits, modelWindow, displayFactor;
  };
  const Case cases[] = {{599, true, false, false},  {600, false, false, false},
                        {700, false, false, false}, {701, false, true, false},
                        {721, false, true, false},  {722, false, true, true},
                        {970, false, true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version);
    freshDrawing();
    std::int32_t own[kWindowWords + 1];
    std::memcpy(own, &Drawing_Counts.w[kWindowWord], sizeof own);
    writeEntry(path("D.DTA"), "OLD", emptyChain(k.version));
    ASSERT_EQ(readFull("OLD"), 0);
    const double planeBox[6] = {5, -5, 4, -4, 0, 0};
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Drawing_Counts.real(52 + i), k.planeLimits ? planeBox[i] : kChainBox[i]) << i;
    if (k.modelWindow) {
      EXPECT_EQ(Drawing_Counts.w[kWindowFlagWord], 1);
      EXPECT_EQ(Drawing_Counts.windowMin(0), -5.0);
      EXPECT_EQ(Drawing_Counts.windowMax(2), 3.0);
      EXPECT_EQ(Drawing_Counts.w[kWindowWord + kWindowWords - 1],
                100 + kWindowWord + kWindowWords - 1);
    } else {
      EXPECT_EQ(std::memcmp(own, &Drawing_Counts.w[kWindowWord], sizeof own), 0);
    }
    EXPECT_EQ(Drawing_Counts.real(settings::kRealDisplayFactor),
              k.displayFactor ? kChainDisplayFactor : 1.0);
  }
}

// A plane window that is no window leaves the limits as stored, without z.
TEST_F(SettingsVersions, APlaneWindowThatIsNoWindowKeepsTheStoredLimits) {
  std::vector<int> chain = emptyChain(599);
  const double reversed[2] = {5, -5};  // x min above x max
  std::memcpy(&chain[kWindowWord - 1], reversed, sizeof reversed);
  writeEntry(path("D.DTA"), "OLD", chain);
  ASSERT_EQ(readFull("OLD"), 0);
  const double box[6] = {9, 1, 8, 2, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Drawing_Counts.real(52 + i), box[i]) << i;
}

// The merge sets the display factor the chain gives, 1 for older chains.
TEST_F(SettingsVersions, TheMergeTakesTheDisplayFactorFrom722) {
  for (int version : {721, 722}) {
    freshDrawing();
    Drawing_Scale_Common.displayFactor = 3.0;
    writeEntry(path("D.DTA"), "OLD", emptyChain(version));
    position("OLD");
    int mode = yv::merge::kQuiet, flag = 0, skip = 0, penMap = 0, keep = 0;
    double sx = 1, sy = 1, sz = 1, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
    Merge_Drawing_File(mode, flag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, skip, penMap, keep);
    Close_Store(-1);
    EXPECT_NE(flag, yv::merge::kFailed) << version;
    EXPECT_EQ(Drawing_Scale_Common.displayFactor, version >= 722 ? kChainDisplayFactor : 1.0)
        << version;
  }
  Drawing_Scale_Common.displayFactor = 1.0;
}

// The layer count is the count word modulo 10000.
TEST_F(SettingsVersions, TheLayerCountIsItsWordModulo10000) {
  writeEntry(path("D.DTA"), "L", emptyChain(830, 20002, {"PIPES", "WALLS"}));
  ASSERT_EQ(readFull("L"), 0);
  EXPECT_GT(Layer_Number_Of(fixedField("PIPES", 32)), 0);
  EXPECT_GT(Layer_Number_Of(fixedField("WALLS", 32)), 0);
}

}  // namespace
