// Arcs and filled planes while a pen plot runs: the plotter's own circle,
// arc and polygon fill commands instead of chords and hatch lines, and the
// screen still drawn.
#include <gtest/gtest.h>

#include <string>

#include "display/arc_drawing.h"
#include "display/draw_switches.h"
#include "display/tests/plane_fixture.h"
#include "display/tests/plot_capture_session.h"
#include "output/plotter_state.h"

namespace {

using namespace yv::test;

// Draws arcs and planes while a plot session runs and reads back the characters the plotter was
// sent. The session collects them in one shared text, which has() searches and penDownPairs()
// counts coordinates from. Starting a session empties that text and sets the dialect, so it has to
// come before the drawing; ending it comes before the base fixture is torn down.
bool has(const std::string& text) { return plotSent().find(text) != std::string::npos; }

// Coordinate pairs drawn with the pen down ("PD" commands' numbers).
int penDownPairs() {
  // The numbers of ";PD10,20,30,40" hold 3 commas, which makes (3 + 1) / 2 = 2 pairs. A bare PD
  // has no numbers and adds none.
  int pairs = 0;
  std::size_t at = 0;
  while ((at = plotSent().find(";PD", at)) != std::string::npos) {
    at += 3;
    // Without a closing semicolon end is npos, and substr then takes the rest of the text.
    const std::size_t end = plotSent().find(';', at);
    const std::string numbers = plotSent().substr(at, end - at);
    int commas = 0;
    for (const char c : numbers) commas += c == ',' ? 1 : 0;
    if (!numbers.empty()) pairs += (commas + 1) / 2;
  }
  return pairs;
}

class PlotArcHook : public ArcTest {
 protected:
  void SetUp() override {
    ArcTest::SetUp();
    session_.start(1);
  }
  void TearDown() override {
    session_.end();
    ArcTest::TearDown();
  }
  // An arc about (100, 50) of radius 10 from (110, 50), in the drawing plane.
  static void arc(double sweep, double ex, double ey, double ratio = 1.0) {
    const double c[3] = {100.0, 50.0, 0.0}, s[3] = {110.0, 50.0, 0.0};
    const double e[3] = {ex, ey, 0.0};
    Draw_Arc_Geometry(0, sweep, ratio, c, s, e, s, 40, 0, 1);
    // Flushed here so that the tests read the text only after the whole arc has gone out.
    flush_polyline();
  }
  Plot_Session session_;
};

TEST_F(PlotArcHook, CircleGoesAsOneCircleCommandAndStillToTheScreen) {
  deviceCalls().clear();
  arc(kTwoPi, 110, 50);
  EXPECT_TRUE(has(";CI400,4")) << plotSent();  // 10 mm at 40 steps, 4-degree chords
  // No pairs with the pen down means the circle was not sent a second time as chords.
  EXPECT_EQ(penDownPairs(), 0) << plotSent();
  EXPECT_GE(draws(), 40);
  // Drawing on the screen must leave the diversion on, or whatever follows in the plot would miss
  // the plotter.
  EXPECT_EQ(Pen_Moves_State.diversion, 1);
}

TEST_F(PlotArcHook, QuarterArcGoesAsAnArcCommand) {
  arc(0.0, 100, 60);
  // The centre is given relative to the start of the arc: (100 - 110) * 40 = -400 steps in x and 0
  // in y, followed by the sweep of 90 degrees and the 4-degree chords.
  EXPECT_TRUE(has(";AR-400,0,90,4")) << plotSent();
}

TEST_F(PlotArcHook, ChordsWhenNativeArcsAreOff) {
  Plotter_State.no_native_arcs = 1;
  arc(kTwoPi, 110, 50);
  EXPECT_FALSE(has("CI")) << plotSent();
  EXPECT_GE(penDownPairs(), 40) << plotSent();
}

TEST_F(PlotArcHook, ArcsPartlyOutsideTheViewAreChords) {
  // Undoes what start() set: with the entity no longer wholly in view, the arc must not go out as
  // one whole circle command.
  Draw_Switches.entityVisible = 0;
  arc(kTwoPi, 110, 50);
  EXPECT_FALSE(has("CI")) << plotSent();
}

class PlotFillHook : public PlaneTest {
 protected:
  // There is no matching SetUp, as each test starts the session itself with its own dialect, after
  // the plane is made.
  void TearDown() override {
    session_.end();
    PlaneTest::TearDown();
  }
  int filledRectangle(int fill) {
    std::vector<int> words = rectangle(10, 10, 50, 30);
    words.push_back(words.front());
    return plane(words, packed(fill, 0));
  }
  Plot_Session session_;
};

TEST_F(PlotFillHook, Hpgl2FillsTheSolidPlaneItself) {
  const int n = filledRectangle(1);
  session_.start(7);
  // Emptied so that the last check sees only what this drawing adds.
  fillCalls().clear();
  draw(n);
  EXPECT_TRUE(has(";PM0;")) << plotSent();
  // PM0 opens the polygon and PM2 closes it; FT1 chooses solid fill and FP fills the polygon, so
  // the order matters.
  EXPECT_TRUE(has(";PM2;FT1;FP;")) << plotSent();
  EXPECT_TRUE(fillCalls().empty());
}

TEST_F(PlotFillHook, OtherDialectsHatchTheSolidPlaneWithLines) {
  const int n = filledRectangle(1);
  session_.start(1);
  draw(n);
  EXPECT_FALSE(has("PM")) << plotSent();
  EXPECT_GT(penDownPairs(), 3) << plotSent();
}
}  // namespace
