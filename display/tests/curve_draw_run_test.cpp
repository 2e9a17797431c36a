// A run of chord ends given together to the curve output keeps the chords,
// widens the extents and leaves the last point as the draws one by one do,
// bit for bit, in the curve's plane and out of it.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "display/draw_switches.h"
#include "display/tests/curve_fixture.h"
#include "display/tests/drawn_calls.h"
#include "database/word_record.h"
#include "display/transform_stack.h"
#include "graphics/chord_run.h"

namespace {

using namespace yv;
using namespace yv::test;

struct Kept {
  Drawn_Calls drawn;
  Extents_Block extents;
  double previous[3];
};

class CurveDrawRun : public CurveTest {
 protected:
  // The points through the output one way, the chords kept and handed to
  // the device at the end.
  static Kept draw(const std::vector<double>& xyz, const double* plane, bool extents,
                   bool together) {
    curveOutputObserver() = nullptr;  // an observer keeps no chords
    Chord_Run_State = {};
    Draw_Switches.entityVisible = 1;
    Curve_Draw_State_Record& s = Curve_Draw_State;
    s.penDown = 1;
    s.extentsOn = extents ? 1 : 0;
    s.extents = {{kEmptyMax, kEmptyMin, kEmptyMax, kEmptyMin, kEmptyMax, kEmptyMin}};
    transformPairOn(transform::kCurvePair) = plane != nullptr ? 1 : 0;
    if (plane != nullptr) std::memcpy(transformMatrix(10), plane, 12 * sizeof(double));
    deviceCalls().clear();
    {
      const Curve_Chord_Run run(true);
      Curve_Move_To(1, xyz[0], xyz[1], xyz[2]);
      const int count = static_cast<int>(xyz.size() / 3) - 1;
      const double* rest = xyz.data() + 3;
      if (together)
        Curve_Draw_Run(count, rest, 0);
      else
        for (int i = 0; i < count; ++i)
          Curve_Draw_To(rest[3 * i], rest[3 * i + 1], rest[3 * i + 2], 0);
    }
    Kept k{{deviceCalls(),
            {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
            {View_Transform.devicePen[0], View_Transform.devicePen[1]},
            Chord_Run_State.directPoints},
           s.extents,
           {s.previous[0], s.previous[1], s.previous[2]}};
    s.extentsOn = 0;
    transformPairOn(transform::kCurvePair) = 0;
    return k;
  }
};

TEST_F(CurveDrawRun, KeepsWidensAndEndsAsTheDrawsOneByOne) {
  // Signed zeros after a first point away from them (so that the extents
  // keep the first zero's sign, and the pen the last one's), and with
  // points inside the area; z that the plane sets to 0.
  const std::vector<double> zeros = {5.0,  5.0, 5.0, -0.0, -0.0, -0.0, 0.0,  -0.0, -3.0,
                                     -0.0, 0.0, 0.0, 0.0,  0.0,  -0.0, -0.0, -0.0, 0.0};
  std::vector<double> xyz = zeros;
  std::mt19937 rng(10);
  std::uniform_real_distribution<double> x(1.0, 190.0), y(1.0, 90.0), z(-50.0, 50.0);
  for (int i = 0; i < 300; ++i) xyz.insert(xyz.end(), {x(rng), y(rng), z(rng)});
  // A turn and a shift; one whose z products of both signs and shifts of
  // -0 keep or drop the zeros' signs; and the identity, which maps -0 + 0
  // to +0.
  const double turned[12] = {0.8, -0.6, 0.0, 30.0, 0.6, 0.8, 0.0, -10.0, 0.0, 0.0, 1.0, 2.5};
  const double signedZeros[12] = {1.0, 0.0, -2.0, -0.0, 0.0, 1.0, 3.0, -0.0, -0.0, 0.0, -1.0, -0.0};
  const double identity[12] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
  const struct Case {
    const char* what;
    const double* plane;
    bool extents;
  } cases[] = {
      {"no plane, extents", nullptr, true},         {"no plane, no extents", nullptr, false},
      {"turned plane, extents", turned, true},      {"turned plane, no extents", turned, false},
      {"signed zeros, extents", signedZeros, true}, {"identity plane, extents", identity, true},
  };
  for (const Case& c : cases)
    for (const std::vector<double>* points :
         {&zeros, static_cast<const std::vector<double>*>(&xyz)}) {
      SCOPED_TRACE(c.what);
      const Kept one = draw(*points, c.plane, c.extents, false);
      const Kept run = draw(*points, c.plane, c.extents, true);
      EXPECT_GE(one.drawn.calls.size(), points->size() / 3);
      EXPECT_TRUE(run.drawn.calls == one.drawn.calls);
      EXPECT_EQ(std::memcmp(run.drawn.lastWorld, one.drawn.lastWorld, sizeof one.drawn.lastWorld),
                0);
      EXPECT_EQ(run.drawn.devicePen[0], one.drawn.devicePen[0]);
      EXPECT_EQ(run.drawn.devicePen[1], one.drawn.devicePen[1]);
      EXPECT_EQ(run.drawn.direct, one.drawn.direct) << "both kept the chords";
      EXPECT_GT(run.drawn.direct, 0);
      EXPECT_EQ(std::memcmp(run.extents.v, one.extents.v, sizeof one.extents.v), 0);
      EXPECT_EQ(std::memcmp(run.previous, one.previous, sizeof one.previous), 0);
      if (c.extents) {
        EXPECT_LE(one.extents.v[1], one.extents.v[0]) << "the extents were widened";
      }
    }
}

// In frames that only move the points are moved, and a run with a point
// not two numbers among them is mapped again: the run still keeps, widens
// and ends as the draws one by one.
TEST_F(CurveDrawRun, InAFrameThatOnlyMovesKeepsWidensAndEndsAsTheDrawsOneByOne) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double moved[12] = {1.0, 0.0, 0.0, 20.25, 0.0, 1.0, 0.0, -7.5, 0.0, 0.0, 1.0, 3.0};
  const double movedZeros[12] = {1.0, -0.0, 0.0, -0.0, -0.0, 1.0, 0.0, -0.0, 0.0, -0.0, 1.0, -0.0};
  const std::vector<double> numbers = {5.0,  5.0, 5.0, -0.0, -0.0, -0.0, 0.0, -0.0, -3.0,
                                       60.5, 0.0, 9.0, 0.0,  70.0, -0.0, 1.5, 2.5,  0.0};
  std::vector<double> notNumbers = numbers;
  notNumbers.insert(notNumbers.end(), {30.0, kInf, 0.0, 40.0, 20.0, 1.0, kNaN, 10.0, 0.0});
  for (const double* plane : {moved, movedZeros})
    for (bool extents : {true, false})
      for (const std::vector<double>* points :
           {&numbers, static_cast<const std::vector<double>*>(&notNumbers)}) {
        SCOPED_TRACE(testing::Message() << (plane == moved ? "moved" : "moved, zeros") << ", "
                                        << (extents ? "extents" : "no extents") << ", "
                                        << (points == &numbers ? "numbers" : "not numbers"));
        const Kept one = draw(*points, plane, extents, false);
        const Kept run = draw(*points, plane, extents, true);
        EXPECT_TRUE(run.drawn.calls == one.drawn.calls);
        EXPECT_EQ(run.drawn.direct, one.drawn.direct);
        EXPECT_EQ(std::memcmp(run.extents.v, one.extents.v, sizeof one.extents.v), 0);
        EXPECT_EQ(std::memcmp(run.previous, one.previous, sizeof one.previous), 0);
      }
}

}  // namespace
