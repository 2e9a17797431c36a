// Characters of a small symbol-file fixture drawn from their definitions
// onto a memory window, over the character view's grid with their marks,
// and small in a row as a picture would show them, compared with reference
// pictures (YV_UPDATE_REFERENCES=1 writes them anew); and the name the
// marks put on the message line.
#include <string>

#include "console/output_areas.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/utilities.h"
#include "display/stroke_definition.h"
#include "display/tests/definition_words.h"
#include "graphics/model_drawing.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/world_coordinates.h"
#include "symbols/text_settings.h"

namespace {

using yv::test::Definition_Words;

// The fixture's characters: 1 a letter of lines, 2 circles, arcs and an
// ellipse, 3 a filled triangle and an outline group, 4 pen and dash words.
Definition_Words fixtureWords() {
  // x = 0 cannot be written: a word with a low half of 0 ends a character,
  // and (6400, y) is a pen word; the fixture's strokes start at x = 10.
  Definition_Words w;
  w.character(1, {{6400 + 10, 0}, {300, 800}, {600, 0}, {6400 + 120, 320}, {480, 320}});
  w.character(2, {{-300, -400},
                  {600, 400},
                  {600, 400},  // a full circle
                  {6400 + 500, 400},
                  {-300, -400},
                  {500, 400},
                  {300, 600},  // a quarter
                  {32000, 32010},
                  {4000, 32},
                  {-300, -400},
                  {100, 400},
                  {300, 320},
                  {6400, 2000},
                  {-100, 300},
                  {100, 300},
                  {-100, 500}});
  w.character(3, {{6400 + 10, 0},
                  {600, 0},
                  {300, 500},
                  {10, 0},
                  {32000, 0},
                  {10, 0},
                  {600, 0},
                  {300, 500},
                  {32000, 32000},
                  {32000, 1},
                  {200, 600},
                  {400, 600},
                  {300, 700},
                  {32000, 32000}});
  w.character(4, {{6400, 6300},
                  {-300, -300},
                  {600, 300},
                  {300, 600},
                  {6400, 0},
                  {6400 + 10, 700},
                  {6400, 6223},
                  {600, 700},
                  {6400, 100},
                  {600, 10},
                  {6400, 6202},
                  {10, 10}});
  return w;
}

class StrokeGolden : public devicetest::DeviceTest {
 protected:
  void scene(int width, int height) {
    start(width, height, 1280);
    Select_Output_Area(1);
    View_Transform.aspect = 1.0;
    Text_Settings.windowMargin = 10;
    Text_Settings.windowWidth = width - 40;
    // The user's pen (drawn after the grid, which restores it) is green;
    // pens 2 to 5 of the pen words in colours of their own.
    const unsigned char colours[5][3] = {
        {64, 255, 64}, {255, 64, 64}, {96, 128, 255}, {255, 255, 64}, {255, 64, 255}};
    for (int n = 1; n <= 5; ++n)
      set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
    Set_Colour_Number(2);
  }
  void TearDown() override {
    Text_Settings = Text_Settings_Record{};
    DeviceTest::TearDown();
  }
  static std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
  static void expectWindowMatches(const char* name) {
    flush_polyline();
    EXPECT_EQ(windowDifference(reference(name)), "") << name;
  }
  // Character n over the grid of 10 rows of d pixels, its origin at cell
  // (1, 1), 7 cells wide and the next character 8 cells on.
  static void characterView(int n, int d) {
    const Definition_Words w = fixtureWords();
    const int advance = (7 << 16) | (1 * 128 + 1), second = 8;
    Draw_Character_Marks(advance, second, 10, d, nullptr, 0);
    Draw_Stroke_Definition(w.data(), w.count(), n, d, d + Text_Settings.windowMargin, d, 0);
  }
};

TEST_F(StrokeGolden, ALetterOfLinesOverTheGridWithItsMarks) {
  scene(320, 200);
  characterView(1, 14);
  expectWindowMatches("stroke_letter_view.png");
}

TEST_F(StrokeGolden, CirclesArcsAndAnEllipseOverTheGrid) {
  scene(320, 200);
  characterView(2, 14);
  expectWindowMatches("stroke_arcs_view.png");
}

TEST_F(StrokeGolden, FillGroupsShowAsDotsLargeAndFilledSmall) {
  scene(320, 200);
  characterView(3, 14);
  const Definition_Words w = fixtureWords();
  // The same characters small, as a picture in a box shows them.
  for (int n = 1; n <= 4; ++n) {
    Draw_Stroke_Definition(w.data(), w.count(), n, 180 + 30 * (n - 1), 20, 4.0, 0);
    Draw_Stroke_Definition(w.data(), w.count(), n, 180 + 30 * (n - 1), 60, 2.0, 0);
  }
  expectWindowMatches("stroke_fills_small.png");
}

TEST_F(StrokeGolden, PenAndDashWordsWithTheNegativeMetricsForm) {
  scene(320, 200);
  const Definition_Words w = fixtureWords();
  // Width 650 units, origin (100, 100) units, advance 700 units in x.
  const int advance = -((650 << 16) | 700), second = (100 << 16) | 100;
  Draw_Character_Marks(advance, second, 10, 14, nullptr, 0);
  Draw_Stroke_Definition(w.data(), w.count(), 4, 14, 24, 14.0, 1);
  expectWindowMatches("stroke_pens_view.png");
}

TEST_F(StrokeGolden, TheNameGoesToTheMessageLineUnlessItsWordsAreZero) {
  scene(320, 200);
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  const int none[2] = {0, 0};
  Draw_Character_Marks(8, 0, 10, 14, none, 1);
  EXPECT_TRUE(yv::textWindowLines().empty());
  const int name[2] = {Pack_Chars4("ARRO"), Pack_Chars4("W1  ")};
  Draw_Character_Marks(8, 0, 10, 14, name, 1);
  ASSERT_EQ(yv::textWindowLines().size(), 1u);
  EXPECT_EQ(yv::textWindowLines().back(), "ARROW1");
}

}  // namespace
