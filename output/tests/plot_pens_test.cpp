// Pens of a plot: the physical pen chosen, the stroke count of thick line
// codes, automatic pens by width and the select commands sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/pen_colour_table.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_capture.h"

namespace {
using plottest::commands;
using plottest::PlotCapture;

// The pen numbers of the ";SP" commands sent.
std::vector<int> selectedPens(const std::string& sent) {
  // An SP without a number is kept as -1, so a bare select still shows up in the result and
  // differs from pen 0.
  std::vector<int> pens;
  for (const auto& c : commands(sent))
    if (c.name == "SP") pens.push_back(c.args.empty() ? -1 : static_cast<int>(c.args[0]));
  return pens;
}

// The number asked for is pen, and expected is the one the plotter is told to select, given its
// pen count and palette mode.
struct Physical_Pen_Case {
  int pen, penCount, paletteMode, expected;
};

class PhysicalPen : public PlotCapture, public ::testing::WithParamInterface<Physical_Pen_Case> {};

// Choosing a pen only records it: pending_pen keeps the number as asked for. Plot_Send_Pen then
// turns it into a physical pen, sends the select command, stores the result in sent_pen and
// empties pending_pen.
TEST_P(PhysicalPen, PendingPenSelectsThePlottersPen) {
  const auto c = GetParam();
  Plotter_State.pen_count = c.penCount;
  Plotter_State.palette_mode = c.paletteMode;
  Plot_Set_Pen_Number(c.pen);
  EXPECT_EQ(Plotter_State.pending_pen, c.pen);
  Plot_Send_Pen();
  EXPECT_EQ(Plotter_State.pending_pen, yv::plot::kNoPen);
  EXPECT_EQ(Plotter_State.sent_pen, c.expected);
  EXPECT_EQ(selectedPens(sent()), std::vector<int>{c.expected});
  // The pen change may have moved the carriage, so the next point must go out absolute instead of
  // as a step from the old position.
  EXPECT_EQ(Plotter_State.abs_next, 1);
}

// The remainder by 10 is taken before the comparison with the pen count: 13 with 8 pens becomes 3,
// where comparing 13 itself would give pen 1.
INSTANTIATE_TEST_SUITE_P(PlotPens, PhysicalPen,
                         ::testing::Values(Physical_Pen_Case{3, 8, 0, 3},   // within the count
                                           Physical_Pen_Case{13, 8, 0, 3},  // mod 10
                                           Physical_Pen_Case{10, 8, 0, 1},  // mod 10 is 0
                                           Physical_Pen_Case{9, 6, 0, 1},   // above the count
                                           Physical_Pen_Case{23, 64, 1,
                                                             23}));  // palette: the pen itself

TEST_F(PlotCapture, SamePenIsNotSelectedTwiceAndPenZeroGoesAtOnce) {
  Plot_Set_Pen_Number(2);
  Plot_Send_Pen();
  Plot_Set_Pen_Number(12);  // physical pen 2 again
  Plot_Send_Pen();
  // The check for a repeat works on physical numbers: 12 becomes 2, which sent_pen already holds,
  // so no second select follows.
  EXPECT_EQ(selectedPens(sent()), std::vector<int>{2});
  clearSent();
  Plot_Set_Pen_Number(0);  // sent without waiting for a stroke
  EXPECT_EQ(Plotter_State.pending_pen, yv::plot::kNoPen);
  EXPECT_EQ(Plotter_State.sent_pen, 0);
  // A bare SP would appear in the list as -1, so an empty list rules out a select command of
  // either form.
  EXPECT_TRUE(selectedPens(sent()).empty()) << "pen 0 only lifts the pen: " << sent();
}

TEST_F(PlotCapture, Hpgl2InColourSendsThePensColourBeforeSelectingIt) {
  Plotter_State.dialect = 7;
  // The colour packs three parts as red x 10000 + green x 100 + blue. With 99 scaled to 255, blue
  // 50 gives 50 x 255 / 99 = 128.8, sent as 129.
  Pen_Colour_Table.colour[3] = 990050;  // red 99, green 0, blue 50
  Plot_Set_Pen_Number(3);
  Plot_Send_Pen();
  const auto cmds = commands(sent());
  const auto pc = std::find_if(cmds.begin(), cmds.end(), [](auto& c) { return c.name == "PC"; });
  ASSERT_NE(pc, cmds.end()) << sent();
  EXPECT_EQ(pc->args, (std::vector<double>{3, 255, 0, 129}));
  ASSERT_NE(pc + 1, cmds.end());
  EXPECT_EQ((pc + 1)->name, "SP");

  clearSent();
  Plotter_State.monochrome = 1;
  // This has to be another pen than 3, because a pen already selected would send no command and
  // the select check below would fail.
  Plot_Set_Pen_Number(4);
  Plot_Send_Pen();
  EXPECT_EQ(sent().find("PC"), std::string::npos) << sent();
  EXPECT_EQ(selectedPens(sent()), std::vector<int>{4});
}

TEST_F(PlotCapture, LetterCodeAndCompactSelectCommands) {
  Plotter_State.syntax = 2;
  Plot_Set_Pen_Number(5);
  Plot_Send_Pen();
  EXPECT_NE(sent().find("P5"), std::string::npos) << sent();
  clearSent();
  Plotter_State.syntax = 1;
  Plotter_State.dialect = 5;
  // The compact select is '$' and one character offset by 32, so pen 3 is sent as character 35.
  Plot_Set_Pen_Number(3);
  Plot_Send_Pen();
  EXPECT_NE(sent().find(std::string{'$', static_cast<char>(35)}), std::string::npos) << sent();
}

// A thick line is drawn as parallel strokes. Their spacing is (code width - pen width) / (strokes
// - 1), so the outer edges span exactly the code's width: 1.0 mm with a 0.35 mm pen gives 0.65 / 2
// = 0.325.
struct Stroke_Case {
  int dialect, code;
  double penWidth;
  int strokes;
  double spacing;
  // With the flag at 0 the pen's width is ignored and the line stays single, while a set flag with
  // a width of 0.0 counts as 0.25 mm.
  int widthSet = 1;  // the pen's own width flag (manual pens)
};

class StrokeCount : public PlotCapture, public ::testing::WithParamInterface<Stroke_Case> {};

TEST_P(StrokeCount, LineCodeWidthOverPenWidth) {
  const auto c = GetParam();
  Plotter_State.dialect = c.dialect;
  Plotter_State.pen_width[1] = c.penWidth;
  Plotter_State.pen_width_set[1] = c.widthSet;
  int pen = 1;
  Plot_Select_Pen(pen, c.code);
  EXPECT_EQ(Plotter_State.line_code, c.code);
  EXPECT_EQ(Plotter_State.strokes, c.strokes);
  EXPECT_NEAR(Plotter_State.stroke_spacing, c.spacing, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    PlotPens, StrokeCount,
    ::testing::Values(Stroke_Case{1, 4, 0.35, 3, 0.325},     // 1.0 mm: 2.857 + 0.3 -> 3
                      Stroke_Case{1, 3, 0.25, 3, 0.225},     // 0.7 mm: 2.8 + 0.3 -> 3
                      Stroke_Case{1, 1, 0.35, 1, 0.0},       // the pen's own width
                      Stroke_Case{1, 0, 0.1, 1, 0.0},        // code 0 is never thickened
                      Stroke_Case{1, 4, 0.0, 4, 0.25},       // no width: 0.25 mm
                      Stroke_Case{7, 4, 0.35, 1, 0.0},       // the plotter draws the width
                      Stroke_Case{1, 4, 0.35, 1, 0.0, 0}));  // a pen without a width

TEST_F(PlotCapture, Hpgl2SendsTheCodesWidthOnceAndResendsThePenState) {
  Plotter_State.dialect = 7;
  Plotter_State.width_factor = 1.0;
  int pen = 2;
  Plot_Select_Pen(pen, 4);
  // The repeat must send no second PW, since sent_width already holds the width of code 4.
  Plot_Select_Pen(pen, 4);
  const auto cmds = commands(sent());
  const auto pw = std::count_if(cmds.begin(), cmds.end(), [](auto& c) { return c.name == "PW"; });
  EXPECT_EQ(pw, 1) << sent();
  const auto first = std::find_if(cmds.begin(), cmds.end(), [](auto& c) { return c.name == "PW"; });
  ASSERT_NE(first, cmds.end());
  ASSERT_FALSE(first->args.empty());
  EXPECT_DOUBLE_EQ(first->args[0], 1.0);
  EXPECT_DOUBLE_EQ(Plotter_State.sent_width, 1.0);
  EXPECT_EQ(Plotter_State.pending_pen, 2);  // dialect 7 selects the pen itself
}

TEST_F(PlotCapture, CodeNinetyNineChangesNothing) {
  Plotter_State.pen_width[1] = 0.35;
  int pen = 1;
  Plot_Select_Pen(pen, 4);
  const int strokes = Plotter_State.strokes;
  const double spacing = Plotter_State.stroke_spacing;
  clearSent();
  // Both arguments must be ignored with code 99: pen 5 may not replace the pending pen 1, nor 99
  // the line code 4.
  int other = 5;
  Plot_Select_Pen(other, 99);
  EXPECT_EQ(Plotter_State.line_code, 4);
  EXPECT_EQ(Plotter_State.strokes, strokes);
  EXPECT_EQ(Plotter_State.stroke_spacing, spacing);
  EXPECT_EQ(Plotter_State.pending_pen, 1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(PlotCapture, BackgroundAndOutOfTableCodesDrawNothing) {
  for (const int code : {8, 32, 40}) {
    clearSent();
    int pen = 1;
    Plot_Select_Pen(pen, code);
    // Moves with the pen up are allowed here, and so is sending nothing at all; just a point
    // reached with the pen down fails.
    Plot_Line_Nearest(0, 0, 10, 10);
    for (const auto& p : plottest::penPath(sent())) EXPECT_FALSE(p.down) << code << ": " << sent();
  }
}

TEST_F(PlotCapture, AutomaticPensFollowTheWidthClasses) {
  const double widths[] = {0.25, 0.35, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0};
  // Pens count from 1, so entry 0 of the table stays untouched. The widths rise with the pen
  // number, which is why class s is expected to get pen s.
  for (int p = 1; p <= 8; ++p) Plotter_State.pen_width[static_cast<std::size_t>(p)] = widths[p - 1];
  Plot_Assign_Auto_Pens();
  for (int s = 1; s <= 8; ++s)
    EXPECT_EQ(Plotter_State.class_pen[static_cast<std::size_t>(s)], s) << "class " << s;

  // Four pens: the wide classes share the widest pen.
  Plotter_State.pen_count = 4;
  Plot_Assign_Auto_Pens();
  EXPECT_EQ(Plotter_State.class_pen[8], 4);
  EXPECT_EQ(Plotter_State.class_pen[1], 1);

  // The class table still holds the four-pen assignment and has to be rebuilt before a selection
  // reads it.
  Plotter_State.pen_count = 8;
  Plot_Assign_Auto_Pens();
  Plotter_State.auto_pens = 1;
  int pen = 7;  // ignored: code 2 is class 3
  Plot_Select_Pen(pen, 2);
  Plot_Send_Pen();
  EXPECT_EQ(selectedPens(sent()), std::vector<int>{3});
}
}  // namespace
