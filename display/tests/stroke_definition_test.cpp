// The definition drawer read through the device it draws on: which device
// lines, polylines and fills each kind of stroke word gives, the pen words,
// the end words, and the extent of a definition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/stroke_definition.h"
#include "display/tests/stroke_definition_fixture.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"

using namespace yv::test;

namespace {

constexpr int kX = 10, kY = 20;      // the character's origin on the device
constexpr double kOnePixel = 100.0;  // size: one definition unit a pixel

using Words = std::initializer_list<std::pair<int, int>>;

// What drawing character 1 of the words at the size sent to the device.
std::vector<Device_Call> drawn(Words strokes, double size = kOnePixel, int penMode = 0) {
  Definition_Words words;
  words.character(1, strokes);
  deviceCalls().clear();
  Draw_Stroke_Definition(words.data(), words.count(), 1, kX, kY, size, penMode);
  std::vector<Device_Call> out;
  for (const Device_Call& c : deviceCalls())
    if (c.kind == 'l' || c.kind == 'm' || c.kind == 'd') out.push_back(c);
  return out;
}

Device_Call line(int x1, int y1, int x2, int y2) {
  return {'l', x1 + kX, y1 + kY, x2 + kX, y2 + kY};
}

std::vector<Device_Call> only(const std::vector<Device_Call>& calls, char kind) {
  std::vector<Device_Call> out;
  for (const Device_Call& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

class StrokeWords : public StrokeDefinitionTest {};

TEST_F(StrokeWords, LinesMovesEndsAndControlsGiveTheirDeviceLines) {
  const struct {
    const char* what;
    Words strokes;
    std::vector<Device_Call> lines;
  } cases[] = {
      {"a line from the origin", {{100, 50}}, {line(0, 0, 100, 50)}},
      {"a move lifts the pen", {{6401, 10}, {101, 10}}, {line(1, 10, 101, 10)}},
      {"lines run on from the last end",
       {{6400 + 5, 5}, {50, 5}, {50, 60}},
       {line(5, 5, 50, 5), line(50, 5, 50, 60)}},
      {"32500 ends the character", {{20, 0}, {32500, 7}, {40, 40}}, {line(0, 0, 20, 0)}},
      {"0 ends the character", {{20, 0}, {0, 9}, {40, 40}}, {line(0, 0, 20, 0)}},
      {"a pen word is no line", {{6400, 6225}, {30, 0}}, {line(0, 0, 30, 0)}},
      {"an undefined control is passed over", {{6400, 100}, {30, 0}}, {line(0, 0, 30, 0)}},
      {"a detail gate is passed over", {{32050, 5}, {30, 0}}, {line(0, 0, 30, 0)}},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.strokes), c.lines) << c.what;
}

TEST_F(StrokeWords, ACharacterWithoutStrokesDrawsNothingAndHasNoExtent) {
  Definition_Words words;
  words.character(2, {{10, 10}});
  Draw_Stroke_Definition(words.data(), words.count(), 1, kX, kY, kOnePixel, 0);
  EXPECT_TRUE(only(deviceCalls(), 'l').empty());
  int x = 0, y = 0;
  Stroke_Definition_Extent(words.data(), words.count(), 1, x, y);
  EXPECT_EQ(x, -99999);
  EXPECT_EQ(y, -99999);
}

TEST_F(StrokeWords, APointerOutsideTheWordsOrARunOffTheEndStopsSafely) {
  std::vector<int> words(96, 0);
  words[0] = yv::packHalves(5000, 0);  // past the words held
  words[1] = yv::packHalves(97, 0);    // points at the last word: a line
  words.push_back(yv::packHalves(20, 20));
  Draw_Stroke_Definition(words.data(), static_cast<int>(words.size()), 1, kX, kY, kOnePixel, 0);
  EXPECT_TRUE(only(deviceCalls(), 'l').empty());
  Draw_Stroke_Definition(words.data(), static_cast<int>(words.size()), 2, kX, kY, kOnePixel, 0);
  EXPECT_EQ(only(deviceCalls(), 'l').size(), 1u) << "the character ends with the words";
  int x = 0, y = 0;
  Stroke_Definition_Extent(words.data(), static_cast<int>(words.size()), 97, x, y);
  EXPECT_EQ(x, -99999) << "no character 97";
}

TEST_F(StrokeWords, PenWordsChooseThePenThroughTheTableOrDirectly) {
  const struct {
    Words strokes;
    int penMode, pen, style;
  } cases[] = {
      {{{6400, 6225}}, 0, 5, -1},
      {{{6400, 6290}}, 0, 1, -1},   // above 64: pen 1
      {{{6400, 6203}}, 1, -1, 3},   // a current pen in pen mode 1
      {{{6400, 6203}}, 0, -1, -7},  // ignored in another pen mode
  };
  for (const auto& c : cases) {
    Pen_State.currentPen = -1;
    Pen_State.lineStyleCode = -7;
    drawn(c.strokes, kOnePixel, c.penMode);
    if (c.pen >= 0) { EXPECT_EQ(Pen_State.currentPen, c.pen); }
    if (c.style != -1) { EXPECT_EQ(Pen_State.lineStyleCode, c.style); }
  }
}

// The polyline of an arc: its first point and its points, relative to the
// character's origin.
struct Polyline {
  std::pair<int, int> first;
  std::vector<std::pair<int, int>> points;
};

Polyline polylineOf(const std::vector<Device_Call>& calls) {
  Polyline p{{0, 0}, {}};
  for (const Device_Call& c : calls) {
    if (c.kind == 'm') p.first = {c.a - kX, c.b - kY};
    if (c.kind == 'd') p.points.emplace_back(c.a - kX, c.b - kY);
  }
  return p;
}

TEST_F(StrokeWords, EqualEndsMakeAFullCircleOfAtLeastFourSegments) {
  // Centre (200, 200), start and end (300, 200): at one pixel a unit, and
  // at a size where the circle is a few pixels across.
  for (const double size : {kOnePixel, 4.0}) {
    const Polyline p = polylineOf(drawn({{-200, -200}, {300, 200}, {300, 200}}, size));
    const int s = static_cast<int>(std::lround(300 * size * 0.01f));
    const int c = static_cast<int>(std::lround(200 * size * 0.01f));
    EXPECT_EQ(p.first, std::make_pair(s, c)) << size;
    ASSERT_GE(p.points.size(), 4u) << size;
    EXPECT_LE(p.points.size(), 32u);
    EXPECT_EQ(p.points.back(), p.first) << "the circle closes";
  }
}

TEST_F(StrokeWords, AnArcWhoseEndsMeetOnlyAfterScalingIsLeftOut) {
  // At size 3 the ends (100, 0) and (101, 0) both fall on pixel 3.
  EXPECT_TRUE(drawn({{-50, 0}, {100, 0}, {101, 0}}, 3.0).empty());
  EXPECT_FALSE(drawn({{-50, 0}, {100, 0}, {101, 0}}, kOnePixel).empty());
}

TEST_F(StrokeWords, AQuarterArcWithUnequalRadiiTakesTheEndRadiusAcross) {
  // Centre (200, 200), start at radius 100, end a quarter turn on at 200.
  const Polyline p = polylineOf(drawn({{-200, -200}, {300, 200}, {200, 400}}));
  ASSERT_EQ(p.points.size(), 32u);
  EXPECT_EQ(p.first, std::make_pair(300, 200));
  EXPECT_EQ(p.points.back(), std::make_pair(200, 400));
  // Half way: 100 along the start direction's cosine, 200 across its sine.
  EXPECT_EQ(p.points[15], std::make_pair(271, 341));
}

TEST_F(StrokeWords, AnArcOfOtherRadiiOtherThanAQuarterIsASpiral) {
  // A half turn from radius 100 to 200: the radius grows on the way.
  const Polyline p = polylineOf(drawn({{-200, -200}, {300, 200}, {0, 200}}));
  ASSERT_EQ(p.points.size(), 32u);
  EXPECT_EQ(p.points.back(), std::make_pair(0, 200));
  EXPECT_EQ(p.points[15], std::make_pair(200, 350)) << "radius 150 at the top";
}

TEST_F(StrokeWords, AnEllipseRunsFromThePenEndAboutItsAxisPoint) {
  // Ratio 0.5, axis along the start: a quarter from (300, 200) to the top
  // of the minor axis (200, 250); when the pen is not at the start the arc
  // is drawn from its end back to its start.
  const Polyline forward = polylineOf(
      drawn({{6400 + 300, 200}, {32000, 32010}, {5000, 8}, {-200, -200}, {300, 200}, {200, 250}}));
  EXPECT_EQ(forward.first, std::make_pair(300, 200));
  ASSERT_EQ(forward.points.size(), 8u) << "segment code 8";
  EXPECT_EQ(forward.points.back(), std::make_pair(200, 250));
  EXPECT_EQ(forward.points[3], std::make_pair(271, 235));
  const Polyline back =
      polylineOf(drawn({{32000, 32010}, {5000, 8}, {-200, -200}, {300, 200}, {200, 250}}));
  EXPECT_EQ(back.first, std::make_pair(200, 250));
  EXPECT_EQ(back.points.back(), std::make_pair(300, 200));
}

TEST_F(StrokeWords, AGivenAxisPointTurnsTheEllipse) {
  // Axis point straight up from the centre: the major axis is vertical.
  const Polyline p = polylineOf(drawn({{32000, 32010},
                                       {5000, 4},
                                       {32000, 32020},
                                       {200, 300},
                                       {6400 + 200, 300},
                                       {-200, -200},
                                       {200, 300},
                                       {150, 200}}));
  EXPECT_EQ(p.first, std::make_pair(200, 300));
  ASSERT_EQ(p.points.size(), 4u);
  EXPECT_EQ(p.points.back(), std::make_pair(150, 200));
}

TEST_F(StrokeWords, TheArcShapeHoldsForOneArcOnly) {
  const Polyline p = polylineOf(drawn({{32000, 32010},
                                       {5000, 4},
                                       {-200, -200},
                                       {300, 200},
                                       {300, 200},
                                       {-200, -200},
                                       {300, 200},
                                       {300, 200}}));
  // The second arc is a whole circle of free segments again.
  ASSERT_GT(p.points.size(), 4u);
  EXPECT_EQ(p.points.back(), std::make_pair(300, 200));
}

TEST_F(StrokeWords, ASignedCentreKeepsItsSign) {
  // Centre (-100, -1) given with its signs; a half turn from (0, -1) to
  // (-200, -1) over the top.
  const Polyline q = polylineOf(drawn({{6400, 2000}, {-100, -1}, {0, -1}, {-200, -1}}));
  ASSERT_FALSE(q.points.empty());
  EXPECT_EQ(q.first, std::make_pair(0, -1));
  EXPECT_EQ(q.points[15], std::make_pair(-100, 99)) << "over the top of the centre";
}

TEST_F(StrokeWords, DashWordsDrawEverySecondArcSegment) {
  const Words dashed = {{6400, 6300}, {-200, -200}, {300, 200}, {200, 300}};
  const std::vector<Device_Call> d = drawn(dashed);
  EXPECT_TRUE(only(d, 'd').empty());
  const std::vector<Device_Call> lines = only(d, 'l');
  ASSERT_FALSE(lines.empty());
  const Words solidAgain = {{6400, 6300}, {6400, 0}, {-200, -200}, {300, 200}, {200, 300}};
  const std::vector<Device_Call> s = drawn(solidAgain);
  EXPECT_TRUE(only(s, 'l').empty());
  EXPECT_EQ(only(s, 'd').size(), 2 * lines.size()) << "half the segments when dashed";
}

TEST_F(StrokeWords, SmallArcsNearTheirCentreBecomeALineOrADiamond) {
  // At size 2 every point of this arc lies within 4 pixels of the centre.
  EXPECT_EQ(drawn({{-50, -50}, {100, 50}, {50, 100}}, 2.0),
            (std::vector<Device_Call>{{'l', kX + 2, kY + 1, kX + 1, kY + 2}}));
  const std::vector<Device_Call> diamond = drawn({{-50, -50}, {100, 50}, {100, 50}}, 2.0);
  ASSERT_EQ(diamond.size(), 4u);
  EXPECT_EQ(diamond[0], (Device_Call{'l', kX - 1, kY + 1, kX + 1, kY + 3}));
}

TEST_F(StrokeWords, FillGroupsFillTheirPointsAtSmallSizes) {
  // (A group point (0, y) would end the character: the end word comes first.)
  const Words triangle = {{32000, -3}, {20, 0}, {100, 0}, {100, 100}, {32000, 32000}};
  drawn(triangle, 5.0);
  ASSERT_EQ(recordedFills().size(), 1u);
  EXPECT_EQ(recordedFills()[0].style, 3);
  EXPECT_EQ(recordedFills()[0].vertices,
            (std::vector<std::pair<int, int>>{{kX + 1, kY}, {kX + 5, kY}, {kX + 5, kY + 5}}));
  const struct {
    const char* what;
    Words strokes;
    int fills, style;
  } cases[] = {
      {"style 0 is solid", {{32000, 0}, {20, 0}, {100, 0}, {20, 100}, {32000, 32000}}, 1, 1},
      {"a first point written as a move",
       {{32000, 0}, {6400 + 20, 0}, {100, 0}, {20, 100}, {32000, 32000}},
       1,
       1},
      {"an empty group draws nothing", {{32000, 0}, {32000, 32000}}, 0, 0},
  };
  for (const auto& c : cases) {
    recordedFills().clear();
    const std::vector<Device_Call> calls = drawn(c.strokes, 5.0);
    if (c.fills > 0) {
      ASSERT_EQ(recordedFills().size(), 1u) << c.what;
      EXPECT_EQ(recordedFills()[0].vertices[0], std::make_pair(kX + 1, kY)) << c.what;
    }
    EXPECT_EQ(static_cast<int>(recordedFills().size()), c.fills) << c.what;
    if (c.fills > 0) {
      EXPECT_EQ(recordedFills()[0].style, c.style) << c.what;
    } else {
      EXPECT_TRUE(calls.empty()) << c.what;
    }
  }
}

TEST_F(StrokeWords, GroupPointsAreNoLines) {
  EXPECT_EQ(drawn({{32000, 0}, {50, 50}, {60, 60}, {32000, 32000}, {20, 0}}, 5.0),
            (std::vector<Device_Call>{{'l', kX, kY, kX + 1, kY}}));
}

TEST_F(StrokeWords, AnArcKeepsTheDrawingsCoincidenceTolerance) {
  Drawing_Scale_Common.coincidenceTolerance = 0.004;
  drawn({{-200, -200}, {300, 200}, {200, 300}});
  EXPECT_EQ(Drawing_Scale_Common.coincidenceTolerance, 0.004);
}

TEST_F(StrokeWords, TheYAxisFollowsTheAspectFactor) {
  View_Transform.aspect = 2.0;
  EXPECT_EQ(drawn({{100, 50}}), (std::vector<Device_Call>{line(0, 0, 100, 100)}));
  const Polyline p = polylineOf(drawn({{-200, -200}, {300, 200}, {200, 300}}));
  EXPECT_EQ(p.points.back(), std::make_pair(200, 600));
}

TEST(StrokeExtent, TheLargestXAndYOfLinesMovesAndArcs) {
  const struct {
    const char* what;
    Words strokes;
    int x, y;
  } cases[] = {
      {"lines", {{100, 50}, {30, 80}}, 100, 80},
      {"moves count less 6400", {{6400 + 120, 10}, {20, 20}}, 120, 20},
      {"far moves are skipped", {{13000, 500}, {20, 20}}, 20, 20},
      {"group points and controls do not count",
       {{10, 10}, {32000, 0}, {900, 900}, {32000, 32000}, {6400, 6225}},
       10,
       10},
      {"a full circle adds its radius both ways", {{-100, -100}, {150, 100}, {150, 100}}, 150, 150},
      {"an arc on the right gains the radius in x",
       {{-100, -100}, {140, 70}, {140, 130}},
       150,
       130},
      {"an arc through the top gains it in y", {{-100, -100}, {130, 140}, {70, 140}}, 130, 150},
      {"an arc crossing y = centre y from below", {{-100, -100}, {60, 70}, {60, 130}}, 150, 130},
      {"an arc crossing x = centre x leftwards", {{-100, -100}, {130, 60}, {70, 60}}, 130, 150},
      {"a left lower arc gains nothing", {{-100, -100}, {100, 50}, {50, 100}}, 100, 100},
      {"the radius runs to the axis point",
       {{32000, 32010},
        {5000, 32},
        {32000, 32020},
        {100, 180},
        {-100, -100},
        {100, 120},
        {100, 120}},
       180,
       180},
  };
  for (const auto& c : cases) {
    Definition_Words words;
    words.character(3, c.strokes);
    int x = 0, y = 0;
    Stroke_Definition_Extent(words.data(), words.count(), 3, x, y);
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(y, c.y) << c.what;
  }
}

TEST(StrokeScale, ScaleDeviceXRoundsHalvesAwayFromZero) {
  const struct {
    int n, d, expected;
  } cases[] = {{150, 10, 15}, {50, 1, 1}, {-50, 1, -1}, {149, 1, 1}, {0, 16, 0}, {250, 3, 8}};
  for (const auto& c : cases) EXPECT_EQ(Scale_Device_X(c.n, c.d), c.expected) << c.n << " " << c.d;
}

}  // namespace
