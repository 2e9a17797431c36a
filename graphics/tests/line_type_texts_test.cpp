// The texts of user line types: where each text stands along and across the
// line in every direction, fitted and carried on across vertices, stretched
// with its repetition, around fitted circles and arcs, the angle of a
// direction, and the text settings left as they were for the texts after.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/symbol_entity_drawing.h"
#include "graphics/line_type_text_scope.h"
#include "graphics/pen_attributes.h"
#include "graphics/tests/line_type_text_fixture.h"

namespace {

using namespace linetext;
constexpr double kPi = 3.141592653589793;

struct Point {
  double x, y;
};

// One 'I' of height 40 at each point along (c, s).
std::vector<Piece> expectedTexts(const std::vector<Point>& points, double c, double s,
                                 double widthRatio = 1.0) {
  std::vector<Piece> out;
  for (const Point& p : points)
    for (const Piece& q : directText("I", p.x, p.y, c, s, 40.0, widthRatio)) out.push_back(q);
  return out;
}

void expectNear(const std::vector<Piece>& got, const std::vector<Piece>& want,
                const std::string& name) {
  ASSERT_FALSE(want.empty()) << name;
  ASSERT_EQ(got.size(), want.size()) << name << ": " << show(got) << " / " << show(want);
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(near(got[i], want[i]))
        << name << " #" << i << ": " << show(got) << " / " << show(want);
}

// A circle or arc drawn as the circle drawer does: fitted, 48 chords, the
// style override on.
void fittedCircle(int n, double cx, double cy, double r, double from, double sweep,
                  bool reversed = false) {
  Arc_Pattern_State = {};
  Arc_Pattern_State.arcNumber = n;
  Set_Style_Override(1);
  constexpr int kChords = 48;
  const double sense = reversed ? -1.0 : 1.0, a0 = reversed ? from + sweep : from;
  Move_To_3D(cx + r * std::cos(a0), cy + r * std::sin(a0), 0.0);
  for (int i = 1; i <= kChords; ++i) {
    const double a = a0 + sense * sweep * i / kChords;
    Draw_To_3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
  }
  Set_Style_Override(0);
  Arc_Pattern_State = {};
}

using LineTypeTexts = LineTypeTextTest;

// Fitted segments of two repetitions (40 pixels each): each text at the
// middle of its gap, moved along and across by its offsets times the
// line-type scale, upright to the left of the way the line runs.
TEST_F(LineTypeTexts, EachTextStandsAtItsElementAlongAndAcrossTheLine) {
  struct Case {
    const char* name;
    Point from, to;
    double along, across;
    double c, s;
    std::vector<Point> at;
  } cases[] = {
      {"right_half_above", {10, 100}, {90, 100}, 0.0, 0.5, 1, 0, {{30, 105}, {70, 105}}},
      {"up_half_left", {200, 10}, {200, 90}, 0.0, 0.5, 0, 1, {{195, 30}, {195, 70}}},
      {"left_half_below", {90, 200}, {10, 200}, 0.0, 0.5, -1, 0, {{70, 195}, {30, 195}}},
      {"down_half_right", {300, 90}, {300, 10}, 0.0, 0.5, 0, -1, {{305, 70}, {305, 30}}},
      {"right_back_and_below", {110, 150}, {190, 150}, -1.0, -1.0, 1, 0, {{120, 140}, {160, 140}}},
      {"slanting_on", {100, 200}, {148, 264}, 0.5, 0.0, 0.6, 0.8, {{115, 220}, {139, 252}}},
  };
  for (const Case& c : cases) {
    useType(textType({.along = c.along, .across = c.across}));
    Move_To_3D(c.from.x, c.from.y, 0.0);
    Draw_To_3D(c.to.x, c.to.y, 0.0);
    const std::vector<Piece> got = drawn();
    expectNear(got, expectedTexts(c.at, c.c, c.s), c.name);
  }
}

// A fitted segment of 2.25 pattern lengths: two repetitions stretched by
// 1.125, the texts' offsets along and their width with them.
TEST_F(LineTypeTexts, AStretchedRepetitionStretchesItsTexts) {
  useType(textType({.along = 0.4}));
  Move_To_3D(10, 100, 0.0);
  Draw_To_3D(100, 100, 0.0);
  const double at1 = 10 + 22.5 + 4.0 * 1.125, at2 = at1 + 45.0;
  const std::vector<Piece> got = drawn();
  expectNear(got, expectedTexts({{at1, 100}, {at2, 100}}, 1, 0, 1.125), "stretched");
  EXPECT_DOUBLE_EQ(Text_Settings.widthRatio, 1.0);
}

// The line-type scale sizes the texts and their offsets.
TEST_F(LineTypeTexts, TheLineTypeScaleSizesTextsAndOffsets) {
  Pen_State.lineTypeScale = 5.0;  // pattern 20 pixels, text 20 high, offset 5
  useType(textType({.across = 1.0, .height = 4.0}));
  Move_To_3D(10, 100, 0.0);
  Draw_To_3D(50, 100, 0.0);
  const std::vector<Piece> got = drawn();
  std::vector<Piece> want;
  for (double x : {20.0, 40.0})
    for (const Piece& q : directText("I", x, 105, 1, 0, 20.0)) want.push_back(q);
  expectNear(got, want, "half scale");
}

// Carried on across a vertex (style override on): the texts come every
// pattern length from the start, each along its own segment.
TEST_F(LineTypeTexts, ContinuousTextsRunOnAcrossAVertex) {
  useType(textType({.across = 0.5}));
  Set_Style_Override(1);
  polyline({{10, 100}, {60, 100}, {60, 190}});
  Set_Style_Override(0);
  const std::vector<Piece> got = drawn();
  std::vector<Piece> want = expectedTexts({{30, 105}}, 1, 0);
  for (const Piece& q : expectedTexts({{55, 110}, {55, 150}}, 0, 1)) want.push_back(q);
  expectNear(got, want, "continuous");
}

// In fitted mode the closing element of a repetition runs on into the
// next; its text still shows in every repetition.
TEST_F(LineTypeTexts, TheClosingElementsTextShowsInEveryRepetition) {
  Line_Type_Record r = textType({.element = 2});
  useType(r);
  Move_To_3D(10, 100, 0.0);
  Draw_To_3D(130, 100, 0.0);
  EXPECT_EQ(drawn().size(), 3u);
}

// A full circle of 94 repetitions, shorter than its chords: each text once
// per repetition at equal angular steps, along the tangent; an arc running
// the other way (bit 30 of its layer word) places them from its end back.
TEST_F(LineTypeTexts, TextsAroundAFittedCircleOncePerRepetition) {
  struct Case {
    const char* name;
    bool full, reversed;
    double across;
  } cases[] = {
      {"full_circle", true, false, 0.0},
      {"full_circle_text_inside", true, false, 1.0},
      {"half_arc_reversed", false, true, 1.0},
  };
  for (const Case& c : cases) {
    Pen_State.lineTypeScale = 2.0;
    useType(textType({.across = c.across, .height = 20.0}, 2.0));  // pattern 4 pixels
    const double cx = 200, cy = 150, R = 60;
    const int n = c.full ? yv::test::storeCircle(cx, cy, cx + R, cy)
                         : yv::test::storeCircle(cx, cy, cx + R, cy, false, cx - R, cy);
    if (c.reversed) {
      Load_Circle(n);
      Current.circle.rec.w[yv::circle::kLayer] |= 1 << 30;
      Put_Circle(n);
    }
    const double sweep = c.full ? 2 * kPi : kPi;
    fittedCircle(n, cx, cy, R, 0.0, sweep, c.reversed);
    const std::vector<Piece> got = drawn();
    const int reps = static_cast<int>(std::lround(R * sweep / 4.0));
    std::vector<Piece> want;
    const double step = sweep / reps, sense = c.reversed ? -1.0 : 1.0;
    const double a0 = c.reversed ? sweep : 0.0, radius = R - sense * 2.0 * c.across;
    for (int k = 0; k < reps; ++k) {
      const double a = a0 + sense * (k + 0.5) * step;
      const double tc = c.reversed ? std::sin(a) : -std::sin(a);
      const double ts = c.reversed ? -std::cos(a) : std::cos(a);
      for (const Piece& q :
           directText("I", cx + radius * std::cos(a), cy + radius * std::sin(a), tc, ts, 40.0))
        want.push_back(q);
    }
    expectNear(got, want, c.name);
  }
}

TEST(DirectionAngle, EachQuadrantAsAtan2) {
  const double h = std::sqrt(0.5);
  struct Case {
    double c, s, angle;
  } cases[] = {
      {1, 0, 0},
      {0, 1, kPi / 2},
      {-1, 0, kPi},
      {0, -1, -kPi / 2},
      {h, h, kPi / 4},
      {-h, h, 3 * kPi / 4},
      {-h, -h, -3 * kPi / 4},
      {h, -h, -kPi / 4},
      {0.8, 0.6, std::atan2(0.6, 0.8)},
      {-0.8, 0.6, std::atan2(0.6, -0.8)},
      {-0.8, -0.6, std::atan2(-0.6, -0.8)},
      {0.6, -0.8, std::atan2(-0.8, 0.6)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Direction_Angle(c.c, c.s), c.angle, 1e-12) << c.c << "," << c.s;
    EXPECT_NEAR(Direction_Angle(c.c, c.s), std::atan2(c.s, c.c), 1e-12) << c.c << "," << c.s;
  }
}

// The direction along a segment; a segment of no length leaves it.
TEST_F(LineTypeTexts, TheTextDirectionFollowsTheSegment) {
  Set_Text_Direction_Along(40, 30, 0, 0, 40, 30, 50);
  EXPECT_DOUBLE_EQ(Text_Settings.cosine, 0.8);
  EXPECT_DOUBLE_EQ(Text_Settings.sine, 0.6);
  Set_Text_Direction_Along(0, 0, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Text_Settings.cosine, 0.8);
  EXPECT_DOUBLE_EQ(Text_Settings.sine, 0.6);
}

// A text entity drawn after lines and a circle in a text line type of
// another font is drawn as before, and the text settings, the TrueType
// display and the line-type-text flag are as they were.
TEST_F(LineTypeTexts, ATextEntityAfterALineTypeIsDrawnAsBefore) {
  // Font 2: its 'I' a stroke across the cell, unlike font 1's.
  yv::clearSymbolFileImage();
  strokefont::addCharacter('I', {strokefont::moveWord(100, 500), strokefont::word(1100, 500)}, 1000,
                           100, 0);
  ASSERT_EQ(yv::writeSymbolFile(folderPath("LTFONT.SYM"), Symbol_File_Image), 0);
  Symbol_File_Table.count = 2;
  Symbol_File_Table.names[2] = yv::fixedField("LTFONT", yv::names::kNameChars);
  Text_Settings.fontNumber = 0;
  const int text = textSymbol("IWI", 50, 250);
  Session_Flags.trueTypeDisplay = 1;
  auto entity = [&] {
    deviceCalls().clear();
    int status = 0;
    Draw_Symbol_Entity(text, 0, status);
    return drawn();
  };
  const std::vector<Piece> before = entity();
  ASSERT_FALSE(before.empty());
  const Text_Settings_Record kept = Text_Settings;
  useType(textType({.across = 0.5, .font = 2}));
  polyline({{10, 100}, {90, 100}, {90, 180}});
  Set_Style_Override(1);
  polyline({{110, 100}, {190, 100}, {190, 180}});
  Set_Style_Override(0);
  useType(textType({.font = 2}));
  fittedCircle(yv::test::storeCircle(300, 100, 360, 100), 300, 100, 60, 0.0, 2 * kPi);
  ASSERT_FALSE(drawn().empty());
  Pen_State.colourCode = 0;
  EXPECT_EQ(Text_Settings.cosine, kept.cosine);
  EXPECT_EQ(Text_Settings.sine, kept.sine);
  EXPECT_EQ(Text_Settings.widthRatio, kept.widthRatio);
  EXPECT_EQ(Text_Settings.height, kept.height);
  EXPECT_EQ(Text_Settings.justification, kept.justification);
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 1);
  EXPECT_EQ(Text_Drawing_State.lineTypeText, 0);
  EXPECT_EQ(entity(), before);
}

// A caller that switched the TrueType display off keeps it off across a
// line-type text, and its own restore brings back what it saved.
TEST_F(LineTypeTexts, ACallersTrueTypeSwitchOutlastsALineTypeText) {
  Session_Flags.trueTypeDisplay = 1;
  TrueType_Display_Switch(yv::truetype::kSuspend);
  { Line_Type_Text_Scope scope; }
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 0);
  TrueType_Display_Switch(yv::truetype::kRestore);
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 1);
  TrueType_Switch = TrueType_Switch_Record{};
}

// Texts in a font this system lacks are drawn in the drawing's first
// symbol file; a text outside the text field draws nothing.
TEST_F(LineTypeTexts, AMissingFontGivesWayToTheFirstAndAnOutOfFieldTextDrawsNothing) {
  useType(textType({.font = 7}));
  Move_To_3D(10, 100, 0.0);
  Draw_To_3D(90, 100, 0.0);
  const std::vector<Piece> got = drawn();
  expectNear(got, expectedTexts({{30, 100}, {70, 100}}, 1, 0), "missing font");
  Line_Type_Record r = textType({});
  r.setWord(yv::line_type::kTextPosition + 4, yv::line_type::kTextChars);
  r.setWord(yv::line_type::kTextLength + 4, 5);
  useType(r);
  Move_To_3D(10, 100, 0.0);
  Draw_To_3D(90, 100, 0.0);
  EXPECT_TRUE(drawn().empty());
}

// A pattern that closes with a gap keeps that gap in every fitted
// repetition, with or without texts, and the texts leave the dashes whole.
TEST_F(LineTypeTexts, AClosingGapStaysAGapBetweenRepetitions) {
  for (const bool texts : {false, true}) {
    Line_Type_Record r = textType({});
    r.setElementLength(1, 0.5);
    r.setElementLength(2, -0.5);  // as a line-style file gives a gap
    if (!texts) r.setWord(yv::line_type::kTextFlag, 0);
    useType(r);
    Move_To_3D(10, 100, 0.0);
    Draw_To_3D(90, 100, 0.0);
    const std::vector<Piece> got = drawn();
    std::vector<Piece> want = {{10, 100, 30, 100}};
    if (texts) want.push_back(directText("I", 40, 100, 1, 0, 40.0).at(0));
    want.push_back({50, 100, 70, 100});
    if (texts) want.push_back(directText("I", 80, 100, 1, 0, 40.0).at(0));
    expectNear(got, want, texts ? "with texts" : "dashes only");
  }
}

}  // namespace
