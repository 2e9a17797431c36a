// TEXT and ARCALIGNEDTEXT read into the text state and placed for the
// engine (data/write_text_entities_fixture.py; arc texts written by hand,
// since ezdxf writes none): justification codes and their points, aligned
// and fit texts, generation flags, rotation, slant, extrusion, blank texts
// and the pieces handed over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "exchange/exchange_names.h"
#include "exchange/tests/text_reader_fixture.h"

namespace yv::test {
namespace {

constexpr double kNear = 1e-9;
// Bits of Text_Placement.flags. The arc tests compare the whole word, so a stray fit or pending
// bit fails them as well; the other tests mask out the one bit they ask about.
constexpr int kFitFlag = 2, kArcFlag = 8, kReversedFlag = 16, kPendingFlag = 1;

// Reads the fixture drawing to its end before each test and keeps a copy of what every text gave,
// so a test can look at any text in any order although the reader's own state has moved on.
class TextEntities : public TextReaderTest {
 protected:
  void SetUp() override {
    // Must come before open: the base keeps the import settings and text styles here, and TearDown
    // puts those copies back.
    TextReaderTest::SetUp();
    open(textFixture("text_entities_ac1015.dxf"));
    texts_ = readAll();
  }
  const Read_Text& text(const std::string& name) {
    const auto it = texts_.find(name);
    if (it == texts_.end()) {
      // Marks the test as failed but lets it run on: the caller gets a reference to a static
      // default record, so a loop over cases still reports its other names.
      ADD_FAILURE() << name << " was not handed over";
      static const Read_Text none;
      return none;
    }
    return it->second;
  }
  // Keyed by the entity's own text, group 1. Two entities with the same text would leave the later
  // one here, so the fixture's texts serve as unique names.
  std::map<std::string, Read_Text> texts_;
};

void expectPoint(const double (&got)[3], double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(got[0], x, kNear) << what;
  EXPECT_NEAR(got[1], y, kNear) << what;
  EXPECT_NEAR(got[2], z, kNear) << what;
}

TEST_F(TextEntities, EachJustificationHasItsCodeAndPoint) {
  // "J" column row at (10 x column, 10 x row), alignment point (+5, +1);
  // height 2, so a bottom text rises by 2/3 to its base line.
  const struct {
    const char* name;
    // Codes run left, right, centre, so right comes before centre: 0 to 2 on the base line, 3 to 5
    // at the middle, 6 to 8 at the top. Bottom texts share 0 to 2 with base line texts, since
    // their point has already been raised to the base line.
    int justification;
    // JCb stands in column 1, row 1: (10, 10) plus (5, 1) gives (15, 11), and the rise of 2/3
    // makes y 11.667. JLB and JLb are placed from their insertion point, without the (5, 1).
    double x, y;
  } cases[] = {
      {"JLB", 0, 0, 0},
      {"JCB", 2, 15, 1},
      {"JRB", 1, 25, 1},
      {"JLb", 0, 0, 10 + 2.0 / 3},
      {"JCb", 2, 15, 11 + 2.0 / 3},
      {"JRb", 1, 25, 11 + 2.0 / 3},
      {"JLM", 3, 5, 21},
      {"JCM", 5, 15, 21},
      {"JRM", 4, 25, 21},
      {"JLT", 6, 5, 31},
      {"JCT", 8, 15, 31},
      {"JRT", 7, 25, 31},
      {"MIDDLE", 5, 8, 121},
  };
  for (const auto& c : cases) {
    const Read_Text& t = text(c.name);
    EXPECT_EQ(t.code, ITYPE_SYMBOL) << c.name;
    EXPECT_EQ(t.out.justification, c.justification) << c.name;
    expectPoint(t.out.point, c.x, c.y, 0, c.name);
    EXPECT_EQ(t.out.flags & kFitFlag, 0) << c.name;
    EXPECT_EQ(t.piece, c.name);
  }
}

TEST_F(TextEntities, AlignedAndFitTextsAreWidenedAndKeepTheirPointsAsProgramPoints) {
  const struct {
    const char* name;
    double alignedX;  // a quarter height past the file's
  } cases[] = {{"ALIGNED", 20.5}, {"FIT", 30.5}};
  for (const auto& c : cases) {
    const Read_Text& t = text(c.name);
    EXPECT_NEAR(t.state.alignment[0], c.alignedX, kNear) << c.name;
    // The widening is carried by the fit flag and the two points, so the justification falls back
    // to 0 and the text is placed from its insertion point.
    EXPECT_EQ(t.out.justification, 0) << c.name;
    EXPECT_NE(t.out.flags & kFitFlag, 0) << c.name;
    expectPoint(t.out.point, 0, t.state.insertion[1], 0, c.name);
    // Number 0 means that no point was made, so the test stops here rather than ask the point
    // store for it below.
    ASSERT_GT(t.out.points[0], 0) << c.name;
    ASSERT_GT(t.out.points[1], 0) << c.name;
    EXPECT_NE(t.out.points[0], t.out.points[1]) << c.name;
    const auto second = point(t.out.points[1]);
    EXPECT_NEAR(second[0], c.alignedX, 1e-6) << c.name;
  }
}

TEST_F(TextEntities, GenerationFlagsTurnTheSignsOfHeightAndWidth) {
  const struct {
    const char* name;
    // Flag 2 negates the width factor; flag 4 negates both height and width factor. With 6 the
    // width factor is negated twice and comes out positive again: -2 and 0.8. JLB has no flags and
    // shows the plain signs.
    double height, widthFactor;
  } cases[] = {{"GEN2", 2, -0.8}, {"GEN4", -2, -0.8}, {"GEN6", -2, 0.8}, {"JLB", 2, 1}};
  for (const auto& c : cases) {
    const Read_Text& t = text(c.name);
    EXPECT_NEAR(t.out.height, c.height, kNear) << c.name;
    EXPECT_NEAR(t.out.widthFactor, c.widthFactor, kNear) << c.name;
  }
}

TEST_F(TextEntities, RotationAndSlantAreHandedOverInDegreesAndAsATangent) {
  const struct {
    const char* name;
    // The rotation keeps its sign, -30 and not 330. The slant is a tangent, about 0.268 for 15
    // degrees.
    double rotation, obliqueTangent;
  } cases[] = {{"ROT30", 30, 0},
               {"ROTM30", -30, 0},
               {"OBLIQUE", 0, std::tan(15 * std::numbers::pi / 180)},
               {"JLB", 0, 0}};
  for (const auto& c : cases) {
    const Read_Text& t = text(c.name);
    EXPECT_NEAR(t.out.rotation, c.rotation, kNear) << c.name;
    EXPECT_NEAR(t.out.obliqueTangent, c.obliqueTangent, kNear) << c.name;
    EXPECT_EQ(t.out.angle2, 0) << c.name;
    EXPECT_EQ(t.out.angle3, 0) << c.name;
  }
}

TEST_F(TextEntities, AnExtrudedTextLiesInItsPlane) {
  // Worked out by axis: x = 2 * -0.8 + 3 * 0.6 = 0.2, y = 1 * 1 = 1, z = 2 * 0.6 + 3 * 0.8 = 3.6.
  const Read_Text& t = text("TILTED");
  // (1, 2, 3) along the plane's axes (0, 1, 0), (-0.8, 0, 0.6) and its
  // normal (0.6, 0, 0.8).
  expectPoint(t.out.point, 0.2, 1, 3.6, "TILTED");
  // How the tilt is shared between the two angles is left open; the absolute values keep angles of
  // opposite sign from cancelling out.
  EXPECT_GT(std::fabs(t.out.angle2) + std::fabs(t.out.angle3), 1.0);
}

TEST_F(TextEntities, ANarrowTextIsFittedUnlessItsFileIsATrueTypeFace) {
  EXPECT_NE(text("NARROW").out.flags & kFitFlag, 0);
  // GEN2 is handed over with a factor of -0.8. Compared with its sign it would count as narrow, so
  // the size alone has to decide.
  EXPECT_EQ(text("GEN2").out.flags & kFitFlag, 0) << "0.8 is wide enough";
}

TEST_F(TextEntities, ALongTextIsHandedOverAsOnePieceOf255) {
  // The map's key is the entity's uncut text, so the lookup needs all 300 characters although the
  // piece holds 255.
  const Read_Text& t = text(std::string(300, 'X'));
  EXPECT_EQ(t.pieceLength, 255);
  EXPECT_EQ(t.piece, std::string(255, 'X'));
  EXPECT_EQ(t.secondLength, 0) << "nothing more follows";
}

TEST_F(TextEntities, ABlankTextWithoutOwnDataIsNotHandedOver) {
  // Asks the map directly, because text() would report the missing name as a failure.
  EXPECT_EQ(texts_.count("   "), 0u);
}

// A narrow text read again with the current symbol file named.
TEST_F(TextReaderTest, ANarrowTextInATrueTypeFaceIsNotFitted) {
  const struct {
    const char* file;
    // The prefix counts in either case, but it needs a name after it: "TTF=" alone is treated like
    // a symbol file, and the narrow text is fitted.
    int fit;
  } cases[] = {{"TTF=DejaVu Sans", 0}, {"ttf=x", 0}, {"TTF=", kFitFlag}, {"ROMANS", kFitFlag}};
  for (const auto& c : cases) {
    open(textFixture("text_entities_ac1015.dxf"));
    // Set between open and readAll, since readAll does the reading and placing. The index has to
    // agree with current below, or the named file would not be the one in use.
    Rdwg_Text_Styles.files[1] = c.file;
    Rdwg_Text_Styles.current = 1;
    const auto texts = readAll();
    ASSERT_EQ(texts.count("NARROW"), 1u);
    EXPECT_EQ(texts.at("NARROW").out.flags & kFitFlag, c.fit) << c.file;
  }
}

// A TEXT at (1, 2, 0) of height 2. The extra groups must already be in file form, as groups()
// gives them; they are appended last and so belong to the same entity.
std::string textEntity(const std::string& string, const std::string& extra = {}) {
  return groups({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "2"}, {1, string}}) +
         extra;
}

TEST_F(TextReaderTest, BlankTextsStayOnlyAsHoldersOfTheirOwnData) {
  const std::string own = groups({{1001, "YORVANE"}, {1000, "A=1"}});
  const struct {
    // With own data, a blank text is dropped when this is 1 and handed over as a single blank when
    // it is 0. Without own data it is dropped either way, and a text with letters stays even at 1.
    int ignoreBlank;
    std::string entity;
    bool handed;
    const char* piece;
  } cases[] = {
      {1, textEntity("  "), false, ""},      {0, textEntity("  "), false, ""},
      {0, textEntity("  ", own), true, " "}, {1, textEntity("  ", own), false, ""},
      {1, textEntity("A", own), true, "A"},
  };
  for (const auto& c : cases) {
    Dxf_Import_Settings.ignoreBlankText = c.ignoreBlank;
    open(drawing(c.entity, {}, {{"0", 7, 0}}, {"ACAD", "YORVANE"}));
    const auto texts = readAll();
    // Has to stop the test on a wrong count, because begin() is dereferenced below.
    ASSERT_EQ(texts.size(), c.handed ? 1u : 0u) << c.ignoreBlank << " '" << c.entity << "'";
    if (!c.handed) continue;
    const Read_Text& t = texts.begin()->second;
    EXPECT_EQ(t.piece, c.piece);
    EXPECT_EQ(t.out.flags & kPendingFlag, kPendingFlag);
  }
}

// A real as the file writes it, to full precision.
std::string real(double v) {
  // Seventeen significant digits bring a double back exactly. The longest result, such as
  // -1.7976931348623157e+308, takes 24 characters and the terminator, so 32 is enough.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// An arc text about (10, 20) with its angles in radians. Side goes to group 73 and direction to
// group 71, both written as whole numbers.
std::string arcText(double side, double direction, double start = 0,
                    double end = std::numbers::pi / 2) {
  return groups({{0, "ARCALIGNEDTEXT"},
                 {8, "0"},
                 {1, "ARC"},
                 {10, "10"},
                 {20, "20"},
                 {30, "0"},
                 {40, "5"},
                 {41, "1"},
                 {42, "1"},
                 {44, "0.5"},
                 {50, real(start)},
                 {51, real(end)},
                 {71, std::to_string(static_cast<int>(direction))},
                 {73, std::to_string(static_cast<int>(side))}});
}

TEST_F(TextReaderTest, AnArcTextSitsAtTheMiddleOfItsArc) {
  const double pi = std::numbers::pi;
  // Radius 5, height 1, offset 0.5.
  const struct {
    int side, direction;
    // An end below the start has passed 0: 10 degrees counts as 370, and (350 + 370) / 2 = 360 is
    // the middle, where a plain mean would give 180.
    double start, end;
    // The base line's radius. Side 1 adds the offset, 5 + 0.5 = 5.5, and side 2 takes it off, 5 -
    // 0.5 = 4.5. Where the letters' tops point back towards the arc, the height of 1 is passed
    // over too: 6.5 for side 1 reversed, 3.5 for side 2 not reversed.
    double radius, angle;
    int flags;
  } cases[] = {
      {1, 1, 0, pi / 2, 5.5, pi / 4, kArcFlag},
      {2, 1, 0, pi / 2, 3.5, pi / 4, kArcFlag},
      {2, 2, 0, pi / 2, 4.5, pi / 4, kArcFlag | kReversedFlag},
      {1, 2, 0, pi / 2, 6.5, pi / 4, kArcFlag | kReversedFlag},
      // Through 0: from 350 to 10 degrees the middle is at 0.
      {1, 1, 350 * pi / 180, 10 * pi / 180, 5.5, 0, kArcFlag},
  };
  for (const auto& c : cases) {
    open(drawing(arcText(c.side, c.direction, c.start, c.end)));
    const auto texts = readAll();
    ASSERT_EQ(texts.count("ARC"), 1u) << c.side << " " << c.direction;
    const Read_Text& t = texts.at("ARC");
    const std::string what = std::to_string(c.side) + " " + std::to_string(c.direction);
    EXPECT_EQ(t.code, ITYPE_SYMBOL) << what;
    const double x = 10 + c.radius * std::cos(c.angle), y = 20 + c.radius * std::sin(c.angle);
    expectPoint(t.out.point, x, y, 0, what);
    EXPECT_EQ(t.out.justification, 2) << what;
    EXPECT_EQ(t.out.flags, c.flags) << what;
    // The first point lies on the base line where the text is placed, the second is the arc's
    // centre.
    ASSERT_GT(t.out.points[0], 0) << what;
    const auto on = point(t.out.points[0]);
    EXPECT_NEAR(on[0], x, 1e-6) << what;
    EXPECT_NEAR(on[1], y, 1e-6) << what;
    const auto centre = point(t.out.points[1]);
    EXPECT_NEAR(centre[0], 10, 1e-6) << what;
    EXPECT_NEAR(centre[1], 20, 1e-6) << what;
  }
}

TEST_F(TextReaderTest, TheArcFlagsAreHandedOverOnce) {
  open(drawing(arcText(1, 2)));
  // Uses next() instead of readAll(), which would take the placement itself and leave no flags for
  // the first call below.
  ASSERT_EQ(next(), ITYPE_SYMBOL);
  EXPECT_EQ(placement().flags, kArcFlag | kReversedFlag);
  EXPECT_EQ(placement().flags, 0);
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

// Values no writer should give: each text is read and placed within the
// rules, never past them.
TEST_F(TextReaderTest, OddValuesArePlacedWithinTheRules) {
  const struct {
    // Codes out of range fall back to justification 0 and a width factor of 0 to 1. In the last
    // case the alignment point equals the insertion point (1, 2, 0), so the fit has no length to
    // work with, and the factor 1e-9 becomes 1 as well.
    std::string extra;
    double height, widthFactor;
    int justification;
  } cases[] = {
      {groups({{72, "99"}, {73, "-5"}}), 2, 1, 0},
      {groups({{72, "-3"}, {73, "77"}}), 2, 1, 0},
      {groups({{41, "0"}}), 2, 1, 0},
      {groups({{72, "5"}, {11, "1"}, {21, "2"}, {31, "0"}, {41, "1e-9"}}), 2, 1, 0},
  };
  for (const auto& c : cases) {
    open(drawing(textEntity("ODD", c.extra)));
    const auto texts = readAll();
    ASSERT_EQ(texts.count("ODD"), 1u) << c.extra;
    const Text_Placement& p = texts.at("ODD").out;
    EXPECT_NEAR(p.height, c.height, kNear) << c.extra;
    EXPECT_NEAR(p.widthFactor, c.widthFactor, kNear) << c.extra;
    EXPECT_EQ(p.justification, c.justification) << c.extra;
  }
}

TEST_F(TextReaderTest, AZeroHeightIsHandedOverAsTheSmallestTextHeight) {
  // Built by hand because textEntity always writes height 2.
  open(drawing(
      groups({{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "0"}, {1, "FLAT"}})));
  const auto texts = readAll();
  ASSERT_EQ(texts.count("FLAT"), 1u);
  EXPECT_NEAR(texts.at("FLAT").out.height, 0.2, kNear);
}

TEST_F(TextReaderTest, AVeryLongTextIsCutToOnePiece) {
  const std::string text(20000, 'W');
  open(drawing(textEntity(text)));
  const auto texts = readAll();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.begin()->second.pieceLength, 255);
}

TEST_F(TextReaderTest, AnArcTextOfNoRadiusOrNoAnglesStillHasItsPoint) {
  // Radius, height, offset and both angles are left out, so nothing moves the text away from its
  // centre (3, 4).
  const std::string flat =
      groups({{0, "ARCALIGNEDTEXT"}, {8, "0"}, {1, "FLAT"}, {10, "3"}, {20, "4"}, {30, "0"}});
  open(drawing(flat));
  const auto texts = readAll();
  ASSERT_EQ(texts.count("FLAT"), 1u);
  const Text_Placement& p = texts.at("FLAT").out;
  EXPECT_TRUE(std::isfinite(p.point[0]) && std::isfinite(p.point[1]));
  EXPECT_NEAR(p.point[0], 3, kNear);
  EXPECT_NEAR(p.point[1], 4, kNear);
}

TEST_F(TextReaderTest, TheSettersAndTheRunPointKeepWhatTheyAreGiven) {
  const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
  rdwg_set_text_points(a, b);
  rdwg_set_text_height_width(2.5, 0.75);
  rdwg_set_justification(2, 2);
  // Three characters give 4, one more than the length.
  EXPECT_EQ(rdwg_set_text("ABC"), 4);
  // With 0 as first argument the call reads and ignores the 9; with 1 it stores the value and
  // returns it.
  EXPECT_EQ(rdwg_get_set_hjust(0, 9), 2);
  EXPECT_EQ(rdwg_get_set_hjust(1, 4), 4);
  EXPECT_EQ(Rdwg_Text_State.hjust, 4);
  rdwg_set_text_height(3.5);
  // The slant starts at -1 so that the 0 expected below proves it was written. The width must
  // still be 0.75 after the height alone was set.
  double h = 0, w = 0, o = -1;
  rdwg_text_height_width(h, w, o);
  EXPECT_EQ(h, 3.5);
  EXPECT_EQ(w, 0.75);
  EXPECT_EQ(o, 0);
  rdwg_set_run_point(b);
  double run[3] = {};
  rdwg_get_run_point(run);
  EXPECT_EQ(run[2], 6);
  std::string text;
  int length = 0;
  rdwg_set_text(std::string(100, 'q'));
  rdwg_get_text80(text, length);
  EXPECT_EQ(length, 80);
}

TEST_F(TextReaderTest, CentredAndRightTextsLoseTheirJustificationAndMiddleOnesSwapPoints) {
  const struct {
    int hjust, vjust;
    // Codes 2 and 4 with vjust 2 drop to 0 and swap the points; 1 with vjust 0 drops without a
    // swap. Code 0 stays unswapped even with vjust 2, and 3 and 5, aligned and fit, keep their
    // code.
    int hjustAfter;
    bool swapped;
  } cases[] = {{1, 0, 0, false}, {2, 2, 0, true},  {4, 2, 0, true},
               {0, 2, 0, false}, {3, 2, 3, false}, {5, 0, 5, false}};
  for (const auto& c : cases) {
    const double a[3] = {1, 0, 0}, b[3] = {2, 0, 0};
    rdwg_set_text_points(a, b);
    rdwg_set_justification(c.hjust, c.vjust);
    rdwg_swap_points_if_right();
    EXPECT_EQ(Rdwg_Text_State.hjust, c.hjustAfter) << c.hjust << " " << c.vjust;
    EXPECT_EQ(Rdwg_Text_State.insertion[0], c.swapped ? 2 : 1) << c.hjust << " " << c.vjust;
  }
}

TEST_F(TextReaderTest, TheEngineIsGivenTheEntitysTextInItsBuffer) {
  const struct {
    std::string text;
    int count, out;
  } cases[] = {{"hello", 5, 1}, {std::string(300, 'k'), 256, 1}};
  for (const auto& c : cases) {
    open(drawing(textEntity(c.text)));
    ASSERT_EQ(next(), ITYPE_SYMBOL);
    // Room for 256 characters and the terminator. The '#' filling would show up in the string
    // compared below if the terminator were missing or misplaced.
    char buffer[257];
    std::memset(buffer, '#', sizeof buffer);
    int count = -1, out = -1;
    dwgEntityText(buffer, count, out);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(std::string(buffer), c.text.substr(0, 256));
  }
  int count = -1, out = -1;
  // Without a buffer the count still has to be set, from -1 to 0.
  dwgEntityText(nullptr, count, out);
  EXPECT_EQ(count, 0);
}

TEST_F(TextReaderTest, ANewTextStartsWithoutTheArcFlagsAndPointsOfTheLast) {
  open(drawing(arcText(1, 2)));
  ASSERT_EQ(next(), ITYPE_SYMBOL);
  // Makes sure there is something to clear. The placement is not taken before the reset, since
  // taking it would clear the arc flags by itself.
  ASSERT_GT(Rdwg_Text_State.pointNumbers[0], 0);
  rdwg_reset_text_state();
  EXPECT_EQ(Rdwg_Text_State.arc, 0);
  EXPECT_EQ(Rdwg_Text_State.arcReversed, 0);
  EXPECT_EQ(Rdwg_Text_State.pointNumbers[0], 0);
  EXPECT_EQ(Rdwg_Text_State.pointNumbers[1], 0);
  EXPECT_EQ(placement().flags & (kArcFlag | kReversedFlag), 0);
}

}  // namespace
}  // namespace yv::test
