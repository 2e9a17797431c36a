// Viewport layers read from the attributes of a viewport symbol or of its
// boundary curve, applied at once or collected; and the window and layers a
// viewport prepares for opening the drawing it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/text_buffers.h"
#include "database/extents.h"
#include "display/display_state.h"
#include "symbols/tests/viewport_fixture.h"

using namespace viewporttest;

namespace {

// A setting is a three-character state, a comma and a layer name. "x,WALLS" has its comma in the
// wrong place and is skipped; it stands after "001,WALLS" and would add a fourth entry to the
// collected list if it were read. The second argument chooses between applying the settings (1)
// and collecting them (0).
TEST_F(ViewportTest, OnlyTheSettingsBetweenStartAndEndWithTheirCommaAreRead) {
  const int walls = layer("WALLS", 0), doors = layer("DOORS", 1), roof = layer("ROOF", 0);
  const int n = referenceSymbol(yv::viewport::kRectangle, 0, 10, 0, 10);
  attributes(yv::kSymbolClass, n,
             {"001,ROOF", "VP_LAY_START", "001,WALLS", "x,WALLS", "000,DOORS", "002,GARDEN",
              "VP_LAY_END", "001,ROOF"});
  Read_Viewport_Layers(n, 1);
  EXPECT_EQ(Layer_Table.state[walls], 1);
  EXPECT_EQ(Layer_Table.state[doors], 0);
  EXPECT_EQ(Layer_Table.state[roof], 0) << "before the start and after the end";
  // This is a flag, not a count: two layers were set and the value is 1.
  EXPECT_EQ(Viewport_Clip_State.layersApplied, 1);
  // Collected instead: the same settings in order, GARDEN among them.
  Read_Viewport_Layers(n, 0);
  // GARDEN is not a layer of this drawing. Collecting needs no such layer and keeps the name with
  // its state 2.
  ASSERT_EQ(Viewport_Layer_Table.count, 3);
  const struct {
    int state;
    const char* name;
  } expected[] = {{1, "WALLS"}, {0, "DOORS"}, {2, "GARDEN"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Viewport_Layer_Table.entries[i].state, expected[i].state);
    EXPECT_EQ(Viewport_Layer_Table.entries[i].name.str(), yv::fixedField(expected[i].name, 32));
  }
}

// The call with the session flag off comes first, while WALLS is still 1, so a change made in
// spite of the flag would show. Blanks may fill the state: "  0" reads as 0.
TEST_F(ViewportTest, TheLayersOfACurveApplyAndNothingIsReadWhileTheyAreOff) {
  const int walls = layer("WALLS", 1);
  const int k = curveThrough({{0, 0}, {10, 0}, {10, 10}});
  attributes(yv::kCurveClass, k, {"VP_LAY_START", "  0,WALLS", "VP_LAY_END"});
  Session_Flags.viewportLayers = 0;
  Read_Curve_Viewport_Layers(k);
  EXPECT_EQ(Layer_Table.state[walls], 1);
  EXPECT_EQ(Viewport_Clip_State.layersApplied, 0);
  Session_Flags.viewportLayers = 1;
  Read_Curve_Viewport_Layers(k);
  EXPECT_EQ(Layer_Table.state[walls], 0);
  EXPECT_EQ(Viewport_Clip_State.layersApplied, 1);
}

// The reference text of the symbol being drawn stands in the text buffer
// while its viewport layers are read; the instance opens its source by it.
TEST_F(ViewportTest, ReadingTheLayersLeavesTheReferenceTextInTheBuffer) {
  layer("WALLS", 1);
  const int n = referenceSymbol(yv::viewport::kRectangle, 0, 10, 0, 10);
  const int k = curveThrough({{0, 0}, {10, 0}, {10, 10}});
  const std::vector<std::string> settings = {"VP_LAY_START", "  0,WALLS", "VP_LAY_END"};
  attributes(yv::kSymbolClass, n, settings);
  attributes(yv::kCurveClass, k, settings);
  const std::string text = "/plans/SHEETS|PLAN";
  // The readers share one signature so that a single loop can run them; each lambda ignores the
  // number it does not need.
  const struct {
    const char* reader;
    void (*read)(int, int);
  } readers[] = {
      {"symbol, applied", [](int sn, int) { Read_Viewport_Layers(sn, 1); }},
      {"symbol, collected", [](int sn, int) { Read_Viewport_Layers(sn, 0); }},
      {"curve", [](int, int ck) { Read_Curve_Viewport_Layers(ck); }},
  };
  for (const auto& r : readers) {
    SCOPED_TRACE(r.reader);
    Text_Buffers.text.set(text);
    r.read(n, k);
    EXPECT_EQ(yv::trimmedRight(Text_Buffers.text.view()), text);
  }
}

TEST_F(ViewportTest, ASymbolWithoutSettingsAppliesNothingAndCollectsNone) {
  const int n = referenceSymbol(yv::viewport::kRectangle, 0, 10, 0, 10);
  attributes(yv::kSymbolClass, n, {"VP_LAY_START", "001,NOSUCH", "VP_LAY_END"});
  // A stale count makes sure that the 0 at the end is written by a reader and does not come from
  // SetUp.
  Viewport_Layer_Table.count = 7;
  Read_Viewport_Layers(n, 1);
  EXPECT_EQ(Viewport_Clip_State.layersApplied, 0) << "a layer the drawing lacks";
  const int bare = referenceSymbol(yv::viewport::kRectangle, 0, 10, 0, 10);
  Read_Viewport_Layers(bare, 0);
  EXPECT_EQ(Viewport_Layer_Table.count, 0);
}

// The clip is taken relative to the symbol's position (10, 20), turned back by its angle and
// divided by scale times factor. At scale 2, x from 10 to 50 gives 0 to (50 - 10) / 2 = 20; a
// factor of 0.5 makes the divisor 1 and the maximum 40. At 90 degrees an offset (x, y) becomes (y,
// -x), so y runs from -40 to 0.
TEST_F(ViewportTest, ThePreparedWindowIsTheClipInTheShownDrawingsTerms) {
  const struct {
    double scale, factor, angle;
    double window[4];  // x max, x min, y max, y min
  } cases[] = {
      {2.0, 0.0, 0.0, {20, 0, 20, 0}},
      {2.0, 0.5, 0.0, {40, 0, 40, 0}},
      {1.0, 0.0, 90.0, {40, 0, 0, -40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.factor << " " << c.angle);
    const int n = referenceSymbol(yv::viewport::kRectangle, 50, 10, 60, 20);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.setDbl(sym::kPosition, 10.0);
    r.setDbl(sym::kPosition + 2, 20.0);
    r.setDbl(sym::kHeight, c.scale);
    r.setDbl(sym::kWidthRatio, c.scale);
    // A factor of 0 counts as 1, as the first case shows.
    r.setDbl(28, c.factor);
    r.setDbl(sym::kAngles, c.angle);
    Put_Symbol(n);
    Prepare_Viewport_View(n);
    EXPECT_EQ(Viewport_Clip_State.preparedPending, 1);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(Viewport_Clip_State.preparedWindow[i], c.window[i], 1e-9) << i;
    // Applying uses the prepared window up: the pending flag falls to 0 and the four values become
    // the model extents, in the same order.
    Apply_Viewport_View();
    EXPECT_EQ(Viewport_Clip_State.preparedPending, 0);
    EXPECT_EQ(Viewport_Clip_State.viewFromExtents, 1);
    double model[6];
    yv::getModelExtents(model);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(model[i], c.window[i], 1e-9) << i;
  }
}

// The layers need not exist when the viewport is prepared: their settings are collected by name
// and matched to layers by Apply_Viewport_View. Boundary word 0 leaves no window pending, yet the
// layers are still set.
TEST_F(ViewportTest, ThePreparedLayersAreSetOnceTheDrawingIsLoaded) {
  const int n = referenceSymbol(0, 50, 10, 60, 20);  // no clip: no window
  attributes(yv::kSymbolClass, n, {"VP_LAY_START", "000,WALLS", "001,DOORS", "VP_LAY_END"});
  Prepare_Viewport_View(n);
  EXPECT_EQ(Viewport_Clip_State.preparedPending, 0);
  ASSERT_EQ(Viewport_Layer_Table.count, 2);
  // The loaded drawing has the layers.
  const int walls = layer("WALLS", 1), doors = layer("DOORS", 0);
  Display_State.layersChanged = 0;
  Apply_Viewport_View();
  EXPECT_EQ(Layer_Table.state[walls], 0);
  EXPECT_EQ(Layer_Table.state[doors], 1);
  EXPECT_EQ(Display_State.layersChanged, 1);
  // The fixture's own TearDown does not name Display_State, so the flag is put back here.
  Display_State.layersChanged = 0;
}

}  // namespace
