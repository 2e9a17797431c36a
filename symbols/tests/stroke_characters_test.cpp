// The stroke interpreter: each kind of definition word against the moves,
// draws and fills that reach the device, and the pen it hands back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/pens.h"
#include "display/snap_candidates.h"
#include "symbols/stroke_characters.h"
#include "symbols/tests/stroke_font_fixture.h"

namespace {

using namespace strokefont;
using yv::test::deviceCalls;
using yv::test::Piece;

class StrokeCharacters : public StrokeFontTest {
 protected:
  // Draws character c at (20, 20) and gives the pen it returns.
  std::pair<double, double> draw(char c, int transform = 0) {
    double x = 20, y = 20, z = 0;
    Draw_Stroke_Character(c - 31, x, y, z, transform, 0);
    flush_polyline();
    return {x, y};
  }
};

TEST_F(StrokeCharacters, MovesAndDrawsOnTheGrid) {
  // 100 grid units are one pixel; the origin offset moves every point.
  struct Case {
    const char* what;
    std::vector<int> words;
    int offsetX, offsetY;
    std::vector<Piece> pieces;
  } cases[] = {
      {"an L",
       {moveWord(100, 0), word(1100, 0), word(1100, 1000)},
       100,
       0,
       {{20, 20, 30, 20}, {30, 20, 30, 30}}},
      {"two strokes",
       {moveWord(100, 100), word(600, 100), moveWord(100, 600), word(600, 600)},
       100,
       100,
       {{20, 20, 25, 20}, {20, 25, 25, 25}}},
      // 6401 with y 100 is grid point (1, 100), a move.
      {"first move code", {moveWord(1, 100), word(1001, 100)}, 0, 0, {{20, 21, 30, 21}}},
      // A word 6400 is an attribute word, never a point.
      {"attribute word",
       {moveWord(100, 0), word(6400, 0), word(1100, 0)},
       100,
       0,
       {{20, 20, 30, 20}}},
      // The first word with x 0 ends the character.
      {"two end words",
       {moveWord(100, 0), word(600, 0), word(0, 5), word(0, 7), word(1100, 500)},
       100,
       0,
       {{20, 20, 25, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::clearSymbolFileImage();
    addCharacter('A', c.words, 1200, c.offsetX, c.offsetY);
    deviceCalls().clear();
    draw('A');
    EXPECT_EQ(pieces(), c.pieces);
  }
}

TEST_F(StrokeCharacters, ThePenAdvancesByTheWidthWithTheSpacing) {
  struct Case {
    const char* what;
    bool defined, strokes;
    double spacing, advance;
  } cases[] = {
      {"strokes", true, true, 0.0, 12.0},
      {"no strokes", true, false, 0.0, 12.0},
      {"spacing", true, true, 0.5, 18.0},
      // Without metrics: 41 x 100 units less the missing offset of 100.
      {"no metrics", false, false, 0.0, 40.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::clearSymbolFileImage();
    Text_Settings.spacing = c.spacing;
    if (c.defined)
      addCharacter(
          'A', c.strokes ? std::vector<int>{moveWord(100, 0), word(600, 0)} : std::vector<int>{},
          1200, 100, 0);
    const auto [x, y] = draw('A');
    EXPECT_NEAR(x, 20.0 + c.advance, 1e-9);
    EXPECT_NEAR(y, 20.0, 1e-9);
  }
}

TEST_F(StrokeCharacters, TurnedAndSlantedWithTheText) {
  addCharacter('A', {moveWord(100, 0), word(1100, 0), word(1100, 1000)}, 1200, 100, 0);
  Set_Text_Scale(0.0, 1.0, 0);  // upwards
  deviceCalls().clear();
  const auto [x, y] = draw('A', 1);
  EXPECT_EQ(pieces(), (std::vector<Piece>{{20, 20, 20, 30}, {20, 30, 10, 30}}));
  EXPECT_NEAR(x, 20.0, 1e-9);
  EXPECT_NEAR(y, 32.0, 1e-9);

  Set_Text_Scale(1.0, 0.0, 0);
  Text_Settings.horizontal = 0;
  Text_Settings.slant = 0.5;
  deviceCalls().clear();
  draw('A', 1);
  EXPECT_EQ(pieces(), (std::vector<Piece>{{20, 20, 30, 20}, {30, 20, 35, 30}}));
}

TEST_F(StrokeCharacters, ArcsAndFullCircles) {
  // Centre (600, 600) in a negative word, start (1100, 600), end (600, 1100):
  // a quarter of radius 5 pixels counter-clockwise.
  addCharacter('A', {moveWord(1100, 600), word(-600, 600), word(1100, 600), word(600, 1100)}, 1200);
  addCharacter('B', {moveWord(1100, 600), word(-600, 600), word(1100, 600), word(1100, 600)}, 1200);
  // The same arc announced by 6400/2000 with a positive centre word, chord
  // count 4 given first.
  addCharacter('C',
               {word(32000, 32010), word(10000, 4), moveWord(1100, 600), word(6400, 2000),
                word(600, 600), word(1100, 600), word(600, 1100)},
               1200);
  deviceCalls().clear();
  draw('A');
  std::vector<Piece> quarter = pieces();
  ASSERT_FALSE(quarter.empty());
  EXPECT_EQ(quarter.front().x1, 31);
  EXPECT_EQ(quarter.front().y1, 26);
  EXPECT_EQ(quarter.back().x2, 26);
  EXPECT_EQ(quarter.back().y2, 31);
  deviceCalls().clear();
  draw('B');
  const std::vector<Piece> circle = pieces();
  EXPECT_EQ(circle.size() % 6, 0U);
  EXPECT_EQ(circle.front().x1, circle.back().x2);
  EXPECT_EQ(circle.front().y1, circle.back().y2);
  deviceCalls().clear();
  draw('C');
  EXPECT_EQ(pieces().size(), 4U);
}

TEST_F(StrokeCharacters, DetailGroupsFollowTheScale) {
  // A group whose y is below 20000 and below round(10 x base scale) - 30000
  // is left out: details vanish at large scales.
  const std::vector<int> words = {moveWord(100, 0),   word(600, 0),   word(32050, 5),
                                  moveWord(100, 500), word(600, 500), word(32050, 0)};
  std::vector<int> always = words;
  always[2] = word(32050, 20000);
  struct Case {
    std::vector<int> words;
    double baseScale;
    std::size_t pieces;
  } cases[] = {{words, 1.0, 2}, {words, 3001.0, 1}, {always, 3001.0, 2}};
  for (const Case& c : cases) {
    yv::clearSymbolFileImage();
    addCharacter('A', c.words, 1200, 100, 0);
    Drawing_Scale_Common.baseScale = c.baseScale;
    deviceCalls().clear();
    draw('A');
    EXPECT_EQ(pieces().size(), c.pieces) << c.baseScale;
  }
  Drawing_Scale_Common.baseScale = 1.0;
}

TEST_F(StrokeCharacters, AreasAreFilledAndPensSwitchOff) {
  // A solid area (32000, 0) ... (32000, 32000): its outline is filled.
  addCharacter('A',
               {word(32000, 0), moveWord(100, 0), word(1100, 0), word(1100, 1000), word(100, 1000),
                word(32000, 32000)},
               1200, 100, 0);
  draw('A');
  ASSERT_EQ(fills().size(), 1U);
  EXPECT_EQ(fills()[0].size(), 4U);
  EXPECT_TRUE(pieces().empty());
  // Pen 5 switched off: the strokes after the pen word are not drawn.
  Pen_Tables.penOff[6] = 1;
  addCharacter('B', {moveWord(100, 0), word(600, 0), word(6400, 6225), word(1100, 0)}, 1200, 100,
               0);
  deviceCalls().clear();
  draw('B');
  EXPECT_EQ(pieces(), (std::vector<Piece>{{20, 20, 25, 20}}));
  Pen_Tables.penOff[6] = 0;
}

TEST_F(StrokeCharacters, SnapCollectionOffersPointsAndDrawsNothing) {
  addCharacter('A', {moveWord(100, 0), word(1100, 0)}, 1200, 100, 0);
  Start_Snap_Candidates(30.0, 20.0, 3.0);
  draw('A');
  Stop_Snap_Candidates();
  EXPECT_TRUE(pieces().empty());
  ASSERT_GE(Snap_Candidate_Collection.count, 1);
  EXPECT_NEAR(Snap_Candidate_Collection.x[0], 30.0, 1e-9);
  EXPECT_NEAR(Snap_Candidate_Collection.y[0], 20.0, 1e-9);
}

TEST_F(StrokeCharacters, AHostileDirectoryStaysInsideTheWords) {
  // A directory word beyond the words read, and a character running to the
  // end of the definitions without an end word: nothing is read outside.
  Symbol_File_Image.metrics['A' - 32] = -yv::packHalves(0, 1400);
  Symbol_File_Image.definitions['A' - 32] = yv::packHalves(yv::symfile::kDefinitionWords + 5, 0);
  Symbol_File_Image.metrics['B' - 32] = -yv::packHalves(0, 1400);
  Symbol_File_Image.count = yv::symfile::kDefinitionWords;
  for (int k = 97; k <= yv::symfile::kDefinitionWords; ++k)
    Symbol_File_Image.definitions[k - 1] = moveWord(100, 0);
  Symbol_File_Image.definitions['B' - 32] = yv::packHalves(97, 0);
  const auto a = draw('A');
  EXPECT_NEAR(a.first, 32.0, 1e-9);
  const auto b = draw('B');
  EXPECT_NEAR(b.first, 32.0, 1e-9);
}

}  // namespace
