// Texts drawn in a stroke font: justification, line feeds, underline, box,
// scripts, stacks, the percent marks, arc texts, culling, the placeholder
// box, the interrupt poll and the display-list items, against the pieces that
// reach the device; and Text_Extent against what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "console/macro_state.h"
#include "graphics/interrupt_polling.h"
#include "database/point_operations.h"
#include "display/display_state.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_pen_output.h"

namespace {

using namespace strokefont;
using yv::test::deviceCalls;
using yv::test::Piece;

constexpr char kBreak = 127;

class TextDrawing : public StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    yv::test::onePixelPerUnitView(400, 300);
    Text_Settings.justification = 0;
    Draw_Switches.entityVisible = 1;
    Compute_View_Window();
    // 'I': a stroke up the cell's left edge, 10 pixels wide; 'W': a box
    // over its whole width; '|', '~', '`': marks of their own; '/': a
    // diagonal over the cell.
    addCharacter('I', {moveWord(100, 0), word(100, 1000)}, 1000, 100, 0);
    addCharacter('W',
                 {moveWord(100, 0), word(1100, 0), word(1100, 1000), word(100, 1000), word(100, 0)},
                 1000, 100, 0);
    addCharacter('|', {moveWord(100, 0), word(600, 2000)}, 1000, 100, 0);
    addCharacter('/', {moveWord(100, 0), word(1100, 1000)}, 1000, 100, 0);
    addCharacter(' ', {}, 1000, 100, 0);
    deviceCalls().clear();
  }
  // Measures and draws the text at (x, y); the pieces drawn.
  std::vector<Piece> text(const std::string& t, double x, double y, int arc = 0,
                          int status = yv::text_draw::kNeverInterrupt) {
    double W = 0, H = 0;
    Text_Extent(t, static_cast<int>(t.size()), W, H);
    deviceCalls().clear();
    Draw_Text_String(t, static_cast<int>(t.size()), x, y, 0.0, W, H, arc, status);
    flush_polyline();
    return pieces();
  }
  static bool has(const std::vector<Piece>& ps, const Piece& p) {
    return std::find(ps.begin(), ps.end(), p) != ps.end();
  }
  // left, bottom, right, top of the pieces.
  static std::vector<int> bounds(const std::vector<Piece>& ps) {
    std::vector<int> b = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Piece& p : ps) {
      b[0] = std::min({b[0], p.x1, p.x2});
      b[1] = std::min({b[1], p.y1, p.y2});
      b[2] = std::max({b[2], p.x1, p.x2});
      b[3] = std::max({b[3], p.y1, p.y2});
    }
    return b;
  }
};

TEST_F(TextDrawing, JustificationPlacesTheFirstLine) {
  // "II" is 20 wide; h = 40.
  struct Case {
    int justification;
    Piece first;
  } cases[] = {{0, {100, 150, 100, 160}}, {1, {80, 150, 80, 160}}, {2, {90, 150, 90, 160}},
               {3, {100, 130, 100, 140}}, {5, {90, 130, 90, 140}}, {7, {80, 110, 80, 120}}};
  for (const Case& c : cases) {
    Text_Settings.justification = c.justification;
    const std::vector<Piece> ps = text("II", 100, 150);
    ASSERT_EQ(ps.size(), 2U) << c.justification;
    EXPECT_EQ(ps[0], c.first) << c.justification;
  }
}

TEST_F(TextDrawing, LineBreaksFeedAndJustifyEachLine) {
  struct Case {
    int justification;
    std::string t;
    std::vector<Piece> pieces;
  } cases[] = {
      {0,
       std::string("II") + kBreak + "I",
       {{100, 200, 100, 210}, {110, 200, 110, 210}, {100, 140, 100, 150}}},
      // Right: the shorter second line starts further right.
      {1,
       std::string("II") + kBreak + "I",
       {{80, 200, 80, 210}, {90, 200, 90, 210}, {90, 140, 90, 150}}},
      {2,
       std::string("II") + kBreak + "I",
       {{90, 200, 90, 210}, {100, 200, 100, 210}, {95, 140, 95, 150}}},
      // A break as the first character adds no line.
      {0, std::string(1, kBreak) + "I", {{100, 200, 100, 210}}},
  };
  for (const Case& c : cases) {
    Text_Settings.justification = c.justification;
    EXPECT_EQ(text(c.t, 100, 200), c.pieces) << c.justification;
  }
}

TEST_F(TextDrawing, UnderlineBoxScriptsAndStacks) {
  // An underline prefix: the line 0.25 h below the base line, under "II".
  std::vector<Piece> ps = text("%%UII", 100, 150);
  EXPECT_TRUE(has(ps, {100, 140, 120, 140}));
  EXPECT_EQ(ps.size(), 3U);
  Text_Settings.flag2 = 0;
  // A box: from -e to W - e around "II" (e = h / 2), from 0.5 h below to
  // 1.5 h above the first character's bearing (one unit here).
  Text_Settings.flag1 = 1;
  ps = text("II", 100, 150);
  Text_Settings.flag1 = 0;
  EXPECT_TRUE(has(ps, {80, 131, 140, 131}));
  EXPECT_TRUE(has(ps, {140, 131, 140, 211}));
  // A superscript: two thirds of the height, raised by h / 2.
  ps = text("I[[UI[[I", 100, 150);
  ASSERT_EQ(ps.size(), 3U);
  EXPECT_EQ(ps[1], (Piece{110, 170, 110, 177}));
  EXPECT_EQ(ps[2], (Piece{117, 150, 117, 160}));
  // A stacked fraction with a bar at 1.1667 h: numerator raised 1.3333 h.
  ps = text("[[\\SI/I;", 100, 100);
  EXPECT_TRUE(has(ps, {100, 153, 100, 163}));
  EXPECT_TRUE(has(ps, {100, 100, 100, 110}));
  EXPECT_TRUE(has(ps, {100, 147, 110, 147}));
}

TEST_F(TextDrawing, StackedFractionsAndTheirBars) {
  // "I" is 10 wide and 10 high, h = 40; the stack starts at (100, 100).
  // Placements 1, 2, 3 raise the numerator 1.3333, 0.6667, 0 h, lower the
  // denominator 0, 0.6667, 1.3333 h and put the bar at 1.1667, 0.5,
  // -0.1667 h, as long as the wider part; "^" stacks without a bar and the
  // pen goes on after the wider part.
  struct Case {
    const char* t;
    std::vector<Piece> pieces;
  } cases[] = {
      {"[[\\SI/I;", {{100, 153, 100, 163}, {100, 147, 110, 147}, {100, 100, 100, 110}}},
      {"[[\\S0:I/I;", {{100, 153, 100, 163}, {100, 147, 110, 147}, {100, 100, 100, 110}}},
      {"[[\\S1:I/I;", {{100, 127, 100, 137}, {100, 120, 110, 120}, {100, 73, 100, 83}}},
      {"[[\\S2:I/I;", {{100, 100, 100, 110}, {100, 93, 110, 93}, {100, 47, 100, 57}}},
      // The narrower part is centred; the bar spans the wider one.
      {"[[\\SII/I;",
       {{100, 153, 100, 163}, {110, 153, 110, 163}, {100, 147, 120, 147}, {105, 100, 105, 110}}},
      {"[[\\SI/II;",
       {{105, 153, 105, 163}, {100, 147, 120, 147}, {100, 100, 100, 110}, {110, 100, 110, 110}}},
      {"[[\\SI/I;I",
       {{100, 153, 100, 163}, {100, 147, 110, 147}, {100, 100, 100, 110}, {110, 100, 110, 110}}},
      // Stacked text: no bar, both parts from the left; a blank after "^" is
      // no character.
      {"[[\\SII^I;", {{100, 153, 100, 163}, {110, 153, 110, 163}, {100, 100, 100, 110}}},
      {"[[\\SI^ I;", {{100, 153, 100, 163}, {100, 100, 100, 110}}},
      // A superscript closed before "/" and a subscript: the slashed form.
      {"[[UI[[/[[DI[[", {{100, 120, 100, 127}, {87, 100, 97, 110}, {97, 80, 97, 87}}},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.t, 100, 100), c.pieces) << c.t;
}

TEST_F(TextDrawing, PercentMarksDrawTheirStandInGlyphs) {
  const std::vector<Piece> mark = text("|", 100, 150);
  EXPECT_EQ(text("%%d", 100, 150), mark);
  EXPECT_EQ(text("%%D", 100, 150), mark);
  // The opaque-background marker is no text in a stroke font.
  EXPECT_EQ(text("[[!II", 100, 150), text("II", 100, 150));
}

TEST_F(TextDrawing, SmallTextsAreLeftOutOrBoxed) {
  // "II" is 20 by 40; the limits are shares of the display size.
  struct Case {
    double displaySize;
    std::string t;
    std::size_t pieces;
  } cases[] = {{200.0, "II", 0},  // below 0.3 display units: nothing
               {50.0, "II", 4},   // below 0.99 with two characters: the box
               {50.0, "I", 1},    // one character stays a text
               {10.0, "II", 2}};  // large enough: the strokes
  for (const Case& c : cases) {
    Drawing_Scale_Common.displaySize = c.displaySize;
    EXPECT_EQ(text(c.t, 100, 150).size(), c.pieces) << c.displaySize << " " << c.t;
  }
  Drawing_Scale_Common.displaySize = 1.0;
}

TEST_F(TextDrawing, ExtentAgreesWithWhatIsDrawn) {
  struct Case {
    int justification;
    std::string t;
  } cases[] = {{0, "WWW"},
               {1, "WWW"},
               {2, "WW"},
               {0, std::string("WW") + kBreak + "WWW"},
               {1, std::string("WWW") + kBreak + "W"},
               {2, std::string("W") + kBreak + "WWW"}};
  for (const Case& c : cases) {
    Text_Settings.justification = c.justification;
    double W = 0, H = 0;
    Text_Extent(c.t, static_cast<int>(c.t.size()), W, H);
    const std::vector<int> b = bounds(text(c.t, 200, 200));
    EXPECT_EQ(b[2] - b[0], static_cast<int>(W)) << c.t;
    const int left = c.justification == 0   ? 200
                     : c.justification == 1 ? 200 - static_cast<int>(W)
                                            : 200 - static_cast<int>(W) / 2;
    EXPECT_EQ(b[0], left) << c.justification << " " << c.t;
  }
}

TEST_F(TextDrawing, TheInterruptIsPolledEveryThirdCharacter) {
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  EXPECT_EQ(text("IIII", 100, 150).size(), 4U) << "-99 never polls";
  EXPECT_TRUE(text("IIII", 100, 150, 0, 0).empty()) << "polled at the first character";
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
}

TEST_F(TextDrawing, ArcTextsRunAroundTheirCentre) {
  int centre = 0, onPoint = 0;
  double cx = 200, cy = 100, px = 50, py = 50;
  Store_Point(cx, cy, 0.0, centre, 0.001);
  Store_Point(px, py, 0.0, onPoint, 0.001);
  // Insertion point 50 above the centre: the characters stand upright away
  // from it, running clockwise.
  const std::vector<Piece> ps = text("II", 200, 150, centre);
  ASSERT_EQ(ps.size(), 2U);
  EXPECT_NEAR(ps[0].x1, 200, 1);
  EXPECT_NEAR(ps[0].y1, 150, 1);
  EXPECT_GT(ps[1].x1, ps[0].x1);
  EXPECT_LT(ps[1].y1, ps[0].y1);
  // A centre on the insertion point draws a straight text.
  EXPECT_EQ(text("II", 50, 50, onPoint), text("II", 50, 50));
}

TEST_F(TextDrawing, TheDisplayListKeepsTheTextNotItsStrokes) {
  ASSERT_TRUE(yv::openDisplayList());
  Display_State.recording = 1;
  text("II", 100, 150);
  Display_State.recording = 0;
  std::vector<int> codes;
  for (const yv::Display_Item& i : yv::displayListItems()) codes.push_back(i.code);
  char characters[32] = {};
  Get_Rec32(Display_List_State.items, 7, characters);
  yv::closeDisplayList();
  // The six items, then the characters in one record of their own.
  ASSERT_EQ(codes.size(), 7U);
  codes.pop_back();
  EXPECT_EQ(codes, (std::vector<int>{151, 152, 153, 154, 155, 156}));
  EXPECT_EQ(std::string(characters, 3), std::string("II\0", 3));
  EXPECT_EQ(pieces().size(), 2U);
}

TEST_F(TextDrawing, ALineTypesSymbolIsDrawnAsItIsAndNotListed) {
  // A line type's symbol: never the small-text box, and not a text of the
  // display list (the line's own items draw it again).
  struct Case {
    const char* what;
    double displaySize;
    int recording;
    std::size_t pieces;
  } cases[] = {{"small: the strokes, not the box", 50.0, 0, 2},
               {"while the list records: drawn, nothing listed", 1.0, 1, 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(yv::openDisplayList());
    Drawing_Scale_Common.displaySize = c.displaySize;
    Display_State.recording = c.recording;
    Text_Drawing_State.lineTypeText = 1;
    EXPECT_EQ(text("II", 100, 150).size(), c.pieces) << c.what;
    EXPECT_EQ(Display_State.recording, c.recording) << c.what;
    Text_Drawing_State.lineTypeText = 0;
    Display_State.recording = 0;
    Drawing_Scale_Common.displaySize = 1.0;
    EXPECT_TRUE(yv::displayListItems().empty()) << c.what;
    yv::closeDisplayList();
  }
}

TEST_F(TextDrawing, AShadowIsDrawnFirstAndDisplaced) {
  Text_Drawing_State.shadowOn = 1;
  Text_Drawing_State.shade = 0.5;
  Text_Drawing_State.shadowX = 0.25;
  Text_Drawing_State.shadowY = -0.25;
  const std::vector<Piece> ps = text("I", 100, 150);
  Text_Drawing_State.shadowOn = 0;
  EXPECT_EQ(ps, (std::vector<Piece>{{110, 140, 110, 150}, {100, 150, 100, 160}}));
}

}  // namespace
