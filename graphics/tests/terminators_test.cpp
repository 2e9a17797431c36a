/*
 * Draws lines with terminators on a recording device and checks how the marks move the line's
 * ends, in which order line and marks come, and which marks are filled. The code in
 * Pen_State.auxCode carries the start's terminator in its low byte and the end's in the next one.
 * The line is then found among the pieces by its length, while fills() collects the vertex counts
 * of filled polygons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "attributes/session_flags.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/pens.h"
#include "graphics/terminators.h"
#include "graphics/tests/pattern_fixture.h"
#include "symbols/dimension_defaults.h"

namespace {

using yv::test::deviceCalls;
using yv::test::PatternTest;
using yv::test::Piece;

std::vector<int>& fills() {
  static std::vector<int> f;
  return f;
}

class Terminators : public PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    fills().clear();
    yv::kernelDevice().fill = [](int n, const int*, const int*, int) { fills().push_back(n); };
    yv::kernelDevice().plotLine = [](double, double, double, double) {};
  }
  // Draws a terminated line from (20, 50) to (180, 50) with a code.
  static void line(int code, double x1 = 20.0, double x2 = 180.0) {
    Pen_State.auxCode = code;
    Draw_Line_With_Terminators(x1, 50.0, 0.0, x2, 50.0, 0.0);
  }
  // The piece longest in x is taken for the line itself, since the lines here are horizontal. The
  // first wins a tie; without pieces the result is 0, which at() then rejects.
  static std::size_t longest() {
    const std::vector<Piece> p = pieces();
    std::size_t best = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
      if (std::abs(p[i].x2 - p[i].x1) > std::abs(p[best].x2 - p[best].x1)) best = i;
    return best;
  }
};

double sizeOf(int k) { return k <= 8 ? k : k - 9 + 0.5; }

TEST_F(Terminators, SizeCodesScalesAndFactor) {
  struct Case {
    int code, end, scaleOption;
    double factor, size, scale;
  };
  // The two scales differ so that the result shows which was used: 2, or 5 when the end is -1 or
  // the scale option 0. A negative code is itself the size, and the factor multiplies the size, 3
  // * 2 = 6.
  Drawing_Scale_Common.baseScale = 2.0;
  Drawing_Scale_Common.drawingScale = 5.0;
  const Case cases[] = {
      {1, 1, 1, 1.0, 1.0, 2.0},  {8, 2, 1, 1.0, 8.0, 2.0},  {9, 1, 1, 1.0, 0.5, 2.0},
      {10, 1, 1, 1.0, 1.5, 2.0}, {16, 1, 1, 1.0, 7.5, 2.0}, {-3, 1, 1, 1.0, -3.0, 2.0},
      {3, -1, 1, 1.0, 3.0, 5.0}, {3, 1, 0, 1.0, 3.0, 5.0},  {3, 1, 1, 2.0, 6.0, 2.0},
  };
  for (const Case& c : cases) {
    Session_Flags.terminatorScale = c.scaleOption;
    Dimension_Defaults.terminatorFactor = c.factor;
    double size = 0, scale = 0;
    Marker_Size_From_Code(c.code, c.end, size, scale);
    EXPECT_DOUBLE_EQ(size, c.size) << c.code;
    EXPECT_DOUBLE_EQ(scale, c.scale) << c.code;
  }
}

TEST_F(Terminators, EveryShapeAtEitherEndMovesTheLineAsItShould) {
  for (int shape = 1; shape <= yv::terminator::kShapes; ++shape)
    for (int k = 1; k <= 16; ++k)
      for (int end = 1; end <= 2; ++end) {
        deviceCalls().clear();
        fills().clear();
        // The low four bits hold the shape and the upper four the size code less one: shape 5 with
        // size code 3 is 5 + 32 = 37. For the far end the byte moves up by eight bits.
        const int byte = shape + 16 * (k - 1);
        line(end == 1 ? byte : byte << 8);
        double in = 0.0;  // how far the terminated end moves into the line
        if (shape == 1 || shape == 5 || shape == 6 || shape == 8 || shape == 11) in = sizeOf(k);
        // Shape 2 lengthens the line instead, by a quarter unit per size code: code 4 at the start
        // begins it at 19 rather than 20.
        if (shape == 2) in = -k * 0.25;
        const Piece p = pieces().at(longest());
        const int want1 = Nearest_Int(20.0 + (end == 1 ? in : 0.0));
        const int want2 = Nearest_Int(180.0 - (end == 2 ? in : 0.0));
        EXPECT_EQ(p.x1, want1) << "shape " << shape << " size " << k << " end " << end;
        EXPECT_EQ(p.x2, want2) << "shape " << shape << " size " << k << " end " << end;
        const bool filled = shape == 3 || shape == 10 || (shape == 8 && k != 9);
        EXPECT_EQ(fills().size(), filled ? 1u : 0u) << "shape " << shape << " size " << k;
      }
}

TEST_F(Terminators, TheLineWaitsForEndsThatMoveIt) {
  struct Case {
    int code;
    bool lineFirst;
  };
  const Case cases[] = {
      {0x2300, true},   // arrow at the end: drawn over the line
      {0x0005, false},  // circle at the start: the line follows it
      {0x0500, false},  // circle at the end: the line comes last
      {0x0503, true},   // arrow at the start, circle at the end: last
  };
  for (const Case& c : cases) {
    deviceCalls().clear();
    line(c.code);
    // The place of the line among the pieces tells when it was drawn: index 0 is before the marks,
    // the last index after them.
    const std::size_t i = longest();
    if (c.code == 0x2300) {
      EXPECT_EQ(i, 0u) << std::hex << c.code;
    } else {
      EXPECT_EQ(i, pieces().size() - 1) << std::hex << c.code;
    }
    (void)c.lineFirst;
  }
}

TEST_F(Terminators, DetachedDashesLongerThanTheLineAreLeftOut) {
  Drawing_Scale_Common.baseScale = 10.0;  // size 8 is 80 units
  // This is shape 6 with size code 8. Its 80 units exceed the line's 40, so the line is drawn
  // whole, with unmoved ends.
  line(6 + 16 * 7, 20.0, 60.0);
  EXPECT_EQ(pieces(), (std::vector<Piece>{{20, 50, 60, 50}}));
}

TEST_F(Terminators, AFarStartIsDrawnSolidEvenWithADashType) {
  const int t = yv::test::addType(yv::test::dashType("FAR", 8.0));
  Pen_State.colourCode = t;
  Draw_Switches.entityVisible = 0;
  Drawing_Scale_Common.drawingScale = 1e-6;  // the far limit at 9900 units
  line(0, 20000.0, 100.0);
  EXPECT_EQ(pieces().size(), 1u);
  // Solid drawing holds for that one line: the type must be back for the next, whose 80 units take
  // ten repetitions.
  EXPECT_EQ(Pen_State.colourCode, t);
  deviceCalls().clear();
  line(0, 20.0, 100.0);
  EXPECT_GT(pieces().size(), 5u);
}

TEST_F(Terminators, FilledDotsByChordCount) {
  struct Case {
    int sizeCode, diversion;
    int vertices;  // 0: drawn as an outline with chords
  };
  // Half the segments give the sides, but at least 8, and the fill gets one vertex more: 30 / 2 +
  // 1 = 16, while 10 / 2 = 5 is raised to 8 and gives 9.
  const Case cases[] = {
      {15, 0, 16},  // size 6.5: 30 segments, a 15-sided polygon
      {10, 0, 9},   // size 1.5: 10 segments, at least 8 sides
      {10, 1, 0},   // on a plotter: outline and chords
  };
  for (const Case& c : cases) {
    deviceCalls().clear();
    fills().clear();
    Pen_Moves_State.diversion = c.diversion;
    line(8 + 16 * (c.sizeCode - 1));
    if (c.vertices > 0) {
      EXPECT_EQ(fills(), std::vector<int>{c.vertices}) << c.sizeCode;
    } else {
      EXPECT_TRUE(fills().empty());
      EXPECT_GT(pieces().size(), 20u);  // ten outline pieces and the chords
    }
  }
  Pen_Moves_State.diversion = 0;
}

TEST_F(Terminators, SamplesAreDrawnAtTheStartAtAFixedSize) {
  Draw_Terminator_Shape(5, 20.0, 50.0, 100.0, 50.0);  // circle of size code 2
  EXPECT_EQ(Pen_State.viewPlaneTerminators, 1);
  const std::vector<Piece> p = pieces();
  ASSERT_EQ(p.size(), 20u);
  for (const Piece& q : p) EXPECT_LE(std::hypot(q.x2 - 20, q.y2 - 50), 2.5);
  deviceCalls().clear();
  Draw_Terminator_Shape(0, 20.0, 50.0, 100.0, 50.0);
  // 16 has a size part but a shape of 0 in its low four bits, so it draws as little as 0 does.
  Draw_Terminator_Shape(16, 20.0, 50.0, 100.0, 50.0);
  EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(Terminators, SizeQuestionByShapeAndAnswer) {
  ASSERT_TRUE(yv::test::startDialogLayer());  // the size is asked in a dialog
  struct Case {
    int shape;
    const char* answer;
    int code;
    double kept;
  };
  // The nearest size decides the code: 2.2 is closer to 2, but 2.3 to 2.5, which is code 11. Shape
  // 2 counts in quarters, so 0.5 is code 2. The size kept is the answer itself, unrounded.
  const Case cases[] = {
      {4, "2.2", 2, 2.2}, {4, "2.3", 11, 2.3}, {4, "2.5", 11, 2.5}, {2, "0.5", 2, 0.5}};
  for (const Case& c : cases) {
    yv::test::answerInDialog(c.answer);
    int code = 0, status = -1;
    Input_Terminator_Size(c.shape, code, status);
    EXPECT_EQ(status, 0) << c.answer;
    EXPECT_EQ(code, c.code) << c.answer;
    EXPECT_DOUBLE_EQ(Dimension_Defaults.terminatorSizes[c.shape], c.kept);
  }
  // A negative shape asks nothing and takes the default; a cancel keeps it.
  int code = 0, status = -1;
  Input_Terminator_Size(-3, code, status);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Input_Terminator_Size(5, code, status);
  EXPECT_NE(status, 0);
  EXPECT_DOUBLE_EQ(Dimension_Defaults.terminatorSizes[5], 2.0);
}

TEST_F(Terminators, SwitchedOffPensDrawNothing) {
  struct Case {
    int pen, styleCode, off;
  };
  // The table of switched-off pens is indexed by pen plus one, so index 4 belongs to pen 3.
  const Case cases[] = {{-1, 0, 0}, {0, 32, 0}, {3, 0, 1}};
  for (const Case& c : cases) {
    deviceCalls().clear();
    Pen_State.currentPen = c.pen;
    Pen_State.lineStyleCode = c.styleCode;
    Pen_Tables.penOff[4] = c.off;
    line(0x2323);
    EXPECT_TRUE(pieces().empty()) << c.pen << " " << c.styleCode;
  }
  Pen_Tables.penOff[4] = 0;
}

TEST_F(Terminators, LinesInTheDimensionPlaneAreDrawnInIt) {
  Pen_State.auxCode = 0x0005;
  Draw_Line_With_Terminators_2D(20.0, 50.0, 180.0, 50.0);
  // The circle of size 1 moves the start from 20 to 21.
  EXPECT_EQ(pieces().at(longest()), (Piece{21, 50, 180, 50}));
}

}  // namespace
