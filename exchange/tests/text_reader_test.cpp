// TEXT and ARCALIGNEDTEXT read into the text state and placed for the
// engine (data/write_text_entities_fixture.py; arc texts written by hand,
// since ezdxf writes none): justification codes and their points, aligned
// and fit texts, generation flags, rotation, slant, extrusion, blank texts
// and the pieces handed over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "exchange/tests/text_reader_fixture.h"

namespace yv::test {
namespace {

constexpr double kNear = 1e-9;
constexpr int kFitFlag = 2, kArcFlag = 8, kReversedFlag = 16, kPendingFlag = 1;

class TextEntities : public TextReaderTest {
 protected:
  void SetUp() override {
    TextReaderTest::SetUp();
    open(textFixture("text_entities_ac1015.dxf"));
    texts_ = readAll();
  }
  const Read_Text& text(const std::string& name) {
    const auto it = texts_.find(name);
    if (it == texts_.end()) {
      ADD_FAILURE() << name << " was not handed over";
      static const Read_Text none;
      return none;
    }
    return it->second;
  }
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
    int justification;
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
    EXPECT_EQ(t.out.justification, 0) << c.name;
    EXPECT_NE(t.out.flags & kFitFlag, 0) << c.name;
    expectPoint(t.out.point, 0, t.state.insertion[1], 0, c.name);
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
  const Read_Text& t = text("TILTED");
  // (1, 2, 3) along the plane's axes (0, 1, 0), (-0.8, 0, 0.6) and its
  // normal (0.6, 0, 0.8).
  expectPoint(t.out.point, 0.2, 1, 3.6, "TILTED");
  EXPECT_GT(std::fabs(t.out.angle2) + std::fabs(t.out.angle3), 1.0);
}

TEST_F(TextEntities, ANarrowTextIsFittedUnlessItsFileIsATrueTypeFace) {
  EXPECT_NE(text("NARROW").out.flags & kFitFlag, 0);
  EXPECT_EQ(text("GEN2").out.flags & kFitFlag, 0) << "0.8 is wide enough";
}

TEST_F(TextEntities, ALongTextIsHandedOverAsOnePieceOf255) {
  const Read_Text& t = text(std::string(300, 'X'));
  EXPECT_EQ(t.pieceLength, 255);
  EXPECT_EQ(t.piece, std::string(255, 'X'));
  EXPECT_EQ(t.secondLength, 0) << "nothing more follows";
}

TEST_F(TextEntities, ABlankTextWithoutOwnDataIsNotHandedOver) {
  EXPECT_EQ(texts_.count("   "), 0u);
}

// A narrow text read again with the current symbol file named.
TEST_F(TextReaderTest, ANarrowTextInATrueTypeFaceIsNotFitted) {
  const struct {
    const char* file;
    int fit;
  } cases[] = {{"TTF=DejaVu Sans", 0}, {"ttf=x", 0}, {"TTF=", kFitFlag}, {"ROMANS", kFitFlag}};
  for (const auto& c : cases) {
    open(textFixture("text_entities_ac1015.dxf"));
    Rdwg_Text_Styles.files[1] = c.file;
    Rdwg_Text_Styles.current = 1;
    const auto texts = readAll();
    ASSERT_EQ(texts.count("NARROW"), 1u);
    EXPECT_EQ(texts.at("NARROW").out.flags & kFitFlag, c.fit) << c.file;
  }
}

std::string textEntity(const std::string& string, const std::string& extra = {}) {
  return groups({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "2"}, {1, string}}) +
         extra;
}

TEST_F(TextReaderTest, BlankTextsStayOnlyAsHoldersOfTheirOwnData) {
  const std::string own = groups({{1001, "YORVANE"}, {1000, "A=1"}});
  const struct {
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
    ASSERT_EQ(texts.size(), c.handed ? 1u : 0u) << c.ignoreBlank << " '" << c.entity << "'";
    if (!c.handed) continue;
    const Read_Text& t = texts.begin()->second;
    EXPECT_EQ(t.piece, c.piece);
    EXPECT_EQ(t.out.flags & kPendingFlag, kPendingFlag);
  }
}

// A real as the file writes it, to full precision.
std::string real(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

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
    double start, end;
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
  ASSERT_EQ(next(), ITYPE_SYMBOL);
  EXPECT_EQ(placement().flags, kArcFlag | kReversedFlag);
  EXPECT_EQ(placement().flags, 0);
}

}  // namespace
}  // namespace yv::test
